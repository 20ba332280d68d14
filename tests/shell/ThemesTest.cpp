// The Themes menu on the real main window: what the page's bytes, the project folder and the messages show.
#include "AppState.h"
#include "ColorText.h"
#include "FOps.h"
#include "FTools.h"
#include "FWeb.h"
#include "FontControls.h"
#include "MainMenus.h"
#include "ModFileOps.h"
#include "PagePropertiesPanel.h"
#include "PageView.h"
#include "ScriptedDialogs.h"
#include "SettingsStore.h"
#include "Swatch.h"
#include "ViewBinding.h"
#include "WBUC.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <gtest/gtest.h>

namespace {

// The program folder with the shipped theme pictures in its samples folder.
QString ProgramFolderWithSamples(const QTemporaryDir& dir) {
    // The program folder lives inside the temporary folder, and the shipped samples are copied
    // into it, so a case can delete a sample without touching the shipped folder. Only plain files
    // are copied, not subfolders.
    const QString program = dir.filePath("program");
    EnsureFolder(program + "/samples");
    const QDir samples(PLS_SAMPLES_DIR);
    for (const QString& name : samples.entryList(QDir::Files))
        QFile::copy(samples.filePath(name), program + "/samples/" + name);
    return program;
}

// One row of the themes table. The cases differ only in their data, and ChoosingThemes reads every
// field.
struct ThemeCase {
    const char* name;
    std::vector<const char*> items; // menu items chosen, in order
    // The test checks only the first character, so an empty string skips the removal. A named file
    // must exist, because its removal is asserted.
    const char* missingSample;      // taken out of the samples folder first, or ""
    bool inSavedProject;
    // The number of elements with the id heartpic in the page after the last item, in lower- or
    // upper-case spelling.
    int heartsAfter;
    // The background file name expected in the page, in BackPic() and in the project folder. A
    // message case never reads it.
    const char* backPicAfter;
    const char* textColorAfter;
    // When this is set, the test checks only the message and that nothing changed, then returns
    // early.
    const char* message; // shown, or "" for none
};

// For example, AnotherThemeAfterHeartsRemovesBoth reaches two heartpic elements after two Hearts
// items, then expects mmtheme_4 to leave none, with ruby.jpg behind white text.
const ThemeCase kCases[] = {
    {"HeartsTwiceAddsTwoHearts", {"mmtheme_1", "mmtheme_1"}, "", false, 2, "heart.jpg", "#FF0080", ""},
    {"AnotherThemeAfterHeartsRemovesBoth",
     {"mmtheme_1", "mmtheme_1", "mmtheme_4"},
     "",
     false,
     0,
     "ruby.jpg",
     "#FFFFFF",
     ""},
    {"StationeryAfterHeartsRemovesThem",
     {"mmtheme_1", "mmthemeS_0"},
     "",
     false,
     0,
     "parchment.jpg",
     "#3D0264",
     ""},
    {"HeartsWithoutItsPictureIsSilent", {"mmtheme_1"}, "hearttop.gif", false, 0, "heart.jpg", "#FF0080", ""},
    {"OuterSpaceInSavedProject", {"mmtheme_6"}, "", true, 0, "stars.jpg", "#FFFFFF", ""},
    {"RainbowMissingLeavesPage",
     {"mmtheme_0"},
     "rainbow.jpg",
     false,
     0,
     "",
     "",
     "A file for this theme was not found. rainbow.jpg should be in the program samples subfolder."},
};

// Members are built in declaration order, not initializer order. So dir_ exists before
// ProgramFolderWithSamples uses it, and state_, dialogs_ and store_ exist before window_ takes
// them.
class ThemesTest : public testing::TestWithParam<ThemeCase> {
protected:
    ThemesTest()
        : state_(ProgramFolderWithSamples(dir_)), store_(dir_.filePath("KVPLS2.ini")),
          window_(state_, dialogs_, store_) {
        window_.ShowAtStart(state_.MainWindow);
        state_.StartupDone = true;
    }

    // Opens a saved project "Trip" from the list, as the user does.
    void OpenSavedProject() {
        // In the fresh temporary folder, Trip is the only saved project, so row 0 of the project
        // list is Trip.
        const QString trip = state_.ProgramFolder + "/saved/Trip";
        EnsureFolder(trip);
        WriteTextFile(trip + "/wgcard.html", "<HTML><BODY>Trip</BODY></HTML>");
        // The Ok answer is queued before the menu item runs, so the scripted dialogs have it ready
        // for any question the open asks.
        dialogs_.Answer(MessageAnswer::Ok);
        window_.Menus().Item("mOpenProject")->trigger();
        window_.Ops().BoxProj()->setCurrentRow(0);
        window_.Ops().bOpenProj(0)->click();
    }

