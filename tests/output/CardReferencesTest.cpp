/*
 * Checks, one case at a time, the one sentence LeftOutLine builds from a LeftOut record. An empty
 * record gives an empty line, and each kind that is present adds a counted clause, singular or
 * plural, with clauses joined by semicolons.
 */
#include "CardReferences.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
    const char* name;
    LeftOut leftOut;
    const char* line;
};

class LeftOutLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(LeftOutLineTest, SaysWhatWasLeftOutInOneLine) {
    EXPECT_EQ(LeftOutLine(GetParam().leftOut).toStdString(), GetParam().line);
}

// Each LeftOut is written as {references outside the card, names of files that are not pictures,
// count of web pictures}. The names are repeated in parentheses in the order given.
INSTANTIATE_TEST_SUITE_P(
    Lines, LeftOutLineTest,
    testing::Values(
        LineCase{"Nothing", {}, ""},
        LineCase{"OneOutside", {{"../a"}, {}, 0}, "Left out: 1 reference to a file outside this card."},
        LineCase{"ThreeOutside",
                 {{"../a", "/b", "file:///c"}, {}, 0},
                 "Left out: 3 references to files outside this card."},
        LineCase{"NotPicturesByName",
                 {{}, {"diary.png", "notes.gif"}, 0},
                 "Left out: 2 files that are not pictures (diary.png, notes.gif)."},
        LineCase{"EveryKind",
                 {{"../a"}, {"diary.png"}, 2},
                 "Left out: 1 reference to a file outside this card; 1 file that is not a picture "
                 "(diary.png); 2 pictures from the web."}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

} // namespace
