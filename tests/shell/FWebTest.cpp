/*
 * Drives the real main window under the offscreen platform. Each test gets a fixture with its own
 * temporary program folder, settings file and scripted dialogs, and the window is shown as at
 * start. Tests act through menu items by object name, toolbar pictures, Work Window buttons, the
 * view's input widget and the page bridge, then check the page source, the files in the work or
 * project folder, the dialogs asked and the window title. The page runs in a web view and answers
 * asynchronously, so every step that waits on it uses a QSignalSpy created before the action, or
 * qWaitFor, with a 15 second limit. Dialog answers are queued with Answer before the action that
 * asks, in the order the questions come.
 */
#include "FWeb.h"

#include "Document.h"
#include "Element.h"
#include "FOps.h"
#include "FPic.h"
#include "FSplash.h"
#include "FTools.h"
#include "FileSizeLimit.h"
#include "FontControls.h"
#include "MainMenus.h"
#include "ModFileOps.h"
#include "ModSettings.h"
#include "NumberedTexts.h"
#include "PageBridge.h"
#include "PagePropertiesPanel.h"
#include "PageSourcePanel.h"
#include "PageView.h"
#include "PicturePanel.h"
#include "PictureSizePanel.h"
#include "ScriptedDialogs.h"
#include "Selection.h"
#include "SettingsStore.h"
#include "Swatch.h"
#include "TablePanel.h"
#include "TestPictures.h"
#include "TextRange.h"
#include "ToolStrip.h"
#include "ViewBinding.h"
#include "WBUC.h"
#include "WorkWindow.h"
#include "fIconMaker.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWidget>
#include <gtest/gtest.h>
#include <variant>

namespace {

// The real main window under the offscreen platform, with its own program folder and settings.
class FWebTest : public testing::Test {
protected:
    // The members are built in declaration order, so dir_ exists before state_ and store_ take
    // paths inside it; StartupDone is set only after the window is shown, as at start.
    FWebTest()
        : state_(dir_.filePath("program")), store_(dir_.filePath("KVPLS2.ini")),
          window_(state_, dialogs_, store_) {
        window_.ShowAtStart(state_.MainWindow);
        state_.StartupDone = true;
    }

    // Fires the action with that object name as a user's menu choice would; any dialog it opens
    // must already be scripted.
    void Trigger(const char* item) { window_.Menus().Item(item)->trigger(); }
    // Writes the page file and shows it in the editor, as loading a page does.
    bool ShowPage(const QString& path, const QByteArray& html) {
        WriteTextFile(path, html);
        // The spy exists before LoadPage, so a DocComplete emitted during the load is not missed;
        // the wait returns false after 15 seconds without it.
        QSignalSpy complete(&window_.jWB(), &WBUC::DocComplete);
        window_.Workspace().LoadPage(path);
        return complete.wait(15000);
    }
    // Clicks into the empty page and types "hi", as a person starts a card.
    bool ClickIntoThePageAndTypeHi() {
        WBUC& page = window_.jWB();
        // Until the binding is ready the page's script would not report the click, so the helper
        // gives up rather than click early.
        if (!QTest::qWaitFor([&] { return page.Binding().Ready(); }, 15000))
            return false;
        QWidget* input = page.View().focusProxy();
        QSignalSpy clicks(&page, &WBUC::Click);
        // (40, 20) lies inside the empty page, so the click lands in BODY.
        QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(40, 20));
        if (!clicks.wait(15000))
            return false;
        QSignalSpy keys(&page, &WBUC::KeyPress);
        // Two keys, so two KeyPress signals must arrive before the helper returns true.
        for (Qt::Key key : {Qt::Key_H, Qt::Key_I})
            QTest::keyClick(input, key);
        return QTest::qWaitFor([&] { return keys.size() == 2; }, 15000);
    }
    // Saves a project "Trip" with the page given, opens it from the list (the unsaved project is discarded),
    // and then changes its page file behind the editor's back, so a test sees whether the editor writes it.
    QString OpenTripChangedOnDisk(const QByteArray& page) {
        // The folder under saved/ is what the Open Saved Project list shows; here it is the only
        // entry, row 0.
        const QString trip = state_.ProgramFolder + "/saved/Trip";
        EnsureFolder(trip);
        WriteTextFile(trip + "/wgcard.html", page);
        // The untouched new card is dropped without a question, so no answer needs scripting.
        Trigger("mOpenProject"); // the untouched new card goes without a question
        window_.Ops().BoxProj()->setCurrentRow(0);
        // Button 0 of the group opens the chosen project; button 2 deletes it.
        window_.Ops().bOpenProj(0)->click();
        // Written after opening, so the disk holds text the editor never saw: if the editor writes
        // its page back, this text is gone.
        WriteTextFile(trip + "/wgcard.html", "changed on disk");
        return trip;
    }

    // Declared before every member that takes a path from it, and destroyed after them.
    QTemporaryDir dir_;
    AppState state_;
    ScriptedDialogs dialogs_;
    SettingsStore store_;
    FWeb window_;
};

TEST_F(FWebTest, StartsWithBlankPageOne) {
    // The title is the program name and the project name; no asterisk, since nothing is unsaved
    // yet.
    EXPECT_EQ(window_.windowTitle(), "Pageloft Studio - Project1");
    EXPECT_TRUE(FileExists(state_.WorkFolder + "/wgcard.html"));
    EXPECT_EQ(window_.Fonts().BoxPage()->currentText(), "1");
    EXPECT_EQ(window_.Fonts().BoxSize()->currentText(), "3");
    EXPECT_EQ(window_.Fonts().BoxFace()->currentText(), "Arial, Helvetica");
    // The text keeps its two spaces and the & that marks the accelerator key.
    EXPECT_EQ(window_.Menus().Item("mPasteP2_1")->text(), "Paste Cut/Copied  &Element");
}

TEST_F(FWebTest, AGreetingTypedIntoThePageIsSaved) {
    WBUC& page = window_.jWB();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Binding().Ready(); }, 15000));
    QSignalSpy clicks(&page, &WBUC::Click);
    QTest::mouseClick(page.View().focusProxy(), Qt::LeftButton, {}, QPoint(40, 20));
    ASSERT_TRUE(clicks.wait(15000));
    // The first argument of Click is the tag of the element clicked.
    EXPECT_EQ(clicks.at(0).at(0).toString(), "BODY");
    QWidget* caret = window_.findChild<QWidget*>("FrCaret");
    EXPECT_TRUE(caret->isVisible()) << "the caret mark shows where typing goes";
    // Kept to compare after Return has moved typing to the next line.
    const int firstLine = caret->y();

    QSignalSpy keys(&page, &WBUC::KeyPress);
    // "hi", Return, "ann": six keys, six KeyPress signals awaited below.
    for (Qt::Key key : {Qt::Key_H, Qt::Key_I, Qt::Key_Return, Qt::Key_A, Qt::Key_N, Qt::Key_N})
        QTest::keyClick(page.View().focusProxy(), key);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.size() == 6; }, 15000));
    EXPECT_GT(caret->y(), firstLine) << "and follows the typing onto the new line";
    Trigger("mSavePage");
    const QByteArray saved = ReadWholeFile(state_.WorkFolder + "/wgcard.html").text;
    // Return is saved as <BR>, and the last line ends in a non-breaking space before </BODY>.
    EXPECT_TRUE(saved.contains("hi<BR>ann&nbsp;</BODY>")) << saved.toStdString();
}

TEST_F(FWebTest, CtrlKeysDoTheMenuCommandsAndTypeNothing) {
    WBUC& page = window_.jWB();
    QWidget* input = page.View().focusProxy();
    // Made before the helper types "h" and "i", so those two count: with End that makes three, and
    // no Ctrl combination may add to it.
    QSignalSpy keys(&page, &WBUC::KeyPress);
    ASSERT_TRUE(ClickIntoThePageAndTypeHi());

    QTest::keyClick(input, Qt::Key_S, Qt::ControlModifier);
    const QString pageFile = state_.WorkFolder + "/wgcard.html";
    // The file is polled, since the save runs only after the key reaches the page and comes back.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ReadWholeFile(pageFile).text.contains("hi</BODY>"); }, 15000))
        << "Ctrl+S saves the page";

    // The whole body text is selected through the document model rather than by dragging in the
    // view.
    pls::page::TextRange all(*page.WBDocument());
    all.moveToElementText(*page.WBDocument()->body());
    page.WBDocument()->selection().setRange(all);
    QTest::keyClick(input, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.TextClip() == "hi"; }, 15000)) << "Ctrl+C copies";
    QTest::keyClick(input, Qt::Key_End); // the caret after the text, nothing selected
    // Three key presses: h, i and End.
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.size() == 3; }, 15000));
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    // The copied "hi" goes in after the existing "hi", giving "hihi".
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.Source().contains("hihi</BODY>"); }, 15000))
        << "Ctrl+V pastes the copied text at the caret" << page.Source().toStdString();
    // A short wait lets a late KeyPress from any Ctrl key arrive before the count is checked.
    QTest::qWait(100);
    EXPECT_EQ(keys.size(), 3) << "no Ctrl key typed";
}

// Tab types nothing and keeps the keyboard in the page: what is typed next goes into the card, not into a
// box of the window such as "Cur. page".
TEST_F(FWebTest, TabKeepsTheKeyboardInThePage) {
    WBUC& page = window_.jWB();
    ASSERT_TRUE(ClickIntoThePageAndTypeHi());
    QWidget* input = page.View().focusProxy();
    // Tab must neither type into the page nor pass focus to the next widget of the window.
    QTest::keyClick(input, Qt::Key_Tab);
    QTest::qWait(300);
    EXPECT_EQ(QApplication::focusWidget(), input);
    // Made after Tab, so only the X is counted.
    QSignalSpy keys(&page, &WBUC::KeyPress);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.size() == 1; }, 15000));
    // The X follows the typed "hi" directly, so Tab added nothing.
    EXPECT_TRUE(page.Source().contains("hix")) << page.Source().toStdString();
}

