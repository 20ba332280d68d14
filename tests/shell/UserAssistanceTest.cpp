// Quick tips, the start-up and About window and the help page, on the real main window.
#include "AppState.h"
#include "FSplash.h"
#include "FTip.h"
#include "FWeb.h"
#include "HelpFile.h"
#include "HelpWindow.h"
#include "MainMenus.h"
#include "ModFileOps.h"
#include "ScriptedDialogs.h"
#include "SettingsStore.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

// Unlike the themes fixture, this program folder gets no samples. Members are built in declaration
// order, so the temporary folder exists before state_ and store_ use it.
class UserAssistanceTest : public testing::Test {
protected:
    UserAssistanceTest()
        : state_(dir_.filePath("program")), store_(dir_.filePath("KVPLS2.ini")),
          window_(state_, dialogs_, store_) {
        window_.ShowAtStart(state_.MainWindow);
        state_.StartupDone = true;
    }

    QTemporaryDir dir_;
    AppState state_;
    ScriptedDialogs dialogs_;
    SettingsStore store_;
    FWeb window_;
};

TEST(QuickTip, TipZeroIsBothTextsIndentedWithAnEmptyLineBetween) {
    // Both paragraphs of tip 0 start with two spaces and are joined by two CRLF line breaks.
    EXPECT_EQ(
        FTip::TipText(0).toStdString(),
        "  Pageloft Studio makes webpages. You don't need any experience. PLS makes it simple. \r\n\r\n"
        "  Pageloft Studio also provides several ways to use the webpages that you make. (See next topic.)");
}

TEST(QuickTip, AnIndexOutsideTheMenuGivesNoText) {
    // Only indexes 0 to kTipCount − 1 have text. One below or at the count gives an empty string.
    EXPECT_EQ(FTip::TipText(-1), "");
    EXPECT_EQ(FTip::TipText(FTip::kTipCount), "");
}

TEST_F(UserAssistanceTest, ASecondTipReplacesTheFirstInTheSameWindow) {
    window_.Menus().Item("mQuik_1")->trigger();
    FTip& tips = window_.TipWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tips.isVisible(); }, 5000));
    EXPECT_EQ(tips.windowTitle(), "Pageloft Studio - Quick Tips");
    EXPECT_EQ(tips.LabTitle()->text(), "What can I do with webpages?");
    // The shown tip splits on blank lines into three paragraphs. The second one starts the email
    // paragraph.
    const QStringList paragraphs = tips.TTip()->toPlainText().split("\n\n");
    ASSERT_EQ(paragraphs.size(), 3);
    EXPECT_TRUE(paragraphs[1].startsWith("  Second, you can email a webpage"));

    // A second tip reuses the same window object: its title label and text are replaced.
    window_.Menus().Item("mQuik_11")->trigger();
    EXPECT_EQ(tips.LabTitle()->text(), "How do I make a package?");
    EXPECT_TRUE(tips.TTip()->toPlainText().startsWith("  Click the gift icon"));
    tips.bClose()->click();
    EXPECT_FALSE(tips.isVisible());
}

TEST_F(UserAssistanceTest, AboutWhileTheStartUpWindowIsOpenShowsTheAboutFrameThere) {
    window_.ShowSplash();
    FSplash& splash = window_.Splash();
    ASSERT_TRUE(QTest::qWaitFor([&] { return splash.isVisible(); }, 5000));
    // At start-up, the about frame is hidden.
    EXPECT_FALSE(splash.FrAbout()->isVisible()) << "the product panel only at start";
    EXPECT_EQ(splash.Label3()->text(), "Pageloft Studio 2");
    EXPECT_EQ(splash.bClose()->toolTip(), "Close window.");

    window_.Menus().Item("mAboutPLS")->trigger();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.FrAbout()->isVisible());
    QStringList about;
    // The text of every label in the about frame is joined with spaces, so each credit only has to
    // appear in some label.
    for (const QLabel* label : splash.FrAbout()->findChildren<QLabel*>())
        about << label->text();
    const QString credits = about.join(' ');
    for (const char* name :
         {"Version 2.04.419", "Qt WebEngine", "gumbo", "libzip", "zlib", "mingw-w64", "licenses"})
        EXPECT_TRUE(credits.contains(name)) << name;

    splash.bClose()->click();
    EXPECT_FALSE(splash.isVisible());
    // Once About has been shown, the frame stays visible on later showings of the start-up window.
    window_.ShowSplash();
    EXPECT_TRUE(splash.FrAbout()->isVisible()) << "stays for later showings";
}

