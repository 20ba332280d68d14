/*
 * Runs IsFaceList over a table of font-face texts, one case per row: comma-separated names, quoted
 * or bare, in any script, pass, while semicolons, braces, angle brackets, stray or empty quotes,
 * empty names, empty text and emoji fail.
 */
#include "FaceList.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

// name becomes the test name through the lambda that closes the instantiation, so each must be
// unique and made only of letters, digits and underscores.
struct FaceCase {
    const char* name;
    const char* text;
    bool isFaceList;
};

class FaceListTest : public testing::TestWithParam<FaceCase> {};

TEST_P(FaceListTest, TakesNamesOnly) {
    EXPECT_EQ(IsFaceList(QString::fromUtf8(GetParam().text)), GetParam().isFaceList) << GetParam().text;
}

// The letter beyond the basic plane must pass and the emoji must fail, though each takes a
// surrogate pair in a QString, so refusing every surrogate would break one of them.
INSTANTIATE_TEST_SUITE_P(
    Faces, FaceListTest,
    testing::Values(FaceCase{"OneName", "Comic Sans MS", true},
                    FaceCase{"QuotedNameAndGeneric", "'Times New Roman', serif", true},
                    FaceCase{"DoubleQuotedName", "\"Noto Sans\", sans-serif", true},
                    FaceCase{"DigitsAndHyphens", "Noto Sans CJK JP, DejaVu-Sans 2", true},
                    FaceCase{"OtherScripts", "ヒラギノ角ゴ, 微软雅黑, नोटो सैंस, Шрифт", true},
                    FaceCase{"LetterBeyondTheBasicPlane", "𠀋字体", true},
                    FaceCase{"StyleAfterASemicolon", "Comic Sans MS; color: red", false},
                    FaceCase{"AttributeBreakout", "x\" onload=\"", false}, FaceCase{"Braces", "a{}", false},
                    FaceCase{"UnbalancedQuote", "'Times New Roman", false},
                    FaceCase{"QuoteInsideAName", "Ti'mes", false}, FaceCase{"EmptyQuotes", "''", false},
                    FaceCase{"EmptyNameBetweenCommas", "Arial,,Helvetica", false},
                    FaceCase{"Empty", "", false}, FaceCase{"Emoji", "Party 🎉", false},
                    FaceCase{"AngleBrackets", "Arial</style>", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