TEST_F(FWebTest, TheEnterThatConfirmsAPromptTypesNothing) {
    WBUC& page = window_.jWB();
    QWidget* input = page.View().focusProxy();
    QSignalSpy keys(&page, &WBUC::KeyPress);
    ASSERT_TRUE(ClickIntoThePageAndTypeHi());

    // The prompts are answered with Enter; its release reaches the page after they closed.
    pls::page::TextRange all(*page.WBDocument());
    all.moveToElementText(*page.WBDocument()->body());
    page.WBDocument()->selection().setRange(all);
    // Answers the address prompt of Work Window button 3, which turns the selected text into a
    // link.
    dialogs_.Answer(QString("http://example.org/"));
    window_.Work().bSel(3)->click();
    // Stands for the release of the Enter key that closed the prompt, reaching the page after the
    // prompt is gone.
    QTest::keyRelease(input, Qt::Key_Return);
    // Names the project in the Save Project prompt.
    dialogs_.Answer(QString("Birthday"));
    Trigger("mSaveProject");
    QTest::keyRelease(input, Qt::Key_Return);
    // Both answers consumed means both prompts were shown.
    ASSERT_TRUE(dialogs_.scriptUsedUp());
    // The first save shows the page from the project's new folder, in a new input widget of the view.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Binding().Ready(); }, 15000));
    // The old input widget is gone after the first save, so keys must go to the new one.
    input = page.View().focusProxy();

    // A key typed afterwards arrives after anything those releases could have typed; End first, so that it
    // does not replace the link's text, still selected.
    QTest::keyClick(input, Qt::Key_End);
    QTest::keyClick(input, Qt::Key_Period);
    // h, i, End and the period make four: had either Return release typed something, the count or
    // the saved page would differ.
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.size() == 4; }, 15000));
    Trigger("mSavePage");
    const QByteArray saved = ReadWholeFile(state_.ProgramFolder + "/saved/Birthday/wgcard.html").text;
    // The link wraps the typed text, and neither release added a line break or a space.
    EXPECT_TRUE(saved.contains(R"(<A HREF="http://example.org/">hi)")) << saved.toStdString();
    EXPECT_FALSE(saved.contains("<BR>")) << saved.toStdString();
    EXPECT_FALSE(saved.contains("&nbsp;")) << saved.toStdString();
}

TEST_F(FWebTest, EditingCommandsWithNothingSelected) {
    WBUC& page = window_.jWB();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Binding().Ready(); }, 15000));
    // Buttons 8, 6 and 3 each need something selected, so each press asks exactly one message and
    // does nothing else.
    window_.Work().bSel(8)->click();
    window_.Work().bSel(6)->click();
    window_.Work().bSel(3)->click();
    ASSERT_EQ(dialogs_.asked().size(), 3u);
    EXPECT_EQ(dialogs_.asked()[0].text, QString::fromUtf8(NumberedText(108))) << "up needs an element";
    EXPECT_EQ(dialogs_.asked()[1].text, QString::fromUtf8(NumberedText(108))) << "forward: nothing selected";
    EXPECT_EQ(dialogs_.asked()[2].text, QString::fromUtf8(NumberedText(113))) << "a link needs selected text";

    // No answer is queued, so the colour dialog reports cancel.
    window_.Fonts().BoxColor(0)->click(); // the scripted dialog cancels
    EXPECT_EQ(window_.Fonts().Swatch(0), 0) << "a cancelled colour dialog changes nothing";

    // The Edit menu sets its items' enabled state when about to show, so that signal must come
    // before the checks.
    emit window_.Menus().Menu("mEdit")->aboutToShow();
    for (const char* item : {"mCut", "mCopy", "mPaste_0", "mPaste_1"})
        EXPECT_FALSE(window_.Menus().Item(item)->isEnabled()) << item;
}

TEST_F(FWebTest, FontBoxesFollowTheCaretAndFormatTheSelection) {
    const QString path = state_.WorkFolder + "/wgcard.html";
    ASSERT_TRUE(ShowPage(path,
                         R"(<HTML><BODY style="margin:0"><FONT FACE="Georgia" SIZE="5" COLOR="#FF0000">)"
                         R"(Dear Ann</FONT></BODY></HTML>)"));
    WBUC& page = window_.jWB();
    // Set first, so the check after the click shows the box was left alone when the clicked face
    // has no entry.
    window_.Fonts().BoxFace()->setCurrentIndex(3);

    QSignalSpy clicks(&page, &WBUC::Click);
    // With the body's margin at 0, (20, 12) lies inside "Dear Ann".
    QTest::mouseClick(page.View().focusProxy(), Qt::LeftButton, {}, QPoint(20, 12));
    ASSERT_TRUE(clicks.wait(15000));
    EXPECT_EQ(window_.Fonts().BoxFace()->currentIndex(), 3) << "Georgia is no entry of the box";
    EXPECT_EQ(window_.Fonts().BoxSize()->currentText(), "5");
    // Colours are numbers in 0x00BBGGRR order: COLOR="#FF0000" gives 0x0000FF.
    EXPECT_EQ(window_.Fonts().Swatch(0), 0x0000FF) << "red as a colour number";

    // Selects characters 0 to 4 of the text, "Dear".
    page.View().Select({{0, 1, 0, 0}, 0}, {{0, 1, 0, 0}, 4});
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.SelText() == "Dear"; }, 15000));
    dialogs_.Answer(QString("http://"));
    window_.Work().bSel(3)->click();
    // The link takes the selected word and leaves " Ann" outside it.
    EXPECT_TRUE(page.Source().contains(R"(<A HREF="http://">Dear</A>)")) << page.Source().toStdString();
}

TEST_F(FWebTest, PageCommandsFollowInThePageBox) {
    // Two new pages after page 1: three page files, and the box shows page 3.
    Trigger("mNewPage");
    Trigger("mNewPage");
    EXPECT_EQ(window_.Fonts().BoxPage()->currentText(), "3");
    EXPECT_EQ(ListFiles(state_.ProjectFolder, "html").size(), 3);

    QComboBox* box = window_.Fonts().BoxPage();
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i);
    // One entry per page and a last "New page" entry.
    EXPECT_EQ(entries, (QStringList{"1", "2", "3", "New page"})) << "the pages there are, and no more";

    // Choosing page 1 only switches to it.
    emit box->activated(0);
    EXPECT_EQ(box->currentText(), "1");
    EXPECT_EQ(ListFiles(state_.ProjectFolder, "html").size(), 3) << "choosing a page makes none";
    // Index 3 is "New page" once there are three pages: it makes page 4, and the box grows to four
    // pages plus "New page", five entries.
    emit box->activated(3);
    EXPECT_EQ(box->currentText(), "4") << "\"New page\" makes the next page";
    EXPECT_EQ(box->count(), 5);

    // Deleting page 4 goes back to page 3 and leaves three files.
    Trigger("mDelPage");
    EXPECT_EQ(window_.Fonts().BoxPage()->currentText(), "3");
    EXPECT_EQ(ListFiles(state_.ProjectFolder, "html").size(), 3);
}

TEST_F(FWebTest, SaveReopenAndDeleteAProject) {
    Trigger("mNewPage");
    // The name asked for by Save Project.
    dialogs_.Answer(QString("Trip"));
    Trigger("mSaveProject");
    EXPECT_EQ(window_.windowTitle(), "Pageloft Studio - Trip");
    const QString trip = state_.ProgramFolder + "/saved/Trip";
    // Page 1 is wgcard.html and page 2 is Page2.html.
    EXPECT_EQ(ListFiles(trip, "html"), (QStringList{"Page2.html", "wgcard.html"}));

    // The project was just saved, so a new project asks nothing and the queue stays empty.
    Trigger("mNewProject");
    EXPECT_EQ(window_.windowTitle(), "Pageloft Studio - Project1") << "nothing lost, so nothing asked";
    EXPECT_TRUE(dialogs_.scriptUsedUp());
    // The new page gives the new project something unsaved, so opening Trip must ask.
    Trigger("mNewPage");

    Trigger("mOpenProject");
    FOps& ops = window_.Ops();
    ASSERT_TRUE(ops.isVisible());
    EXPECT_EQ(ops.windowTitle(), "Open Saved Project");
    ASSERT_EQ(ops.BoxProj()->count(), 1);
    ops.BoxProj()->setCurrentRow(0);
    // Ok agrees to drop the unsaved project.
    dialogs_.Answer(MessageAnswer::Ok);
    ops.bOpenProj(0)->click();
    EXPECT_EQ(dialogs_.asked().back().text, QString::fromUtf8(NumberedText(125)))
        << "the unsaved project goes only when the user agrees";
    EXPECT_FALSE(ops.isVisible());
    EXPECT_EQ(window_.windowTitle(), "Pageloft Studio - Trip");
    EXPECT_EQ(state_.ProjectFolder, trip);
    EXPECT_EQ(window_.Fonts().BoxPage()->currentText(), "1");

    Trigger("mNewProject");
    Trigger("mOpenProject");
    ops.BoxProj()->setCurrentRow(0);
    dialogs_.Answer(MessageAnswer::Ok);
    // Button 2 deletes the chosen project: the list empties and its folder goes.
    ops.bOpenProj(2)->click();
    EXPECT_EQ(ops.BoxProj()->count(), 0);
    EXPECT_FALSE(FolderExists(trip));
}

TEST_F(FWebTest, EmailCommandAndPictureSevenOpenTheEmailWindowOverTheSavedPage) {
    // Removed first, so its reappearance shows the command writes the page before opening the
    // window.
    QFile::remove(state_.WorkFolder + "/wgcard.html");
    Trigger("mEmail");
    FOps& ops = window_.Ops();
    EXPECT_TRUE(ops.isVisible());
    EXPECT_EQ(ops.windowTitle(), "Email Current Page");
    EXPECT_TRUE(FileExists(state_.WorkFolder + "/wgcard.html"));
    ops.hide();
    // The signal is emitted directly, as the toolbar emits it for picture 7.
    emit window_.Tools().pictureClicked(7);
    EXPECT_TRUE(ops.isVisible());
    EXPECT_EQ(ops.windowTitle(), "Email Current Page");
}

TEST_F(FWebTest, CreateGiftletFileOpensTheGiftletWindow) {
    Trigger("mMakePack");
    FOps& ops = window_.Ops();
    EXPECT_TRUE(ops.isVisible());
    EXPECT_EQ(ops.windowTitle(), "Make Giftlet File");
    EXPECT_TRUE(FileExists(state_.WorkFolder + "/wgcard.html"));
}