TEST_F(UserAssistanceTest, HelpWithoutItsFileSaysSo) {
    window_.Menus().Item("mPLSHelp")->trigger();
    // With no pls2.html in the share folder, exactly one message is asked and nothing else.
    EXPECT_EQ(dialogs_.askedTexts(),
              QStringList{"The help file is missing. pls2.html should be in the PLS program folder."});
}

// Help shows in a window of the program, whatever browser the desktop has, and its links lead on.
TEST_F(UserAssistanceTest, HelpShowsThePageInTheProgramsOwnWindowAndFollowsItsLinks) {
    // The help page title holds a non-ASCII character, so the window title also checks that the
    // text is decoded correctly. Its one link is relative to the share folder.
    WriteTextFile(state_.ShareFolder + "/pls2.html",
                  "<html><head><title>Help – café</title></head><body>"
                  "<a id=\"next\" href=\"help/more.html\">More</a></body></html>");
    EnsureFolder(state_.ShareFolder + "/help");
    WriteTextFile(state_.ShareFolder + "/help/more.html",
                  "<html><head><title>More help</title></head></html>");
    window_.Menus().Item("mPLSHelp")->trigger();
    HelpWindow& help = window_.Help();
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return help.windowTitle() == "Help – café - Pageloft Studio Help"; }, 15000))
        << help.windowTitle().toStdString();
    EXPECT_TRUE(dialogs_.askedTexts().isEmpty());

    // The link is clicked through script. The window title and the view's URL must then follow to
    // the linked page.
    help.View().page()->runJavaScript("document.getElementById('next').click()",
                                      QWebEngineScript::ApplicationWorld);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return help.windowTitle() == "More help - Pageloft Studio Help"; }, 15000))
        << help.windowTitle().toStdString();
    EXPECT_EQ(help.View().url(), QUrl::fromLocalFile(state_.ShareFolder + "/help/more.html"));
}

// opens is what the injected opener returns. message is the only text expected in the dialogs.
struct HelpCase {
    const char* name;
    bool fileThere;
    bool opens;
    const char* message; // or "" for none
};

const HelpCase kHelpCases[] = {
    {"Missing", false, true, "The help file is missing. pls2.html should be in the PLS program folder."},
    {"OpenFails", true, false,
     "Error opening the help file. Try to open pls2.html directly from the program folder."},
    {"Opens", true, true, ""},
};

class OpenHelpFileTest : public testing::TestWithParam<HelpCase> {};

TEST_P(OpenHelpFileTest, OpensThePageOrSaysWhy) {
    const HelpCase& c = GetParam();
    QTemporaryDir program;
    if (c.fileThere)
        WriteTextFile(program.filePath("pls2.html"), "<html></html>");
    ScriptedDialogs dialogs;
    QList<QUrl> opened;
    // The opener records each URL it gets and returns c.opens. So the Missing case shows the
    // opener is never called, and OpenFails shows it is called once before the error message.
    OpenHelpFile(program.path(), dialogs, [&](const QUrl& url) {
        opened << url;
        return c.opens;
    });
    // A message case expects a list holding just that text. A case without one expects no question
    // at all.
    EXPECT_EQ(dialogs.askedTexts(), *c.message ? QStringList{c.message} : QStringList{});
    EXPECT_EQ(opened,
              c.fileThere ? QList<QUrl>{QUrl::fromLocalFile(program.filePath("pls2.html"))} : QList<QUrl>{});
}

INSTANTIATE_TEST_SUITE_P(Help, OpenHelpFileTest, testing::ValuesIn(kHelpCases),
                         [](const testing::TestParamInfo<HelpCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ProgramFolder, ShipsTheHelpPageItsPicturesAndTheLicenceTexts) {
    // Checks the program folder as shipped, not a temporary copy.
    const QDir program(PLS_PROGRAM_DIR);
    QFile file(program.filePath("pls2.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString help = QString::fromUtf8(file.readAll());
    ASSERT_FALSE(help.isEmpty());
    // The topics are searched in any case.
    for (const char* topic : {"Themes", "Giftlet", "app password", "Tables", "picture editor", "icon editor"})
        EXPECT_TRUE(help.contains(topic, Qt::CaseInsensitive)) << topic;
    // Only lower-case src attributes with double quotes are matched. Each captured path must exist
    // relative to the program folder.
    QRegularExpression pictures("src=\"([^\"]+)\"");
    for (auto match = pictures.globalMatch(help); match.hasNext();) {
        const QString picture = match.next().captured(1);
        EXPECT_TRUE(FileExists(program.filePath(picture))) << picture.toStdString();
    }
    for (const char* licence : {"qt", "qt-webengine", "gumbo", "libzip", "zlib", "mingw-w64"})
        EXPECT_GT(QFileInfo(program.filePath(QString("licenses/%1.txt").arg(licence))).size(), 0) << licence;
}

} // namespace