    QTemporaryDir dir_;
    AppState state_;
    ScriptedDialogs dialogs_;
    SettingsStore store_;
    FWeb window_;
};

TEST_P(ThemesTest, ChoosingThemes) {
    const ThemeCase& c = GetParam();
    WBUC& page = window_.jWB();
    if (c.inSavedProject)
        OpenSavedProject();
    // Waits up to 15000 ms for the page binding. When a saved project was opened, this waits for
    // that page rather than the start page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Binding().Ready(); }, 15000));
    // The sample is removed only after the page is ready, so start-up sees the full folder and
    // only the theme finds the file gone.
    if (*c.missingSample) {
        ASSERT_TRUE(QFile::remove(state_.ProgramFolder + "/samples/" + c.missingSample));
    }
    // These snapshots let a message case prove that neither the page bytes nor colour box 2 moved.
    const QByteArray before = page.Source();
    const qint32 swatchBefore = window_.ToolWindow().Properties().BoxColor(2)->Color();

    // The items are triggered one after another, and the results below are read at once, with no
    // wait between them.
    for (const char* item : c.items)
        window_.Menus().Item(item)->trigger();

    const QByteArray after = page.Source();
    // Both attribute spellings are counted and summed. On failure, the whole page is printed.
    EXPECT_EQ(after.count("id=\"heartpic\"") + after.count("ID=\"heartpic\""), c.heartsAfter)
        << after.constData();
    // For a missing picture: the last question asked is the exact message, the page is unchanged
    // byte for byte, the swatch is unchanged, and the missing sample was not copied into the
    // project.
    if (*c.message) {
        EXPECT_EQ(dialogs_.askedTexts().last(), c.message);
        EXPECT_EQ(after, before) << "the page stays as it was";
        EXPECT_EQ(window_.ToolWindow().Properties().BoxColor(2)->Color(), swatchBefore);
        EXPECT_FALSE(FileExists(state_.ProjectFolder + "/" + c.missingSample));
        return;
    }
    // filter() matches a case-sensitive substring. The missing-file message contains "theme", so
    // any such message would fail here.
    EXPECT_TRUE(dialogs_.askedTexts().filter("theme").isEmpty()) << "no message";
    EXPECT_EQ(page.BackPic(), c.backPicAfter);
    // The background is accepted in either attribute spelling, as long as its value starts with
    // the expected file name.
    EXPECT_TRUE(after.contains(QByteArray("background=\"") + c.backPicAfter) ||
                after.contains(QByteArray("BACKGROUND=\"") + c.backPicAfter))
        << after.constData();
    EXPECT_EQ(page.BodyFontColor(), c.textColorAfter);
    // The text colour must show both in the page body and in colour box 2 of the properties panel.
    EXPECT_EQ(window_.ToolWindow().Properties().BoxColor(2)->Color(), HexToColor(c.textColorAfter));
    EXPECT_TRUE(FileExists(state_.ProjectFolder + "/" + c.backPicAfter)) << "copied into the project folder";
    // For a saved project, the picture must go to that project's folder, not the working folder.
    if (c.inSavedProject) {
        EXPECT_TRUE(state_.ProjectFolder.endsWith("/saved/Trip"));
        EXPECT_FALSE(FileExists(state_.WorkFolder + "/" + c.backPicAfter)) << "not into the working folder";
    }
    // Any remaining heart also needs its hearttop.gif beside the page.
    if (c.heartsAfter > 0) {
        EXPECT_TRUE(FileExists(state_.ProjectFolder + "/hearttop.gif"));
    }
}

// Each case name becomes the test name, so it has to stay a valid identifier.
INSTANTIATE_TEST_SUITE_P(Themes, ThemesTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ThemeCase>& info) {
                             return std::string(info.param.name);
                         });

using ThemeUndo = ThemesTest;

// Hearts sets the background and the text colour and adds a picture: one Undo takes all of it back, and the
// pictures copied into the project stay there.
TEST_F(ThemeUndo, TheWholeThemeIsOneStepAndItsPicturesStay) {
    WBUC& page = window_.jWB();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Binding().Ready(); }, 15000));
    const QByteArray before = page.Source();
    const QString colourBefore = page.BodyFontColor();
    window_.Menus().Item("mmtheme_1")->trigger();
    const QByteArray after = page.Source();
    ASSERT_TRUE(after.contains("heartpic") || after.contains("HEARTPIC")) << after.constData();

    // A single Undo restores the bytes and the colour, and leaves nothing more to undo. That shows
    // the whole theme was recorded as one step.
    window_.Menus().Item("mUndo")->trigger();
    EXPECT_EQ(page.Source(), before);
    EXPECT_EQ(page.BodyFontColor(), colourBefore);
    EXPECT_FALSE(page.CanUndo());
    // Undo takes back the page, not the files: both copied pictures are still in the project
    // folder.
    EXPECT_TRUE(FileExists(state_.ProjectFolder + "/heart.jpg"));
    EXPECT_TRUE(FileExists(state_.ProjectFolder + "/hearttop.gif"));

    window_.Menus().Item("mRedo")->trigger();
    EXPECT_EQ(page.Source(), after);
    EXPECT_EQ(page.BodyFontColor(), "#FF0080");
}