TEST_F(FWebTest, PictureEditorCommandAndPictureFiveOpenTheEditorWithoutWorkingFiles) {
    // The same checks run for both ways of opening the editor, each traced by its own name.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Tools > Picture Editor",
         [this] {
             Trigger("mPicEditor");
         }},
        {"toolbar picture 5",
         [this] {
             QTest::mouseClick(window_.Tools().ImTool(5), Qt::LeftButton);
         }},
    };
    const QStringList workingFiles = {state_.ProgramFolder + "/vxtemp.bmp",
                                      state_.ProgramFolder + "/vxtemp.jpg"};
    for (const auto& [way, open] : ways) {
        SCOPED_TRACE(way);
        // Shown before each opening, so the check below sees the editor hide the tool window.
        window_.ToolWindow().ShowPageProperties();
        for (const QString& file : workingFiles)
            WriteTextFile(file, "left from before");
        open();
        FPic& editor = window_.PictureEditor();
        EXPECT_TRUE(editor.isVisible());
        EXPECT_TRUE(editor.isMaximized());
        EXPECT_EQ(editor.windowTitle(), "Pageloft Picture Editor");
        EXPECT_FALSE(window_.ToolWindow().isVisible());
        for (const QString& file : workingFiles)
            EXPECT_FALSE(FileExists(file)) << file.toStdString();
        editor.close();
        EXPECT_FALSE(editor.isVisible());
        EXPECT_TRUE(window_.isVisible());
    }
}

