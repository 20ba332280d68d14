/*
 * Checks how dictionaries are listed and found in a folder of .aff and .dic files, in which fr_FR
 * is a pair of links to the fr files. It also checks how a new card's spelling language is chosen
 * from the desktop locale, and how a card keeps its language, ignored words and link text in one
 * card file. Finally it checks that language names are written in the language itself. The fixture
 * builds the dictionary folder afresh for every test, and each card gets its own temporary folder.
 */
#include "Dictionaries.h"

#include "CardFile.h"
#include "CardLanguage.h"
#include "ModFileOps.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A folder of dictionaries as Debian lays them out: files, and other names of them for more countries.
class DictionaryFolder : public testing::Test {
protected:
    // Each code gets an empty .aff and an empty .dic file; the tests here depend only on which
    // names exist.
    void SetUp() override {
        for (const char* code : {"de_DE", "fr", "en_GB"})
            for (const char* ending : {".aff", ".dic"}) {
                QFile file(folder_.filePath(QString(code) + ending));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            }
        // The fr_FR names are symbolic links to the fr files, so listing must fold them into the
        // single fr entry while lookup still accepts fr_FR.
        for (const char* ending : {".aff", ".dic"})
            ASSERT_TRUE(QFile::link(folder_.filePath(QString("fr") + ending),
                                    folder_.filePath(QString("fr_FR") + ending)));
    }
    QTemporaryDir folder_;
};

TEST_F(DictionaryFolder, ListsEachDictionaryOnceAndFindsItByEveryName) {
    QStringList codes;
    for (const Dictionary& dictionary : InstalledDictionaries(folder_.path()))
        codes << dictionary.code;
    // Codes come out sorted, with fr_FR absent, yet FindDictionary resolves it. A code that
    // contains a path step, like "../fr", is refused, and an absent code is not found.
    EXPECT_EQ(codes, QStringList({"de_DE", "en_GB", "fr"}));
    EXPECT_TRUE(FindDictionary("fr_FR", folder_.path()));
    EXPECT_FALSE(FindDictionary("../fr", folder_.path()));
    EXPECT_FALSE(FindDictionary("ru_RU", folder_.path()));
}

TEST_F(DictionaryFolder, NewCardsTakeTheDesktopsLanguageWhereADictionaryServesIt) {
    const struct {
        const char* desktop;
        const char* language;
    } cases[] = {
        {"de_DE", "de_DE"}, {"fr_FR", "fr_FR"}, {"de_AT", "de_DE"}, {"en_US", "en_GB"}, {"ja_JP", ""}};
    for (const auto& row : cases)
        EXPECT_EQ(DesktopSpellingLanguage(QLocale(row.desktop), folder_.path()), row.language) << row.desktop;
}

TEST_F(DictionaryFolder, TheCardKeepsItsLanguageBesideItsLinkTextAndNoCheckingToo) {
    QTemporaryDir card;
    const QLocale german("de_DE");
    // Nothing has been written to the card yet, so its language is taken from the desktop locale.
    EXPECT_EQ(ReadCardLanguage(card.path(), german, folder_.path()), "de_DE") << "the desktop's, at first";
    ASSERT_TRUE(WriteCardLinkText(card.path(), QString::fromUtf8("Weiter zur nächsten Seite")));
    ASSERT_TRUE(WriteCardLanguage(card.path(), "fr"));
    EXPECT_EQ(ReadCardLanguage(card.path(), german, folder_.path()), "fr");
    ASSERT_TRUE(WriteCardIgnoredWords(card.path(), {"Zorbulon", QString::fromUtf8("Ännchen")}));
    // Writing an empty language records that checking is off. Reading then returns empty instead
    // of falling back to the desktop's language.
    ASSERT_TRUE(WriteCardLanguage(card.path(), ""));
    EXPECT_EQ(ReadCardLanguage(card.path(), german, folder_.path()), "");
    EXPECT_EQ(ReadCardIgnoredWords(card.path()), QStringList({"Zorbulon", QString::fromUtf8("Ännchen")}));
    ASSERT_TRUE(WriteCardIgnoredWords(card.path(), {}));
    EXPECT_EQ(ReadCardLinkText(card.path()), QString::fromUtf8("Weiter zur nächsten Seite"));
    ASSERT_TRUE(WriteCardLinkText(card.path(), ""));
    // After the ignored words and link text are cleared, only "Spelling=none" remains. This shows
    // that an empty language is stored explicitly rather than by leaving the line out.
    EXPECT_EQ(QString::fromUtf8(ReadWholeFile(card.path() + '/' + kCardFileName).text), "Spelling=none\n");
}

TEST(LanguageNames, AreInTheLanguageItself) {
    // Names are given in the language itself, with the country where the code has one. The Spanish
    // case joins its region with "de" rather than with parentheses.
    EXPECT_EQ(LanguageName("de_DE"), "Deutsch (Deutschland)");
    EXPECT_EQ(LanguageName("ru_RU"), QString::fromUtf8("Русский (Россия)"));
    EXPECT_EQ(LanguageName("fr"), QString::fromUtf8("Français"));
    EXPECT_EQ(LanguageName("es_ES"), QString::fromUtf8("Español de España"));
}

} // namespace