// Right after the first save of a project the page is shown from its new folder, so the pictures a theme puts
// there show at once, and the page keeps its undo history.
TEST_F(ThemeUndo, ThemeRightAfterTheFirstProjectSaveShowsItsPictures) {
    WBUC& page = window_.jWB();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Binding().Ready(); }, 15000));
    // The queued answer "Gamma" is the name that the first project save asks for.
    dialogs_.Answer(QString("Gamma"));
    window_.Menus().Item("mSaveProject")->trigger();
    ASSERT_TRUE(state_.ProjectFolder.endsWith("/saved/Gamma"));
    // The save reloads the page from the new folder, so the binding is awaited again before the
    // theme is applied.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Binding().Ready(); }, 15000));
    window_.Menus().Item("mmtheme_1")->trigger();
    ASSERT_TRUE(FileExists(state_.ProjectFolder + "/hearttop.gif"));
    QString shown;
    const bool loaded = QTest::qWaitFor(
        [&] {
            // Each poll sends a fresh script and waits 50 ms, because the answer arrives
            // asynchronously. shown holds the latest answer. It reads "true" only if at least one
            // image exists and every image has finished loading with a non-zero natural width.
            page.View().page()->runJavaScript(
                "String(document.images.length > 0 && Array.from(document.images).every("
                "i => i.complete && i.naturalWidth > 0))",
                QWebEngineScript::ApplicationWorld, [&](const QVariant& value) { shown = value.toString(); });
            QTest::qWait(50);
            return shown == "true";
        },
        15000);
    EXPECT_TRUE(loaded) << "the theme's pictures did not load in the view";
    // The history made before the save survives it, so the theme is still undoable.
    EXPECT_TRUE(page.CanUndo());
}

using ThemeCard = ThemesTest;

// A theme is the card's: chosen on page 2 of three, it goes on all three, and a page added afterwards takes
// it too. The page on show stays on show.
TEST_F(ThemeCard, OnThreePagesAndTheNextNewPage) {
    WBUC& page = window_.jWB();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Binding().Ready(); }, 15000));
    // Two new pages give three in all. activated(1) then chooses list index 1, which the assert
    // shows is page 2.
    window_.Menus().Item("mNewPage")->trigger();
    window_.Menus().Item("mNewPage")->trigger();
    emit window_.Fonts().BoxPage()->activated(1);
    ASSERT_EQ(state_.CurrentPageNumber, 2);

    window_.Menus().Item("mmtheme_1")->trigger();
    // Applying the theme must not change the page on show.
    EXPECT_EQ(state_.CurrentPageNumber, 2);
    EXPECT_EQ(page.BodyFontColor(), "#FF0080");
    window_.Menus().Item("mNewPage")->trigger();
    // The page added after the theme is page 4. Its file is then checked like the others.
    ASSERT_EQ(state_.CurrentPageNumber, 4);
    // Saving writes the current page, so every file below can be read from disk.
    window_.Menus().Item("mSavePage")->trigger();

    for (const char* file : {"wgcard.html", "Page2.html", "Page3.html", "Page4.html"}) {
        // The HTML is upper-cased, so the four attributes match whichever case the page writes
        // them in.
        const QByteArray html = ReadWholeFile(state_.ProjectFolder + "/" + file).text.toUpper();
        for (const char* attribute :
             {R"(BACKGROUND="HEART.JPG")", R"(TEXT="#FF0080")", R"(LINK="#FFD1E8")", R"(BGCOLOR="#2B0314")"})
            EXPECT_TRUE(html.contains(attribute)) << file << " lacks " << attribute;
    }
}

TEST(ThemeMenu, EveryThemeHasItsPictureAsIcon) {
    QTemporaryDir dir;
    AppState state(ProgramFolderWithSamples(dir));
    ScriptedDialogs dialogs;
    SettingsStore store(dir.filePath("KVPLS2.ini"));
    FWeb window(state, dialogs, store);
    // Two prefixes with indexes 0 to 6 give 14 theme items. Each must be enabled and have an icon,
    // even before the window is shown.
    for (const char* prefix : {"mmtheme_", "mmthemeS_"})
        for (int index = 0; index < 7; ++index) {
            QAction* item = window.Menus().Item(prefix + QString::number(index));
            EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
            EXPECT_FALSE(item->icon().isNull()) << item->text().toStdString();
        }
}

} // namespace