TEST_F(FWebTest, HoverBorderMovesFromPictureToPicture) {
    // The pointer goes straight from picture 2 to picture 3, then onto the strip between the pictures.
    ToolStrip& tools = window_.Tools();
    // Picture 3 gets an enter event while picture 2 never gets a leave event, as when the pointer
    // jumps straight across.
    QEnterEvent enter2(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(tools.ImTool(2), &enter2);
    QEnterEvent enter3(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(tools.ImTool(3), &enter3);
    EXPECT_EQ(tools.HoverTool(), 3);
    EXPECT_EQ(tools.ImTool(2)->frameShape(), QFrame::NoFrame);
    // Only picture 3 has the border.
    EXPECT_NE(tools.ImTool(3)->frameShape(), QFrame::NoFrame);

    // A move on the strip itself, not on a picture, clears the hover: HoverTool gives -1 and no
    // picture keeps a border.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&tools, &move);
    EXPECT_EQ(tools.HoverTool(), -1);
    EXPECT_EQ(tools.ImTool(3)->frameShape(), QFrame::NoFrame);
}

TEST_F(FWebTest, WorkWindowRaisesAndLowers) {
    WorkWindow& work = window_.Work();
    // The raised position, to compare after lowering and raising again.
    const int raisedTop = work.y();
    // One click on LabUp lowers the window and clears WorkWindowUp; a second click puts it back at
    // the same height.
    QTest::mouseClick(work.LabUp(), Qt::LeftButton);
    EXPECT_FALSE(state_.WorkWindowUp);
    EXPECT_GT(work.y(), raisedTop);
    EXPECT_FALSE(work.ShowsRaised());
    QTest::mouseClick(work.LabUp(), Qt::LeftButton);
    EXPECT_TRUE(state_.WorkWindowUp);
    EXPECT_EQ(work.y(), raisedTop);
}

TEST_F(FWebTest, QuitAnsweredCancelKeepsEverything) {
    // The new page leaves something unsaved, so closing asks message 187 and Cancel makes close()
    // return false.
    Trigger("mNewPage");
    QSignalSpy quit(&window_, &FWeb::quitConfirmed);
    dialogs_.Answer(MessageAnswer::Cancel);
    EXPECT_FALSE(window_.close());
    EXPECT_TRUE(window_.isVisible());
    EXPECT_TRUE(FolderExists(state_.WorkFolder));
    EXPECT_EQ(quit.size(), 0);
    EXPECT_EQ(dialogs_.asked().at(0).text, QString::fromUtf8(NumberedText(187)));
}

TEST_F(FWebTest, QuitAnsweredNoRemovesWorkFolderAndSavesSettings) {
    // No quits without saving: the work folder goes, quitConfirmed fires once and the settings are
    // written.
    QSignalSpy quit(&window_, &FWeb::quitConfirmed);
    dialogs_.Answer(MessageAnswer::No);
    EXPECT_TRUE(window_.close());
    EXPECT_FALSE(FolderExists(state_.WorkFolder));
    EXPECT_EQ(quit.size(), 1);
    EXPECT_FALSE(store_.read(SettingsStore::kSettings, "Winset", "").isEmpty());
    EXPECT_EQ(store_.read(SettingsStore::kCustColors, "15", ""), "0");
}

TEST_F(FWebTest, ThePagePropertiesFaceChoiceIsKeptAtQuit) {
    QComboBox* face = window_.ToolWindow().Properties().BoxFace();
    face->setCurrentIndex(3);
    // The activated signal is what stores the choice: setting the index alone is not enough.
    emit face->activated(3);
    dialogs_.Answer(MessageAnswer::No);
    EXPECT_TRUE(window_.close());
    // Index 3 is kept as the text "3".
    EXPECT_EQ(store_.read(SettingsStore::kSettings, "BFaceDex", ""), "3");
}

TEST_F(FWebTest, ThePagePropertiesFaceBoxStartsFromTheKeptChoice) {
    // Index 2 is written, then the settings are loaded and the window shown again, as at a start.
    store_.write(SettingsStore::kSettings, "BFaceDex", "2");
    LoadSettings(store_, state_);
    window_.ShowAtStart(state_.MainWindow);
    EXPECT_EQ(window_.ToolWindow().Properties().BoxFace()->currentText(), "Times New Roman");
    // The font controls' face box starts from the same choice.
    EXPECT_EQ(window_.Fonts().BoxFace()->currentText(), "Times New Roman");
}

TEST_F(FWebTest, QuitAnsweredYesSavesTheProjectFirst) {
    Trigger("mNewPage");
    QSignalSpy quit(&window_, &FWeb::quitConfirmed);
    // Yes to saving, then the project name for the Save Project prompt that follows.
    dialogs_.Answer(MessageAnswer::Yes);
    dialogs_.Answer(QString("Birthday"));
    EXPECT_TRUE(window_.close());
    // The second question is the Save Project prompt.
    EXPECT_EQ(dialogs_.asked().at(1).title, "Save Project");
    EXPECT_TRUE(FileExists(state_.ProgramFolder + "/saved/Birthday/wgcard.html"));
    EXPECT_FALSE(FolderExists(state_.WorkFolder));
    EXPECT_EQ(quit.size(), 1);
}

// Yes to saving the unsaved project, and the project does not get saved: the program stays open with the
// project as it was.
TEST_F(FWebTest, QuitStopsWhenTheProjectIsNotSaved) {
    // Each case holds the answers given after the Yes, as prompt texts or message answers in the
    // order asked.
    struct Case {
        const char* name;
        std::vector<std::variant<MessageAnswer, QString>> answers; // after the Yes
    };
    // An existing Birthday folder makes that name ask whether to replace it.
    EnsureFolder(state_.ProgramFolder + "/saved/Birthday");
    // A file named Gift sits where the project folder would go, so saving under that name fails.
    WriteTextFile(state_.ProgramFolder + "/saved/Gift", "a file where the project would go");
    Trigger("mNewPage");
    // The page is saved, then Page2.html is written directly, so the checks below see whether the
    // failed save touched the work folder.
    Trigger("mSavePage");
    WriteTextFile(state_.WorkFolder + "/Page2.html", "page 2");
    QSignalSpy quit(&window_, &FWeb::quitConfirmed);
    for (const Case& c : {Case{"name prompt cancelled", {QString()}},
                          Case{"replacing cancelled", {QString("Birthday"), MessageAnswer::Cancel}},
                          Case{"copy failed", {QString("Gift"), MessageAnswer::Ok, MessageAnswer::Ok}}}) {
        SCOPED_TRACE(c.name);
        dialogs_.Answer(MessageAnswer::Yes);
        // std::visit passes each answer to the Answer overload for its type.
        for (const auto& answer : c.answers)
            std::visit([this](const auto& a) { dialogs_.Answer(a); }, answer);

        EXPECT_FALSE(window_.close());

        // Every answer used means each question of the case was asked.
        EXPECT_TRUE(dialogs_.scriptUsedUp());
        EXPECT_TRUE(window_.isVisible());
        EXPECT_EQ(quit.size(), 0);
        // The asterisk stays: the project is still unsaved.
        EXPECT_EQ(window_.windowTitle(), "Pageloft Studio - *Project1");
        EXPECT_EQ(ListFiles(state_.WorkFolder, {}), (QStringList{"Page2.html", "wgcard.html"}));
        EXPECT_EQ(ReadWholeFile(state_.WorkFolder + "/Page2.html").text, "page 2");
    }
    // Replacing was cancelled, so the existing Birthday folder is left empty.
    EXPECT_TRUE(ListFiles(state_.ProgramFolder + "/saved/Birthday", {}).isEmpty());
}

// The page of a saved project cannot be written (full disk): the user is told and the program stays open.
TEST_F(FWebTest, QuitStopsWhenThePageIsNotWritten) {
    // A page of about 100000 bytes, far over the 4096 byte limit used below.
    const QString trip = OpenTripChangedOnDisk("<HTML><BODY>" + QByteArray(100000, 't') + "</BODY></HTML>");
    ASSERT_EQ(state_.ProjectName, "Trip");
    // A title change marks the page edited, so quitting asks whether to save it.
    window_.jWB().SetTitle("Edited");
    QSignalSpy quit(&window_, &FWeb::quitConfirmed);

    dialogs_.Answer(MessageAnswer::Yes);
    bool closed = true;
    {
        const FileSizeLimit diskFull(4096);
        closed = window_.close();
    }

    EXPECT_FALSE(closed);
    EXPECT_EQ(quit.size(), 0);
    EXPECT_TRUE(dialogs_.asked().back().text.startsWith("The page could not be written to " + trip));
    // The failed write left the disk copy as it was.
    EXPECT_EQ(ReadWholeFile(trip + "/wgcard.html").text, "changed on disk");
    EXPECT_TRUE(FolderExists(state_.WorkFolder));
}

TEST_F(FWebTest, GiftletWindowWaitsForThePageToBeWritten) {
    WriteTextFile(state_.WorkFolder + "/wgcard.html",
                  "<HTML><BODY>" + QByteArray(100000, 'g') + "</BODY></HTML>");
    window_.Workspace().LoadPage(state_.WorkFolder + "/wgcard.html");
    // Changed after loading, so the file shows whether anything was written over it.
    WriteTextFile(state_.WorkFolder + "/wgcard.html", "older page");
    {
        const FileSizeLimit diskFull(4096);
        // The giftlet command writes the page first; with the write failing the window must stay
        // closed.
        Trigger("mMakePack");
    }
    EXPECT_FALSE(window_.Ops().isVisible());
    EXPECT_TRUE(dialogs_.asked().back().text.startsWith("The page could not be written to "));
    EXPECT_EQ(ReadWholeFile(state_.WorkFolder + "/wgcard.html").text, "older page");
}

TEST_F(FWebTest, OpenHtmlFileShowsTheNewPageInThePageBox) {
    const QString letter = dir_.filePath("letter.html");
    WriteTextFile(letter, "<HTML><BODY>letter</BODY></HTML>");
    // The path answers the file dialog of Open HTML File.
    dialogs_.Answer(letter);
    Trigger("mOpenFile");
    EXPECT_EQ(state_.CurrentPageNumber, 2);
    EXPECT_EQ(window_.Fonts().BoxPage()->currentText(), "2");
    // The opened file becomes page 2 as Page2.html, and page 1 stays.
    EXPECT_TRUE(ReadWholeFile(state_.WorkFolder + "/Page2.html").text.contains("<BODY>letter</BODY>"));
    EXPECT_TRUE(FileExists(state_.WorkFolder + "/wgcard.html"));
}

TEST_F(FWebTest, NewProjectInASavedProjectKeepsTheEditsOfItsPage) {
    // The page file now says "changed on disk", while the editor holds "trip".
    const QString trip = OpenTripChangedOnDisk("<HTML><BODY>trip</BODY></HTML>");
    ASSERT_EQ(state_.ProjectName, "Trip");

    Trigger("mNewProject");
    // The page is written into the saved project, so nothing is lost and nothing asked.
    EXPECT_TRUE(dialogs_.asked().empty()) << "the page is written into its project: nothing to discard";

    EXPECT_EQ(window_.windowTitle(), "Pageloft Studio - Project1");
    const QByteArray page = ReadWholeFile(trip + "/wgcard.html").text;
    EXPECT_TRUE(page.contains(">trip</BODY>"))
        << "the page in the editor went into the project: " << page.toStdString();
}

// Every window the toolbar names exists now: no picture is greyed.
TEST_F(FWebTest, EveryToolbarPictureIsOffered) {
    // Every index from 0 to kPictures - 1.
    for (int picture = 0; picture < ToolStrip::kPictures; ++picture)
        EXPECT_TRUE(window_.Tools().ImTool(picture)->isEnabled()) << picture;
}

TEST_F(FWebTest, IconEditorOpensFromItsMenuItemAndToolbarPictureWithABlankIcon) {
    fIconMaker& editor = window_.IconEditor();
    EXPECT_TRUE(window_.Menus().Item("mOpenIcoEd")->isEnabled());
    Trigger("mOpenIcoEd");
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.windowTitle(), "Icon Editor");
    // Picks the first colour, then paints a pixel of the big picture, so the icon is no longer
    // blank.
    QTest::mouseClick(editor.findChild<QWidget*>("PCols_0"), Qt::LeftButton);
    QTest::mouseClick(editor.findChild<QWidget*>("PicBig"), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_NE(editor.Maker().Planes(), IconPlanes::Blank());
    editor.hide();

    // Toolbar picture 6 opens the editor again, this time with a blank icon.
    QTest::mouseClick(window_.Tools().ImTool(6), Qt::LeftButton);

    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.Maker().Planes(), IconPlanes::Blank());
}

TEST_F(FWebTest, QuittingRemovesLinksButNotWhatTheyPointTo) {
    EnsureFolder(dir_.filePath("photos"));
    WriteTextFile(dir_.filePath("photos/rose.gif"), "rose");
    // A symbolic link in the work folder to a folder outside it.
    ASSERT_TRUE(QFile::link(dir_.filePath("photos"), state_.WorkFolder + "/photos"));
    dialogs_.Answer(MessageAnswer::No);
    EXPECT_TRUE(window_.close());
    EXPECT_FALSE(QFileInfo::exists(state_.WorkFolder));
    // Deleting the work folder removed the link but not the file it reaches.
    EXPECT_EQ(ReadWholeFile(dir_.filePath("photos/rose.gif")).text, "rose");
}

TEST_F(FWebTest, RecoveryCopiesAreMadeEveryThirtySecondsAndGoAtACleanQuit) {
    // 30000 ms is thirty seconds.
    EXPECT_EQ(window_.RecoveryTimer().interval(), 30000);
    EXPECT_TRUE(window_.RecoveryTimer().isActive());
    // A recovery copy as the timer would write it; a clean quit must remove the whole recovery
    // folder.
    WriteTextFile(state_.ProgramFolder + "/recovery/Project1/wgcard.html", "<HTML><BODY>typed</BODY></HTML>");
    dialogs_.Answer(MessageAnswer::No);
    EXPECT_TRUE(window_.close());
    EXPECT_FALSE(QFileInfo::exists(state_.ProgramFolder + "/recovery"));
}

TEST_F(FWebTest, QuittingSavedProjectAsksOnlyAboutThePage) {
    const QString saved = dir_.filePath("program/saved/Trip");
    EnsureFolder(saved);
    WriteTextFile(saved + "/wgcard.html", "<HTML><BODY>trip</BODY></HTML>");
    // The state is set directly as though Trip had been opened, and its page loaded.
    state_.ProjectFolder = saved;
    state_.ProjectName = "Trip";
    state_.CurrentPageFile = saved + "/wgcard.html";
    window_.Workspace().LoadPage(state_.CurrentPageFile);
    window_.jWB().SetTitle("Edited");
    // The editor's page says "trip"; the disk now says something else.
    WriteTextFile(saved + "/wgcard.html", "changed on disk");

    dialogs_.Answer(MessageAnswer::Yes);
    EXPECT_TRUE(window_.close());
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    // A saved project asks only about its page, never about saving the project.
    EXPECT_EQ(dialogs_.asked()[0].text, "Save changes to this page?");
    const QByteArray page = ReadWholeFile(saved + "/wgcard.html").text;
    // Yes wrote the editor's page over the disk's text.
    EXPECT_TRUE(page.startsWith("<HTML>") && page.contains(">trip</BODY>")) << page.toStdString();
    EXPECT_FALSE(FolderExists(state_.WorkFolder));
}

// A card as a person makes it: a photo sized in the picture panel, the page's colour, title and background
// picture, a line added in the page source, and the page saved.
TEST_F(FWebTest, APictureCardMadeWithTheToolWindowIsSavedAsMade) {
    WBUC& page = window_.jWB();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Binding().Ready(); }, 15000));
    EnsureFolder(dir_.filePath("photos"));
    const QString photo = dir_.filePath("photos/My Photo.jpg");
    WritePictureFile(photo, JpegBytes(PositionPicture(64, 48)));
    const QString sea = dir_.filePath("photos/sea view.jpg");
    WritePictureFile(sea, JpegBytes(FilledPicture(32, 32, Qt::blue)));
    FTools& tools = window_.ToolWindow();

    // Answers the file dialog of Work Window button 4, which inserts a picture.
    dialogs_.Answer(photo);
    ASSERT_TRUE(window_.Work().bSel(4)->isEnabled());
    window_.Work().bSel(4)->click();
    ASSERT_TRUE(tools.isVisible());
    // The width box starts at the photo's own 64 pixels; 128 × 96 doubles both sides.
    EXPECT_EQ(tools.Picture().TSpec(0)->text(), "64");
    tools.Picture().TSpec(0)->setText("128");
    tools.Picture().TSpec(1)->setText("96");
    tools.Picture().bOKPic(0)->click();

    window_.Work().bProps()->click();
    PagePropertiesPanel& properties = tools.Properties();
    // In 0x00BBGGRR order 0x00CCEEFF is red FF, green EE, blue CC: saved as "#FFEECC".
    dialogs_.Answer(qint32(0x00CCEEFF)); // a light yellow, 0x00BBGGRR
    properties.BoxColor(1)->click();
    properties.TTitle()->setText("For Ann");
    properties.bTitle()->click();
    // Answers the file dialog for the background picture.
    dialogs_.Answer(sea);
    properties.bBackPic(0)->click();
    properties.bOKProps()->click();

    ASSERT_TRUE(window_.Menus().Item("mViewSource")->isEnabled());
    Trigger("mViewSource");
    PageSourcePanel& source = tools.Source();
    QString html = source.T1()->toPlainText();
    ASSERT_TRUE(html.contains("</BODY>")) << html.toStdString();
    // The added line carries an en dash, an accented letter and an emoji, so the UTF-8 round trip
    // through the source panel is checked too.
    source.T1()->setPlainText(html.replace("</BODY>", "<FONT>Love, Bea – café 😀</FONT></BODY>"));
    // Made before button 1 applies the edited source and reloads the page; button 0 then closes
    // the panel.
    QSignalSpy complete(&page, &WBUC::DocComplete);
    source.bCloseText(1)->click();
    ASSERT_TRUE(complete.wait(15000));
    source.bCloseText(0)->click();
    Trigger("mSavePage");

    const QString saved = QString::fromUtf8(ReadWholeFile(state_.WorkFolder + "/wgcard.html").text);
    EXPECT_TRUE(saved.contains("<TITLE>For Ann</TITLE>")) << saved.toStdString();
    EXPECT_TRUE(saved.contains(R"(BGCOLOR="#FFEECC")")) << saved.toStdString();
    // Spaces in file names become underscores: "sea view.jpg" is saved as "sea_view.jpg" and "My
    // Photo.jpg" as "My_Photo.jpg".
    EXPECT_TRUE(saved.contains(R"(BACKGROUND="sea_view.jpg")")) << saved.toStdString();
    EXPECT_TRUE(saved.contains(R"(<IMG SRC="My_Photo.jpg" WIDTH="128" HEIGHT="96">)")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("<FONT>Love, Bea – café 😀</FONT></BODY>")) << saved.toStdString();
    // Both pictures are copied into the work folder, and nothing else is there.
    EXPECT_EQ(ListFiles(state_.WorkFolder, ""), QStringList({"My_Photo.jpg", "sea_view.jpg", "wgcard.html"}));
    // The copy has the same bytes as the source photo.
    EXPECT_EQ(ReadWholeFile(state_.WorkFolder + "/My_Photo.jpg").text, ReadWholeFile(photo).text);
}

// Where an element stands in the view, as "x,y,width,height"; empty until the view has it.
QRect ViewRect(WBUC& page, const QString& selector) {
    // An invalid rectangle is returned if no element matches within 15 seconds.
    QRect rect;
    (void)QTest::qWaitFor(
        [&] {
            // The script runs in the application world, apart from the page's own scripts; the
            // selector sits inside single quotes, so it must not contain one.
            page.View().page()->runJavaScript(
                "(function(){var e=document.querySelector('" + selector +
                    "'); if(!e) return ''; var r=e.getBoundingClientRect();"
                    "return [r.left,r.top,r.width,r.height].map(Math.round).join(',');})()",
                QWebEngineScript::ApplicationWorld, [&](const QVariant& value) {
                    // The script returns "left,top,width,height" rounded, or an empty string: only
                    // four parts set the rectangle.
                    const QStringList parts = value.toString().split(',');
                    if (parts.size() == 4)
                        rect = QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
                });
            // The short wait lets the asynchronous callback run before the rectangle is checked.
            QTest::qWait(50);
            return rect.isValid();
        },
        15000);
    return rect;
}

TEST_F(FWebTest, ACardWithATableMadeByMouseAndKeyboardIsSavedAsMade) {
    const QString path = state_.WorkFolder + "/wgcard.html";
    ASSERT_TRUE(ShowPage(path, R"(<HTML><BODY style="margin:0"><FONT>Dear Ann</FONT></BODY></HTML>)"));
    WBUC& page = window_.jWB();
    QWidget* input = page.View().focusProxy();
    QWidget* caret = window_.findChild<QWidget*>("FrCaret");
    // No click yet: no caret mark.
    EXPECT_FALSE(caret->isVisible()) << "no caret mark where typing does nothing";

    QSignalSpy clicks(&page, &WBUC::Click);
    // (2, 8) is at the start of "Dear Ann", so the Z typed next goes before it, giving "zDear".
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(2, 8));
    ASSERT_TRUE(clicks.wait(15000));
    EXPECT_TRUE(caret->isVisible());
    QSignalSpy keys(&page, &WBUC::KeyPress);
    QTest::keyClick(input, Qt::Key_Z);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.size() == 1; }, 15000));

    // "Ann" selected in the view, as a person drags over it.
    const QString text = QString::fromStdString(page.WBDocument()->body()->children().at(0)->innerHtml());
    const int ann = int(text.indexOf("Ann"));
    ASSERT_GE(ann, 0) << text.toStdString();
    page.View().Select({{0, 1, 0, 0}, ann}, {{0, 1, 0, 0}, ann + 3});
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.SelText() == "Ann"; }, 15000));
    FontControls& fonts = window_.Fonts();
    // Face index 3 is Comic Sans MS; size index 4 gives SIZE="5".
    fonts.BoxFace()->setCurrentIndex(3);
    emit fonts.BoxFace()->activated(3);
    fonts.BoxSize()->setCurrentIndex(4);
    emit fonts.BoxSize()->activated(4);
    // 0x000000FF is red in 0x00BBGGRR order, saved as "#FF0000".
    dialogs_.Answer(qint32(0x000000FF)); // red, 0x00BBGGRR
    fonts.BoxColor(0)->click();
    fonts.bBold()->click();

    FTools& tools = window_.ToolWindow();
    // Button 5 opens the table panel in its create mode.
    window_.Work().bSel(5)->click();
    ASSERT_TRUE(tools.isVisible());
    TablePanel& table = tools.Table();
    EXPECT_EQ(table.title(), "  Create new table  ");
    // 300 wide and 120 high.
    table.TTable(0)->setText("300");
    table.TTable(1)->setText("120");
    table.bOKTable(0)->click();
    EXPECT_FALSE(tools.isVisible());

    // Waits until the view shows the new table and gives its cell's place.
    const QRect cell = ViewRect(page, "td");
    ASSERT_TRUE(cell.isValid()) << "the view shows the new table";
    clicks.clear();
    // (6, 8) inside the cell's top left corner lands on the cell's text block.
    QTest::mouseClick(input, Qt::LeftButton, {}, cell.topLeft() + QPoint(6, 8));
    ASSERT_TRUE(clicks.wait(15000));
    EXPECT_EQ(clicks.at(0).at(0).toString(), "FONT") << "the cell's text block";
    keys.clear();
    for (Qt::Key key : {Qt::Key_L, Qt::Key_O, Qt::Key_V, Qt::Key_E})
        QTest::keyClick(input, key);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.size() == 4; }, 15000));

    EnsureFolder(dir_.filePath("photos"));
    const QString rose = dir_.filePath("photos/rose.png");
    ASSERT_TRUE(FilledPicture(16, 12, Qt::red).save(rose, "PNG"));
    // Answers the picture file dialog: the picture goes in at the caret, inside the cell.
    dialogs_.Answer(rose);
    window_.Work().bSel(4)->click();

    // A double-click on the cell's free space selects its table.
    QSignalSpy doubleClicks(&page, &WBUC::DoubleClick);
    // Sent to the window handle, so the point is mapped from view into window coordinates; 4
    // pixels in from the cell's bottom right lies past the text and picture.
    QTest::mouseDClick(window_.windowHandle(), Qt::LeftButton, {},
                       page.View().mapTo(&window_, cell.bottomRight() - QPoint(4, 4)));
    ASSERT_TRUE(doubleClicks.wait(15000));
    EXPECT_EQ(doubleClicks.at(0).at(0).toString(), "TABLE");
    emit window_.Menus().Menu("mEdit")->aboutToShow();
    // Emitted again above, so the item's enabled state reflects the selected table.
    ASSERT_TRUE(window_.Menus().Item("mTableProps1")->isEnabled());
    Trigger("mTableProps1");
    ASSERT_TRUE(tools.isVisible());
    EXPECT_EQ(table.title(), "  Edit table properties  ");
    // The panel now edits the selected table: its height is read back as 120.
    EXPECT_EQ(table.TTable(1)->text(), "120");
    table.TTable(0)->setText("360");
    table.OpHTD(1)->setChecked(true);
    table.bOKTable(0)->click();
    Trigger("mSavePage");

    const QString saved = QString::fromUtf8(ReadWholeFile(path).text);
    EXPECT_TRUE(saved.contains(R"(<FONT>zDear <FONT FACE="Comic Sans MS" SIZE="5" COLOR="#FF0000"><B>Ann</B>)"
                               R"(</FONT></FONT><TABLE )"))
        << saved.toStdString();
    EXPECT_TRUE(saved.contains(R"(<TABLE ALIGN="Left" WIDTH="360" HEIGHT="120" BORDER="1")"))
        << saved.toStdString();
    // The pattern allows a non-breaking space on either side of the typed word.
    EXPECT_TRUE(saved.contains(
        QRegularExpression(R"(<TD ALIGN="Center" VALIGN="Top"><FONT [^>]*>(&nbsp;)?love)"
                           R"((&nbsp;)?</FONT><IMG SRC="rose.png" WIDTH="16" HEIGHT="12"></TD>)")))
        << saved.toStdString();
    EXPECT_TRUE(FileExists(state_.WorkFolder + "/rose.png"));
    const QRect shown = ViewRect(page, "table");
    // A width of 360 shows the view was given the changed table.
    EXPECT_EQ(shown.width(), 360) << "the view shows the changed table";
}

