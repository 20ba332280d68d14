// Spelling with the system's dictionaries, as the install script puts them in place.
#include "CardSpelling.h"

#include "ModFileOps.h"
#include "WordSpanPrinting.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One row of the language table: name becomes the instance's suffix, and text must hold exactly
// one word that the dictionary for language rejects.
struct LanguageCase {
    const char* name;
    const char* language;
    const char* text;
    const char* misspelt; // the only word underlined
    const char* offered;  // among the suggestions for it
};

// Each parameter gets its own fixture object, so data_ gives every row a fresh, empty data folder,
// and no word added for one language carries over to another row.
class MisspeltWordTest : public testing::TestWithParam<LanguageCase> {
protected:
    QTemporaryDir data_;
};

TEST_P(MisspeltWordTest, IsTheOnlyOneFoundAndItsMendIsOffered) {
    const LanguageCase& row = GetParam();
    CardSpelling spelling(data_.path());
    // A false result means no dictionary for that code was found; the assertion ends the row there
    // instead of going on to report empty misspellings.
    ASSERT_TRUE(spelling.SetLanguage(row.language)) << "no dictionary for " << row.language;
    const QString text = QString::fromUtf8(row.text);
    const std::vector<WordSpan> misspelt = spelling.Misspelt(text);
    ASSERT_EQ(misspelt.size(), 1u);
    // Spans count positions in the QString, so mid with start and length gives the flagged word
    // back. For example, {0, 4} on the English row yields "Hapy".
    const QString word = text.mid(misspelt[0].start, misspelt[0].length);
    EXPECT_EQ(word, QString::fromUtf8(row.misspelt));
    const QStringList suggestions = spelling.Suggestions(word);
    // At most five suggestions are expected for any word.
    EXPECT_LE(suggestions.size(), 5);
    EXPECT_TRUE(suggestions.contains(QString::fromUtf8(row.offered))) << suggestions.join(", ").toStdString();
}

// The rows cover "don't", "well-known" and "3rd" passing without a mark, typographic apostrophes,
// Cyrillic text, and a dictionary whose file encoding is not UTF-8.
const LanguageCase kLanguages[] = {
    {"English", "en_US", "Hapy birthday, don't worry about the well-known 3rd", "Hapy", "Happy"},
    {"EnglishWithTypographicApostrophe", "en_GB", "We don\u2019t forget your birthdya", "birthdya",
     "birthday"},
    {"German", "de_DE", "Alles Gute zum Geburstag, liebe Grüße", "Geburstag", "Geburtstag"},
    {"Russian", "ru_RU", "С днём рождения, дорогой друх!", "друх", "друг"},
    {"FrenchWithTypographicApostrophe", "fr", "Joyeux anniversiare et toute l\u2019amitié", "anniversiare",
     "anniversaire"},
    // The Polish dictionary is ISO 8859-2, not UTF-8.
    {"PolishInItsOwnEncoding", "pl_PL", "Wszystkiego najlepszego, mały zółw", "zółw", "żółw"},
};

// The lambda names each instance after the row's name field, so a failing row is reported by
// language rather than by index.
INSTANTIATE_TEST_SUITE_P(Languages, MisspeltWordTest, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CardSpelling, AddedWordsOutliveTheProgramAndIgnoredOnesOnlyTheCard) {
    QTemporaryDir data;
    const QString text = "Dear Zorbulon and Quixtar";
    {
        // This object lives only inside the block, so leaving the block models the program ending
        // before a new object reads the same data folder.
        CardSpelling spelling(data.path());
        ASSERT_TRUE(spelling.SetLanguage("en_US"));
        EXPECT_EQ(spelling.Misspelt(text).size(), 2u);
        EXPECT_TRUE(spelling.AddToDictionary("Zorbulon"));
        spelling.Ignore("Quixtar");
        EXPECT_TRUE(spelling.Misspelt(text).empty());
        // Clearing the ignore list brings back Quixtar at offset 18, length 7. Zorbulon stays
        // accepted because it was added to the dictionary, not ignored.
        spelling.SetIgnored({});
        EXPECT_EQ(spelling.Misspelt(text), (std::vector<WordSpan>{{18, 7}}));
    }
    // Added words are kept per language in spelling/<code>.txt under the data folder, one word per
    // line.
    EXPECT_EQ(QString::fromUtf8(ReadWholeFile(data.path() + "/spelling/en_US.txt").text), "Zorbulon\n");
    CardSpelling restarted(data.path());
    ASSERT_TRUE(restarted.SetLanguage("en_US"));
    EXPECT_EQ(restarted.Misspelt(text), (std::vector<WordSpan>{{18, 7}}));
    ASSERT_TRUE(restarted.SetLanguage("de_DE"));
    EXPECT_EQ(restarted.Misspelt("Zorbulon").size(), 1u) << "a word added in English is no German word";
}

TEST(CardSpelling, NoCheckingAndUnknownLanguagesFindNothing) {
    QTemporaryDir data;
    CardSpelling spelling(data.path());
    // An empty code switches checking off and still counts as success, unlike the unknown code
    // below.
    EXPECT_TRUE(spelling.SetLanguage(""));
    EXPECT_TRUE(spelling.Misspelt("Hapy birthdya").empty());
    EXPECT_FALSE(spelling.SetLanguage("xx_XX"));
    // A failed SetLanguage leaves checking off, so nothing is flagged afterwards.
    EXPECT_FALSE(spelling.Checking());
    EXPECT_TRUE(spelling.Misspelt("Hapy birthdya").empty());
}

TEST(CardSpelling, TheWordBeingTypedWaitsUntilItEnds) {
    QTemporaryDir data;
    CardSpelling spelling(data.path());
    ASSERT_TRUE(spelling.SetLanguage("en_US"));
    const QString text = "Hapy birt";
    // Passing 9, the end of "birt", as the caret holds that word back. Without a caret, both words
    // are flagged.
    EXPECT_EQ(spelling.Misspelt(text, 9), (std::vector<WordSpan>{{0, 4}}));
    EXPECT_EQ(spelling.Misspelt(text), (std::vector<WordSpan>{{0, 4}, {5, 4}}));
    // MisspeltAt returns the flagged span that covers a position, here index 2 inside "Hapy". For
    // correctly spelt text it gives a false value.
    EXPECT_EQ(spelling.MisspeltAt(text, 2), (WordSpan{0, 4}));
    EXPECT_FALSE(spelling.MisspeltAt("Happy birthday", 2));
}

} // namespace
