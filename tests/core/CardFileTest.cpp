// The card's own link text and the desktop language's words for "Next page".
#include "CardFile.h"

#include "ModFileOps.h"
#include "ModSettings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct WordsCase {
    const char* name;
    QLocale::Language language;
    const char* words;
};

class NextPageWordsTest : public testing::TestWithParam<WordsCase> {};

// The expected words are UTF-8 literals, so they are compared through QString::fromUtf8.
TEST_P(NextPageWordsTest, SpeakTheDesktopsLanguage) {
    EXPECT_EQ(NextPageWords(QLocale(GetParam().language)), QString::fromUtf8(GetParam().words));
}

// Welsh has no entry in the table and falls back to the English words.
INSTANTIATE_TEST_SUITE_P(Languages, NextPageWordsTest,
                         testing::Values(WordsCase{"English", QLocale::English, "Next Page"},
                                         WordsCase{"German", QLocale::German, "Nächste Seite"},
                                         WordsCase{"French", QLocale::French, "Page suivante"},
                                         WordsCase{"Spanish", QLocale::Spanish, "Página siguiente"},
                                         WordsCase{"Italian", QLocale::Italian, "Pagina successiva"},
                                         WordsCase{"Portuguese", QLocale::Portuguese, "Próxima página"},
                                         WordsCase{"Dutch", QLocale::Dutch, "Volgende pagina"},
                                         WordsCase{"Polish", QLocale::Polish, "Następna strona"},
                                         WordsCase{"Russian", QLocale::Russian, "Следующая страница"},
                                         WordsCase{"Chinese", QLocale::Chinese, "下一页"},
                                         WordsCase{"Japanese", QLocale::Japanese, "次のページ"},
                                         WordsCase{"NotInTheTableIsEnglish", QLocale::Welsh, "Next Page"}),
                         [](const testing::TestParamInfo<WordsCase>& info) { return info.param.name; });

class CardLinkTextTest : public testing::Test {
protected:
    // dir_ is declared first, so it is made before store_ and state_ take paths inside it.
    CardLinkTextTest() : store_(dir_.filePath("KVPLS2.ini")), state_(dir_.filePath("program")) {}
    // The German default set by a test is put back to C, so that later tests do not read German
    // words.
    ~CardLinkTextTest() override { QLocale::setDefault(QLocale::c()); }

    QTemporaryDir dir_;
    SettingsStore store_;
    AppState state_;
};

TEST_F(CardLinkTextTest, ANewCardOnAGermanDesktopSaysNaechsteSeite) {
    // No LinkText is stored yet, so the text comes from the default locale set just above.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    LoadFolderAndIconSettings(store_, state_);
    EXPECT_EQ(state_.NextPageLinkText(), QString::fromUtf8("Nächste Seite"));

    // Once LinkText is stored, reloading the settings must give it instead of the locale's words.
    store_.write(SettingsStore::kSettings, "LinkText", "Weiter");
    LoadFolderAndIconSettings(store_, state_);
    EXPECT_EQ(state_.NextPageLinkText(), "Weiter") << "the text the person set in the settings comes first";
}

TEST_F(CardLinkTextTest, IsKeptWithTheProjectAndTakesPrecedence) {
    const QString project = dir_.filePath("saved/Voyage");
    EnsureFolder(project);
    // Before anything is written, the project has no link text of its own and reads back as empty.
    EXPECT_EQ(ReadCardLinkText(project), "") << "none of its own at first";

    ASSERT_TRUE(WriteCardLinkText(project, QString::fromUtf8(" Page suivante → ")));
    // The text reads back without the spaces around it, and the arrow survives intact.
    EXPECT_EQ(ReadCardLinkText(project), QString::fromUtf8("Page suivante →"));
    state_.LinkText = "Next Page";
    // The card's own text is set beside a different LinkText, so the check below shows which one
    // wins.
    state_.CardLinkText = ReadCardLinkText(project);
    EXPECT_EQ(state_.NextPageLinkText(), QString::fromUtf8("Page suivante →"));

    ASSERT_TRUE(WriteCardLinkText(project, ""));
    // Writing an empty text must leave no kCardFileName file in the project.
    EXPECT_FALSE(FileExists(project + "/" + kCardFileName)) << "an empty text leaves no file";
}

} // namespace