TEST_F(FWebTest, TheCaretMarkStandsWhereTheNextCharacterGoes) {
    const QString path = state_.WorkFolder + "/wgcard.html";
    // SIZE 7 and SIZE 1 text on one line, so the caret mark's height shows which one it is in.
    WriteTextFile(path,
                  R"(<HTML><BODY style="margin:0"><FONT SIZE="7">Big</FONT> <FONT SIZE="1">small</FONT>)"
                  R"(</BODY></HTML>)");
    WBUC& page = window_.jWB();
    QSignalSpy complete(&page, &WBUC::DocComplete);
    window_.Workspace().LoadPage(path);
    ASSERT_TRUE(complete.wait(15000));
    QWidget* caret = window_.findChild<QWidget*>("FrCaret");
    QWidget* input = page.View().focusProxy();
    QSignalSpy clicks(&page, &WBUC::Click);
    // (4, 20) lies in the big text.
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(4, 20));
    ASSERT_TRUE(clicks.wait(15000));
    ASSERT_TRUE(caret->isVisible());
    const int bigLine = caret->height();
    // More than 30 pixels for the SIZE 7 line.
    EXPECT_GT(bigLine, 30) << "as high as the big text's line";

    const QRect small = ViewRect(page, "font:last-of-type");
    ASSERT_TRUE(small.isValid());
    clicks.clear();
    // At the left edge and half the height of the small text: the caret goes before "small".
    QTest::mouseClick(input, Qt::LeftButton, {}, small.topLeft() + QPoint(1, small.height() / 2));
    ASSERT_TRUE(clicks.wait(15000));
    EXPECT_LT(caret->height(), bigLine) << "as high as the small text's line";

    // Typing goes after pasted text, and so does the mark.
    QGuiApplication::clipboard()->setText("WWWWWWWW");
    const int before = caret->x();
    // The mark is checked only after CaretMoved reports the paste's new caret.
    QSignalSpy moved(&page, &WBUC::CaretMoved);
    emit window_.Menus().Menu("mEdit")->aboutToShow();
    ASSERT_TRUE(window_.Menus().Item("mPaste_2")->isEnabled());
    // mPaste_2 pastes the clipboard text.
    Trigger("mPaste_2");
    ASSERT_TRUE(moved.wait(15000));
    // Eight W characters move the mark more than 20 pixels to the right.
    EXPECT_GT(caret->x(), before + 20) << "the mark stands after the pasted text";
    QSignalSpy keys(&page, &WBUC::KeyPress);
    QTest::keyClick(input, Qt::Key_Q);
    ASSERT_TRUE(keys.wait(15000));
    // The q comes after the pasted text and before "small".
    EXPECT_TRUE(page.Source().contains("WWWWWWWWqsmall")) << page.Source().toStdString();

    // A page switch leaves no text range: no mark where typing would do nothing.
    complete.clear();
    // Reloading the page leaves no text range, so the mark hides.
    window_.Workspace().LoadPage(path);
    ASSERT_TRUE(complete.wait(15000));
    EXPECT_FALSE(caret->isVisible());
}

TEST_F(FWebTest, AtItsSmallestNothingInTheWindowOverlaps) {
    // Shown normal so that resizing takes effect.
    window_.showNormal();
    // Asked for 200 × 150, the window keeps a width above 200.
    window_.resize(200, 150);
    QTest::qWait(100);
    const QSize smallest = window_.size();
    EXPECT_GT(smallest.width(), 200);
    const QWidget* client = window_.centralWidget();
    // All three rectangles are in the central widget's coordinates, so they can be compared.
    const QRect toolbar(window_.Tools().mapTo(client, QPoint()), window_.Tools().size());
    const QRect fonts(window_.Fonts().mapTo(client, QPoint()), window_.Fonts().size());
    const QRect work(window_.Work().mapTo(client, QPoint()), window_.Work().size());
    EXPECT_FALSE(toolbar.intersects(fonts)) << "font boxes clear of the toolbar pictures";
    EXPECT_TRUE(client->rect().contains(fonts));
    EXPECT_TRUE(client->rect().contains(work)) << "the Work Window inside the window";
    EXPECT_FALSE(work.intersects(fonts));
}

