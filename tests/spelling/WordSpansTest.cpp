/*
 * Tests how WordsToCheck splits text into the spans a spelling check looks at. Each table row
 * covers one rule and compares the extracted words, in order, with the expected ones.
 */
#include "WordSpans.h"

#include "WordSpanPrinting.h"

#include <gtest/gtest.h>

namespace {

// Both text and words are UTF-8, and words are listed in the order they appear in text.
struct SplitCase {
    const char* name;
    const char* text;
    std::vector<const char*> words;
};

class WordsToCheckTest : public testing::TestWithParam<SplitCase> {};

TEST_P(WordsToCheckTest, GivesTheWordsSpellingChecks) {
    const QString text = QString::fromUtf8(GetParam().text);
    QStringList words;
    // Each span is turned back into its word with mid, so a wrong start or length shows up as a
    // wrong word.
    for (const WordSpan& span : WordsToCheck(text))
        words << text.mid(span.start, span.length);
    QStringList expected;
    for (const char* word : GetParam().words)
        expected << QString::fromUtf8(word);
    EXPECT_EQ(words, expected);
}

// Words joined by apostrophes or hyphens stay whole. Tokens with digits, web or mail addresses,
// file names and emoji give no span at all, even where a piece such as "Holyday" would be misspelt
// on its own.
const SplitCase kCases[] = {
    {"PunctuationEndsWords", "Hapy birthday, dear Ann!", {"Hapy", "birthday", "dear", "Ann"}},
    {"ApostrophesStayInside", "don't l\u2019amour", {"don't", "l\u2019amour"}},
    {"HyphenatedWordsStayWhole", "a well-known card", {"a", "well-known", "card"}},
    {"WordsWithDigitsAreLeftOut", "Room 12b opens at 9am on 2nd May", {"Room", "opens", "at", "on", "May"}},
    {"AddressesAndFileNamesAreLeftOut",
     "see http://exampel.org/pajes or www.exampel.org, mail ann@exampel.org, IMG_Holyday.jpg here",
     {"see", "or", "mail", "here"}},
    {"EveryScript", "Grüße Привет Χρόνια", {"Grüße", "Привет", "Χρόνια"}},
    {"EmojiAreNoWords", "Hi 🎉🎂 there", {"Hi", "there"}},
};

INSTANTIATE_TEST_SUITE_P(Texts, WordsToCheckTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