// Name for the test, tag the page's script reports, and the label text expected for it.
struct HoverCase {
    const char* name;
    const char* tag;
    const char* shown;
};

class HoverLabelTest : public FWebTest, public testing::WithParamInterface<HoverCase> {};

TEST_P(HoverLabelTest, TheHoverLabelNamesTheElementKind) {
    const HoverCase& c = GetParam();
    const QString path = state_.WorkFolder + "/wgcard.html";
    ASSERT_TRUE(ShowPage(path, R"(<HTML><BODY><A HREF="http://example.org/ß">Link</A></BODY></HTML>)"));
    // Set beforehand so that an empty expected text shows the label was cleared.
    window_.Work().LabHover()->setText("before");
    // As the page's script reports the pointer over the body's first element, the link.
    window_.jWB().View().Bridge().hover(c.tag, {0, 1, 0});
    EXPECT_EQ(window_.Work().LabHover()->text(), QString::fromUtf8(c.shown));
}

// Each case's name becomes its test name; lower-case "b" and upper-case tags are both listed.
INSTANTIATE_TEST_SUITE_P(
    Shell, HoverLabelTest,
    testing::Values(HoverCase{"Font", "FONT", "Text Block"}, HoverCase{"Bold", "b", "Text Block"},
                    HoverCase{"Strong", "STRONG", "Text Block"}, HoverCase{"Picture", "IMG", "Picture"},
                    HoverCase{"Cell", "TD", "Table"}, HoverCase{"Row", "TR", "Table"},
                    HoverCase{"Table", "TABLE", "Table"}, HoverCase{"Page", "BODY", "Page"},
                    HoverCase{"LinkShowsItsAddress", "A", "http://example.org/ß"},
                    HoverCase{"AnythingElseNothing", "P", ""}),
    [](const auto& info) { return info.param.name; });

// Nothing clicked: the label names the address of the link under the pointer, whichever it is.
TEST_F(FWebTest, TheHoverLabelShowsTheAddressOfTheLinkUnderThePointer) {
    const QString path = state_.WorkFolder + "/wgcard.html";
    ASSERT_TRUE(ShowPage(path, R"(<HTML><BODY><A HREF="http://example.org/one">First link</A><BR><BR>)"
                               R"(<A HREF="https://example.org/zwei/ß">Second link</A></BODY></HTML>)"));
    WBUC& page = window_.jWB();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Binding().Ready(); }, 15000));
    QLabel* label = window_.Work().LabHover();
    // Gets the link's box from the page, then moves the mouse to its centre mapped into window
    // coordinates.
    const auto pointAtLink = [&](int index) {
        // (-1, -1) until the script's answer arrives.
        QPoint centre(-1, -1);
        page.View().page()->runJavaScript(
            QString("JSON.stringify(document.links[%1].getBoundingClientRect())").arg(index),
            QWebEngineScript::ApplicationWorld, [&](const QVariant& json) {
                const QJsonObject r = QJsonDocument::fromJson(json.toString().toUtf8()).object();
                centre = QPoint(int(r["left"].toDouble() + r["width"].toDouble() / 2),
                                int(r["top"].toDouble() + r["height"].toDouble() / 2));
            });
        EXPECT_TRUE(QTest::qWaitFor([&] { return centre.x() >= 0; }, 15000));
        QTest::mouseMove(window_.windowHandle(), page.View().mapTo(&window_, centre));
    };
    pointAtLink(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return label->text() == "http://example.org/one"; }, 15000))
        << label->text().toStdString();
    pointAtLink(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return label->text() == "https://example.org/zwei/ß"; }, 15000))
        << label->text().toStdString();
}

// Double-click selects an element, single click places the caret; the move frame, button 6 and the
// align submenu follow that.
TEST_F(FWebTest, MovesAlignAndTheMoveFrameFollowWhatIsSelected) {
    const QString path = state_.WorkFolder + "/wgcard.html";
    ASSERT_TRUE(ShowPage(path,
                         R"(<HTML><BODY style="margin:0"><IMG WIDTH="40" HEIGHT="30" SRC="none.png"><BR>)"
                         R"(<FONT SIZE="5">Only</FONT><TABLE WIDTH="200" HEIGHT="80" BORDER="1"><TR><TD>)"
                         R"(</TD></TR></TABLE></BODY></HTML>)"));
    WBUC& page = window_.jWB();
    // FrSel is the move frame of the Work Window.
    QWidget* frSel = window_.Work().findChild<QWidget*>("FrSel");
    // Returns the tag reported for the double-click, or an empty string if none arrives in 15
    // seconds.
    auto doubleClick = [&](const char* selector) {
        const QRect at = ViewRect(page, selector);
        QSignalSpy doubles(&page, &WBUC::DoubleClick);
        QTest::mouseDClick(window_.windowHandle(), Qt::LeftButton, {},
                           page.View().mapTo(&window_, at.center()));
        return doubles.wait(15000) ? doubles.at(0).at(0).toString() : QString();
    };
    auto click = [&](const char* selector) {
        const QRect at = ViewRect(page, selector);
        QSignalSpy clicks(&page, &WBUC::Click);
        QTest::mouseClick(page.View().focusProxy(), Qt::LeftButton, {}, at.center());
        return clicks.wait(15000);
    };

    ASSERT_EQ(doubleClick("font"), "FONT");
    EXPECT_TRUE(frSel->isEnabled()) << "a text block can move";
    // With the text block selected, button 6 asks message 111 and changes nothing: the only
    // question of this test.
    window_.Work().bSel(6)->click();
    ASSERT_EQ(doubleClick("td"), "TABLE");
    EXPECT_FALSE(frSel->isEnabled()) << "a table cannot";
    // With the table selected, button 6 is disabled as well as the frame.
    EXPECT_FALSE(window_.Work().bSel(6)->isEnabled());
    EXPECT_EQ(dialogs_.askedTexts(), QStringList({QString::fromUtf8(NumberedText(111))}))
        << "nothing to swap the text block with";
    ASSERT_EQ(doubleClick("img"), "IMG");
    EXPECT_TRUE(frSel->isEnabled()) << "a picture can move";
    window_.Work().bSel(6)->click();
    // With the picture selected, button 6 moves it to after the text block.
    EXPECT_TRUE(page.Source().contains(R"(Only</FONT><IMG WIDTH="40" HEIGHT="30" SRC="none.png">)"))
        << "the picture swapped places with the text block: " << page.Source().toStdString();

    // Kept to show the align command changes nothing for a text block.
    const QByteArray before = page.Source();
    ASSERT_TRUE(click("font"));
    emit window_.Menus().Menu("mEdit")->aboutToShow();
    EXPECT_FALSE(window_.Menus().Menu("mAlignPic1")->menuAction()->isEnabled());
    // Triggered even though its submenu is disabled: the source must stay as it was.
    Trigger("mAlign_1");
    EXPECT_EQ(page.Source(), before) << "a text block is not aligned";
    ASSERT_TRUE(click("img"));
    emit window_.Menus().Menu("mEdit")->aboutToShow();
    EXPECT_TRUE(window_.Menus().Menu("mAlignPic1")->menuAction()->isEnabled());
    Trigger("mAlign_1");
    // The picture gains ALIGN="right".
    EXPECT_TRUE(page.Source().contains(R"(<IMG WIDTH="40" HEIGHT="30" SRC="none.png" ALIGN="right">)"))
        << page.Source().toStdString();
}

// A right-click on a picture that was never clicked sizes that picture, as a click on it first would.
TEST_F(FWebTest, PictureSizeFromTheRightClickOnAPicture) {
    const QString path = state_.WorkFolder + "/wgcard.html";
    ASSERT_TRUE(ShowPage(path, R"(<HTML><BODY style="margin:0"><FONT>Dear Ann</FONT>)"
                               R"(<IMG WIDTH="40" HEIGHT="30" SRC="none.png"></BODY></HTML>)"));
    WBUC& page = window_.jWB();
    QSignalSpy rightClicks(&page, &WBUC::RightClick);
    // Sent to the window handle at the picture's centre mapped into window coordinates, with no
    // left click first.
    QTest::mouseClick(window_.windowHandle(), Qt::RightButton, {},
                      page.View().mapTo(&window_, ViewRect(page, "img").center()));
    ASSERT_TRUE(rightClicks.wait(15000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_.Menus().Pop()->isVisible(); }, 15000));
    QAction* item = window_.Menus().Item("mPicSize");
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    // The popup is closed once the item has run.
    window_.Menus().Pop()->close();
    PictureSizePanel& panel = window_.ToolWindow().PictureSize();
    ASSERT_TRUE(window_.ToolWindow().isVisible());
    // The panel starts from the picture's own 40 × 30.
    EXPECT_EQ(panel.TPicSize(0)->text() + " x " + panel.TPicSize(1)->text(), "40 x 30");
    panel.TPicSize(0)->selectAll();
    // Width 80 keeps the 40:30 proportion, so the height becomes 60.
    QTest::keyClicks(panel.TPicSize(0), "80");
    panel.bOKSize(0)->click();
    EXPECT_TRUE(page.Source().contains(R"(<IMG WIDTH="80" HEIGHT="60" SRC="none.png">)"))
        << page.Source().toStdString();
}

TEST_F(FWebTest, MenuItemsAreEnabledWhenTheyCanApplyAndFormatTheSelection) {
    const QString path = state_.WorkFolder + "/wgcard.html";
    ASSERT_TRUE(
        ShowPage(path, R"(<HTML><BODY style="margin:0"><FONT SIZE="5">Dear Ann</FONT></BODY></HTML>)"));
    WBUC& page = window_.jWB();
    // An empty clipboard leaves nothing to paste.
    QGuiApplication::clipboard()->clear();
    const MainMenus& menus = window_.Menus();
    // Looks up an action by name, or takes a submenu's action when the name is a menu.
    auto enabled = [&menus](const char* name) {
        QAction* item = menus.Item(name);
        return (item ? item : menus.Menu(name)->menuAction())->isEnabled();
    };

    const QRect text = ViewRect(page, "font");
    QSignalSpy rightClicks(&page, &WBUC::RightClick);
    QTest::mouseClick(window_.windowHandle(), Qt::RightButton, {},
                      page.View().mapTo(&window_, text.center()));
    ASSERT_TRUE(rightClicks.wait(15000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menus.Pop()->isVisible(); }, 15000));
    for (const char* item : {"mCutPop", "mCopyPop", "mSelTextP", "mPasteP_0", "mPasteP_1", "mPasteP_2",
                             "mAlignPic", "mTableProps", "mPicSize"})
        EXPECT_FALSE(enabled(item)) << item << " with nothing selected and nothing to paste";
    menus.Pop()->close();
    // Once the popup is closed these stay enabled, so their shortcut keys keep working.
    for (const char* item : {"mPasteNewest", "mCut", "mCopy"})
        EXPECT_TRUE(enabled(item)) << item << ": its key stays live once the right-click menu is gone";

    // Characters 0 to 4: "Dear".
    page.View().Select({{0, 1, 0, 0}, 0}, {{0, 1, 0, 0}, 4});
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.SelText() == "Dear"; }, 15000));
    emit menus.Menu("mEdit")->aboutToShow();
    for (const char* item : {"mCut", "mCopy", "mSelText"})
        EXPECT_TRUE(enabled(item)) << item << " with text selected";
    Trigger("mCopy");
    FontControls& fonts = window_.Fonts();
    // Face index 4 is Courier New, size index 5 gives SIZE="6", and 0xFF0000 in 0x00BBGGRR order
    // is blue, saved as "#0000FF".
    fonts.BoxFace()->setCurrentIndex(4);
    fonts.BoxSize()->setCurrentIndex(5);
    fonts.SetSwatch(0, 0xFF0000); // blue, 0x00BBGGRR
    Trigger("mApplyFont");
    EXPECT_TRUE(page.Source().contains(R"(FACE="Courier New" SIZE="6" COLOR="#0000FF">Dear)"))
        << page.Source().toStdString();

    // Characters 5 to 8: "Ann".
    page.View().Select({{0, 1, 0, 0}, 5}, {{0, 1, 0, 0}, 8});
    QSignalSpy clicks(&page, &WBUC::Click);
    // The formatting moved the text: where it stands now.
    const QRect formatted = ViewRect(page, "font");
    // A click 3 pixels in from the formatted text's bottom right corner places the caret there.
    QTest::mouseClick(page.View().focusProxy(), Qt::LeftButton, {}, formatted.bottomRight() - QPoint(3, 3));
    ASSERT_TRUE(clicks.wait(15000));
    // Text with an umlaut and an emoji, to paste as text.
    QGuiApplication::clipboard()->setText("über 😀");
    emit menus.Menu("mEdit")->aboutToShow();
    EXPECT_TRUE(enabled("mPaste_0")) << "copied text and a place to put it";
    EXPECT_FALSE(enabled("mPaste_1")) << "no element was copied";
    EXPECT_TRUE(enabled("mPaste_2")) << "text on the clipboard";
    // Pasting leaves the earlier formatting of "Dear" in place.
    Trigger("mPaste_2");
    EXPECT_TRUE(page.Source().contains("über 😀")) << page.Source().toStdString();
    EXPECT_TRUE(page.Source().contains(R"(COLOR="#0000FF">Dear)")) << page.Source().toStdString();
}

// Make Text Block gives the selected text the page's own text colour, and with it a block of its own.
TEST_F(FWebTest, MakeTextBlockWrapsTheSelectionInThePageTextColour) {
    const QString path = state_.WorkFolder + "/wgcard.html";
    ASSERT_TRUE(ShowPage(path, R"(<HTML><BODY TEXT="#336699" style="margin:0">Dear Ann</BODY></HTML>)"));
    WBUC& page = window_.jWB();

    // Characters 5 to 8 of "Dear Ann": "Ann".
    page.View().Select({{0, 1, 0}, 5}, {{0, 1, 0}, 8});
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.SelText() == "Ann"; }, 15000));
    Trigger("mMakeTBlock");
    Trigger("mSavePage");

    const QByteArray saved = ReadWholeFile(path).text;
    // The new block takes the body's TEXT colour.
    EXPECT_TRUE(saved.contains(R"(>Dear <FONT COLOR="#336699">Ann</FONT></BODY>)")) << saved.toStdString();
}

// The colour swatch of the font controls asks for a colour and gives it to the selected text; Cancel keeps
// both.
TEST_F(FWebTest, TheTextColourSwatchColoursTheSelection) {
    const QString path = state_.WorkFolder + "/wgcard.html";
    ASSERT_TRUE(ShowPage(path, R"(<HTML><BODY style="margin:0">Dear Ann</BODY></HTML>)"));
    WBUC& page = window_.jWB();
    page.View().Select({{0, 1, 0}, 5}, {{0, 1, 0}, 8});
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.SelText() == "Ann"; }, 15000));
    FontControls& fonts = window_.Fonts();

    // No answer is scripted, so the dialog cancels: swatch at 0 and no FONT element.
    fonts.BoxColor(0)->click(); // no answer scripted: the dialog is cancelled
    EXPECT_EQ(fonts.Swatch(0), 0x000000);
    EXPECT_FALSE(page.Source().contains("<FONT")) << page.Source().toStdString();

    // 0x0000FF is red in 0x00BBGGRR order, saved as "#FF0000".
    dialogs_.Answer(qint32(0x0000FF)); // red, 0x00BBGGRR
    fonts.BoxColor(0)->click();
    EXPECT_EQ(fonts.Swatch(0), 0x0000FF);
    Trigger("mSavePage");
    const QByteArray saved = ReadWholeFile(path).text;
    EXPECT_TRUE(saved.contains(R"(>Dear <FONT COLOR="#FF0000">Ann</FONT></BODY>)")) << saved.toStdString();
}
} // namespace

namespace {
// Each toolbar picture starts its menu item's command: a person who clicks the picture gets what the menu
// gives.
TEST_F(FWebTest, ToolbarPicturesStartTheirMenuCommands) {
    ToolStrip& tools = window_.Tools();
    auto click = [&tools](int picture) {
        QTest::mouseClick(tools.ImTool(picture), Qt::LeftButton);
    };
    // Something typed, so saving and the later new project have work to act on.
    ASSERT_TRUE(ClickIntoThePageAndTypeHi());

    // Picture 3 saves the page.
    click(3);
    EXPECT_TRUE(ReadWholeFile(state_.WorkFolder + "/wgcard.html").text.contains("hi</BODY>")) << "save page";
    // Picture 0 adds page 2, picture 4 deletes it again.
    click(0);
    EXPECT_EQ(window_.Fonts().BoxPage()->currentText(), "2") << "new page";
    EXPECT_EQ(ListFiles(state_.ProjectFolder, "html").size(), 2);
    click(4);
    EXPECT_EQ(window_.Fonts().BoxPage()->currentText(), "1") << "delete page";
    EXPECT_EQ(ListFiles(state_.ProjectFolder, "html").size(), 1);
    // A saved project, so the open window has a list to show.
    EnsureFolder(state_.ProgramFolder + "/saved/Trip");
    WriteTextFile(state_.ProgramFolder + "/saved/Trip/wgcard.html", "<HTML><BODY>Trip</BODY></HTML>");
    click(2);
    EXPECT_TRUE(window_.Ops().isVisible()) << "open saved project";
    EXPECT_EQ(window_.Ops().windowTitle(), "Open Saved Project");
    window_.Ops().hide();
    // Picture 0 again adds a page, and the project's unsaved work makes picture 1 ask message 125
    // before starting a new project.
    click(0);
    dialogs_.Answer(MessageAnswer::Ok); // discard the unsaved project
    click(1);
    EXPECT_EQ(dialogs_.askedTexts(), QStringList{QString::fromUtf8(NumberedText(125))});
    EXPECT_EQ(window_.Fonts().BoxPage()->currentText(), "1") << "new project";
    EXPECT_EQ(ListFiles(state_.ProjectFolder, "html").size(), 1);
    // The new project's page no longer holds the typed "hi".
    EXPECT_FALSE(ReadWholeFile(state_.WorkFolder + "/wgcard.html").text.contains("hi</BODY>"));
}

// The Work Window's Cut, Copy and Paste buttons; Paste offers the three kinds of paste, each enabled only
// when there is such a thing to paste.
TEST_F(FWebTest, WorkWindowCutCopyAndPasteButtons) {
    const QString path = state_.WorkFolder + "/wgcard.html";
    ASSERT_TRUE(ShowPage(path, R"(<HTML><BODY style="margin:0">Dear Ann</BODY></HTML>)"));
    WBUC& page = window_.jWB();
    QGuiApplication::clipboard()->clear();
    const MainMenus& menus = window_.Menus();
    WorkWindow& work = window_.Work();

    // Characters 0 to 5: "Dear " with its space.
    page.View().Select({{0, 1, 0}, 0}, {{0, 1, 0}, 5});
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.SelText() == "Dear "; }, 15000));
    // Button 1 copies and leaves the page as it was; button 0 then cuts.
    work.bSel(1)->click();
    EXPECT_EQ(page.TextClip(), "Dear ") << "Copy";
    EXPECT_TRUE(page.Source().contains(">Dear Ann</BODY>")) << page.Source().toStdString();
    work.bSel(0)->click();
    EXPECT_TRUE(page.Source().contains(">Ann</BODY>")) << "Cut " << page.Source().toStdString();

    // Button 2 opens the second popup menu with the three kinds of paste.
    work.bSel(2)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menus.Pop2()->isVisible(); }, 15000));
    EXPECT_TRUE(menus.Item("mPasteP2_0")->isEnabled()) << "the caret stands where the cut text was";
    EXPECT_FALSE(menus.Item("mPasteP2_1")->isEnabled()) << "no element was cut";
    EXPECT_TRUE(menus.Item("mPasteP2_2")->isEnabled()) << "the cut text is on the desktop's clipboard too";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Dear ");
    menus.Pop2()->close();

    const QRect text = ViewRect(page, "body");
    QSignalSpy clicks(&page, &WBUC::Click);
    // 60 pixels in from the body's left lies past "Ann", so the paste goes after it.
    QTest::mouseClick(page.View().focusProxy(), Qt::LeftButton, {}, QPoint(text.left() + 60, text.top() + 8));
    ASSERT_TRUE(clicks.wait(15000));
    work.bSel(2)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menus.Pop2()->isVisible(); }, 15000));
    ASSERT_TRUE(menus.Item("mPasteP2_0")->isEnabled()) << "cut text and a place for it";
    menus.Item("mPasteP2_0")->trigger();
    // The cut "Dear " pasted after "Ann".
    EXPECT_TRUE(page.Source().contains(">AnnDear </BODY>")) << page.Source().toStdString();
}

// The moves that need a selected element say so, one message per press, and change nothing.
TEST_F(FWebTest, MoveButtonsWithoutASelectedElementSaySo) {
    WBUC& page = window_.jWB();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Binding().Ready(); }, 15000));
    const QString before = page.Source();
    // Each of the five buttons asks message 108 once, so five identical texts.
    for (int button : {7, 8, 9, 10, 11})
        window_.Work().bSel(button)->click();
    const QString text108 = QString::fromUtf8(NumberedText(108));
    EXPECT_EQ(dialogs_.askedTexts(), QStringList(5, text108));
    EXPECT_EQ(page.Source(), before);
}

// The right-click menu's "With Selected Text" items do what the Edit menu's do.
TEST_F(FWebTest, RightClickMenuFormatsTheSelectionAsTheEditMenuDoes) {
    const QString path = state_.WorkFolder + "/wgcard.html";
    ASSERT_TRUE(ShowPage(path, R"(<HTML><BODY TEXT="#336699" style="margin:0">Dear Ann</BODY></HTML>)"));
    WBUC& page = window_.jWB();
    FontControls& fonts = window_.Fonts();

    page.View().Select({{0, 1, 0}, 5}, {{0, 1, 0}, 8});
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.SelText() == "Ann"; }, 15000));
    Trigger("mMakeTBlockP");
    EXPECT_TRUE(page.Source().contains(R"(>Dear <FONT COLOR="#336699">Ann</FONT></BODY>)"))
        << page.Source().toStdString();

    page.View().Select({{0, 1, 0}, 0}, {{0, 1, 0}, 4});
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.SelText() == "Dear"; }, 15000));
    // Face index 2 is Times New Roman, size index 0 gives SIZE="1"; 0x008000 reads the same in
    // either byte order.
    fonts.BoxFace()->setCurrentIndex(2);
    fonts.BoxSize()->setCurrentIndex(0);
    fonts.SetSwatch(0, 0x008000);
    Trigger("mApplyFontP");
    Trigger("mSavePage");
    const QByteArray saved = ReadWholeFile(path).text;
    EXPECT_TRUE(saved.contains(R"(FACE="Times New Roman" SIZE="1" COLOR="#008000">Dear</FONT>)"))
        << saved.toStdString();
}

// The background swatch gives the selected text a background colour; the page file keeps it.
TEST_F(FWebTest, TheBackgroundSwatchColoursBehindTheSelection) {
    const QString path = state_.WorkFolder + "/wgcard.html";
    ASSERT_TRUE(ShowPage(path, R"(<HTML><BODY style="margin:0">Dear Ann</BODY></HTML>)"));
    WBUC& page = window_.jWB();
    page.View().Select({{0, 1, 0}, 5}, {{0, 1, 0}, 8});
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.SelText() == "Ann"; }, 15000));

    // 0x00FFFF in 0x00BBGGRR order is yellow, saved as "#FFFF00".
    dialogs_.Answer(qint32(0x00FFFF)); // yellow, 0x00BBGGRR
    window_.Fonts().BoxColor(1)->click();
    EXPECT_EQ(window_.Fonts().Swatch(1), 0x00FFFF);
    Trigger("mSavePage");
    const QByteArray saved = ReadWholeFile(path).text;
    EXPECT_TRUE(saved.contains("#FFFF00")) << saved.toStdString();
    EXPECT_TRUE(saved.contains(">Ann</")) << saved.toStdString();
}

// View > Refresh shows the page again as it was written, keeping what was typed; File > Save Current Page as
// HTML File writes it where the user says.
TEST_F(FWebTest, RefreshKeepsTheTypingAndSaveAsHtmlFileWritesThePage) {
    ASSERT_TRUE(ClickIntoThePageAndTypeHi());
    WBUC& page = window_.jWB();
    QSignalSpy complete(&page, &WBUC::DocComplete);
    // Refresh reloads from the file; the typed "hi" surviving shows the page is written before the
    // reload.
    Trigger("mRefresh");
    ASSERT_TRUE(complete.wait(15000));
    EXPECT_TRUE(page.Source().contains("hi</BODY>")) << page.Source().toStdString();

    // A file name with non-ASCII letters.
    const QString target = dir_.filePath("Grüße.html");
    dialogs_.Answer(target);
    Trigger("mSavePageFil");
    EXPECT_TRUE(ReadWholeFile(target).text.contains("hi</BODY>"));
}

// File > Save as Single-File Card saves the page being typed first, so the card holds what the user sees.
TEST_F(FWebTest, SaveAsSingleFileCardHoldsTheTypedPage) {
    ASSERT_TRUE(ClickIntoThePageAndTypeHi());
    const QString target = dir_.filePath("Karte für Ana.html");
    dialogs_.Answer(target);
    Trigger("mSaveCardFil");
    const QByteArray card = ReadWholeFile(target).text;
    // In the single-file card the typed text ends inside a table cell.
    EXPECT_TRUE(card.contains("hi</TD>")) << card.toStdString();
    ASSERT_FALSE(dialogs_.asked().empty());
    // The message starts with the text "Single-file card saved:", a line break and the target
    // path.
    EXPECT_TRUE(dialogs_.asked().back().text.startsWith("Single-file card saved:\n" + target))
        << dialogs_.asked().back().text.toStdString();
}

// File > Exit quits as the close box does: it asks first, and Cancel keeps the program running.
TEST_F(FWebTest, ExitAsksAsTheCloseBoxDoes) {
    window_.show();
    // The new page leaves something unsaved, so Exit asks message 187 and Cancel keeps everything.
    Trigger("mNewPage");
    dialogs_.Answer(MessageAnswer::Cancel);
    Trigger("mExit");
    EXPECT_EQ(dialogs_.askedTexts(), QStringList{QString::fromUtf8(NumberedText(187))});
    EXPECT_TRUE(window_.isVisible());
    EXPECT_TRUE(FileExists(state_.WorkFolder + "/wgcard.html"));
}
TEST_F(FWebTest, TheUnsavedMarkAndTheQuitQuestionFollowTheWork) {
    // An untouched card holds nothing unsaved: no asterisk.
    EXPECT_EQ(window_.windowTitle(), "Pageloft Studio - Project1")
        << "an untouched card holds nothing unsaved";
    ASSERT_TRUE(ClickIntoThePageAndTypeHi());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window_.windowTitle() == "Pageloft Studio - *Project1"; }, 15000))
        << window_.windowTitle().toStdString();

    dialogs_.Answer(QString("Trip"));
    Trigger("mSaveProject");
    EXPECT_EQ(window_.windowTitle(), "Pageloft Studio - Trip") << "saved: no mark";

    ASSERT_TRUE(ClickIntoThePageAndTypeHi());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_.windowTitle() == "Pageloft Studio - *Trip"; }, 15000));
    // Counted before the quit, so exactly one new question can be checked.
    const qsizetype asked = dialogs_.asked().size();
    dialogs_.Answer(MessageAnswer::Cancel);
    // A saved project asks only about its page; Cancel keeps the program running.
    EXPECT_FALSE(window_.QuitProgram());
    ASSERT_EQ(dialogs_.asked().size(), asked + 1);
    EXPECT_EQ(dialogs_.asked().back().text, "Save changes to this page?");

    Trigger("mSavePage");
    EXPECT_EQ(window_.windowTitle(), "Pageloft Studio - Trip");
    // Right after a save nothing is asked, and the count stays one more than before.
    EXPECT_TRUE(window_.QuitProgram());
    EXPECT_EQ(dialogs_.asked().size(), asked + 1) << "right after a save nothing is asked";
}

TEST_F(FWebTest, UndoBringsADeletedPageBackWithItsOwnHistory) {
    Trigger("mNewPage");
    ASSERT_TRUE(ClickIntoThePageAndTypeHi());
    WBUC& page = window_.jWB();
    // The typed text must be in the page before saving, or page 2 is saved without it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Source().contains(">hi<"); }, 15000));
    Trigger("mSavePage");
    // The saved page 2 bytes, to compare with what undo brings back.
    const QByteArray page2 = ReadWholeFile(state_.ProjectFolder + "/Page2.html").text;

    Trigger("mDelPage");
    EXPECT_EQ(ListFiles(state_.ProjectFolder, "html"), QStringList{"wgcard.html"});
    EXPECT_EQ(window_.Fonts().BoxPage()->currentText(), "1");
    ASSERT_TRUE(window_.Menus().Item("mUndo")->isEnabled());

    // The first undo restores page 2 with its file byte for byte and makes it current.
    Trigger("mUndo");
    EXPECT_EQ(state_.CurrentPageNumber, 2);
    EXPECT_EQ(window_.Fonts().BoxPage()->currentText(), "2");
    EXPECT_EQ(ReadWholeFile(state_.ProjectFolder + "/Page2.html").text, page2);
    EXPECT_TRUE(page.Source().contains(">hi<"));

    // The second undo acts on the restored page's own history and removes the typing.
    Trigger("mUndo");
    EXPECT_FALSE(page.Source().contains(">hi<")) << "the page's own history came back with it";
}

TEST_F(FWebTest, TheLastCardComesBackAtTheNextStartWithItsRecentEntry) {
    Trigger("mNewPage");
    dialogs_.Answer(QString("Trip"));
    Trigger("mSaveProject");
    ASSERT_TRUE(window_.QuitProgram());

    // A second window on the same program folder and settings, as at the next start.
    AppState state(dir_.filePath("program"));
    FWeb again(state, dialogs_, store_);
    again.ShowAtStart(state.MainWindow);
    state.StartupDone = true;
    // Reopens the project the last run ended with.
    again.OpenAtStart();

    EXPECT_EQ(again.windowTitle(), "Pageloft Studio - Trip");
    EXPECT_EQ(state.ProjectFolder, state.ProgramFolder + "/saved/Trip");
    // Two pages plus "New page" make three entries.
    EXPECT_EQ(again.Fonts().BoxPage()->count(), 3) << "its two pages and \"New page\"";
    EXPECT_TRUE(again.Splash().isVisible()) << "the first start shows the start-up window";
    // The splash setting is written as "0" after the first start.
    EXPECT_EQ(store_.read(SettingsStore::kSettings, "SplashAtStart", {}), "0") << "and only the first";

    QMenu* recent = again.Menus().Menu("mRecent");
    // The recent menu is filled when about to show; its card entries are actions named
    // mRecentCard.
    emit recent->aboutToShow();
    const QList<QAction*> cards = recent->findChildren<QAction*>("mRecentCard");
    ASSERT_EQ(cards.size(), 1);
    // The entry's text starts with the project name and a tab.
    EXPECT_TRUE(cards.front()->text().startsWith("Trip\t")) << cards.front()->text().toStdString();
}

} // namespace
