// Undo and redo on the real main window: what the page's bytes and the selection show after the Edit menu's
// Undo and Redo, Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z, across page switches and projects.
#include "AppState.h"
#include "Document.h"
#include "Element.h"
#include "ElementOps.h"
#include "FTools.h"
#include "FWeb.h"
#include "MainMenus.h"
#include "MainWindowFixture.h"
#include "ModFileOps.h"
#include "PageSourcePanel.h"
#include "PageView.h"
#include "ProjectWorkspace.h"
#include "ScriptedDialogs.h"
#include "Selection.h"
#include "SettingsStore.h"
#include "TableOps.h"
#include "TextRange.h"
#include "ViewBinding.h"
#include "WBUC.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <functional>
#include <gtest/gtest.h>

using pls::page::Element;

namespace {

// The main window; its parts are open to the table of commands below.
class UndoTest : public MainWindowFixture {
public:
    bool ClickAt(QPoint at) {
        // The spy is made before the click so the Click signal cannot be missed. The method
        // returns false if no click arrives within kTimeout.
        QSignalSpy clicks(&Page(), &WBUC::Click);
        QTest::mouseClick(Input(), Qt::LeftButton, {}, at);
        return clicks.wait(kTimeout);
    }
    bool Type(const QString& text) {
        // Each character is sent as one key. The wait ends only when one KeyPress has been seen
        // per character.
        QSignalSpy keys(&Page(), &WBUC::KeyPress);
        for (const QChar c : text)
            QTest::keyClick(Input(), c.toLatin1());
        return QTest::qWaitFor([&] { return keys.size() == text.size(); }, kTimeout);
    }
    // Presses a Ctrl key in the page and waits until the page shows what it should.
    bool CtrlKey(Qt::Key key, Qt::KeyboardModifiers extra, const QByteArray& expected) {
        QTest::keyClick(Input(), key, Qt::ControlModifier | extra);
        // Polls the page source until it equals the expected bytes, since the key is handled
        // asynchronously.
        return QTest::qWaitFor([&] { return Page().Source() == expected; }, kTimeout);
    }
    // The text the browser shows in the body.
    QString ViewText() {
        QString text;
        bool answered = false;
        // runJavaScript answers later, so the flag is polled. If no answer comes, a failure is
        // recorded and an empty string is returned.
        Page().View().page()->runJavaScript("document.body.textContent", QWebEngineScript::ApplicationWorld,
                                            [&](const QVariant& value) {
                                                text = value.toString();
                                                answered = true;
                                            });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, kTimeout));
        return text;
    }
    bool ViewShowsSoon(const QString& text) {
        // Every poll runs a new script, so the loop sees the view change after an undo.
        return QTest::qWaitFor([&] { return ViewText() == text; }, kTimeout);
    }
    bool Enabled(const char* item) { return window_.Menus().Item(item)->isEnabled(); }
};

TEST_F(UndoTest, TypedWordsAreStepsThatTheKeysWalkBackAndForth) {
    ASSERT_TRUE(ShowPage(R"(<HTML><BODY style="margin:0"></BODY></HTML>)"));
    // The typing clock is frozen at this time point. Only the word boundary and the explicit jump
    // of two seconds below can split the typing into steps, not real time passing.
    TypingRun::Clock::time_point now{};
    Page().Typing().SetClock([&now] { return now; });
    ASSERT_TRUE(ClickAt(QPoint(40, 20)));
    const QByteArray empty = Page().Source();
    EXPECT_FALSE(Enabled("mUndo"));
    ASSERT_TRUE(Type("dear "));
    const QByteArray firstWord = Page().Source();
    ASSERT_TRUE(Type("ann"));
    const QByteArray twoWords = Page().Source();
    // Two seconds pass before ".", so it becomes a third step. That is why the first Ctrl+Z
    // returns to twoWords, not firstWord.
    now += std::chrono::seconds(2);
    ASSERT_TRUE(Type("."));
    const QByteArray afterPause = Page().Source();
    ASSERT_TRUE(afterPause.contains("dear ann.")) << afterPause.toStdString();
    EXPECT_TRUE(Enabled("mUndo"));
    EXPECT_FALSE(Enabled("mRedo"));

    QWidget* caret = window_.findChild<QWidget*>("FrCaret");
    // The caret position after typing is the reference. After undo, the caret must show to its
    // left.
    const int caretAfterTyping = caret->x();
    ASSERT_TRUE(CtrlKey(Qt::Key_Z, {}, twoWords)) << "the key after a pause is a step of its own";
    ASSERT_TRUE(CtrlKey(Qt::Key_Z, {}, firstWord)) << Page().Source().toStdString();
    ASSERT_TRUE(ViewShowsSoon("dear ")) << ViewText().toStdString();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return caret->isVisible() && caret->x() < caretAfterTyping; }, kTimeout))
        << "the caret mark goes back with the text";
    // Three Ctrl+Z presses undo the three steps and reach the empty page. Undo is then disabled
    // and Redo enabled.
    ASSERT_TRUE(CtrlKey(Qt::Key_Z, {}, empty)) << Page().Source().toStdString();
    EXPECT_FALSE(Enabled("mUndo"));
    EXPECT_TRUE(Enabled("mRedo"));

    // Ctrl+Y and Ctrl+Shift+Z each redo one step, landing on firstWord and then twoWords.
    ASSERT_TRUE(CtrlKey(Qt::Key_Y, {}, firstWord)) << Page().Source().toStdString();
    ASSERT_TRUE(CtrlKey(Qt::Key_Z, Qt::ShiftModifier, twoWords)) << Page().Source().toStdString();
    ASSERT_TRUE(ViewShowsSoon("dear ann")) << ViewText().toStdString();

    // The modifier keys of Ctrl+Shift+Z report keys of their own, so the page is watched rather than the
    // keys.
    QTest::keyClick(Input(), Qt::Key_S);
    // Typing after the second redo continues after "ann". The "." step left in redo is dropped.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Page().Source().contains("dear anns"); }, kTimeout))
        << "typing goes on where the redo left the caret: " << Page().Source().toStdString();
    EXPECT_FALSE(Enabled("mRedo")) << "a new change drops what could be redone";
}

// One row of the command table. command gets the fixture, for reaching the tool window, and the
// page. after is a substring that must appear once the command has run.
struct CommandCase {
    const char* name;
    const char* page;
    std::function<void(UndoTest&, WBUC&)> command;
    const char* after; // a piece of the page after the command
};

class OneCommand : public UndoTest, public testing::WithParamInterface<CommandCase> {};

// Returns the first element with the tag in allElements() order. If there is none, it records a
// failure and returns the body, so the caller still has an element to work on.
Element& First(WBUC& page, const char* tag) {
    for (Element* element : page.WBDocument()->allElements())
        if (element->hasTag(tag))
            return *element;
    ADD_FAILURE() << "no " << tag;
    return *page.WBDocument()->body();
}

// Selects the text inside the first such element, not the element itself.
void SelectTextOf(WBUC& page, const char* tag) {
    pls::page::TextRange range(*page.WBDocument());
    range.moveToElementText(First(page, tag));
    page.WBDocument()->selection().setRange(range);
}

TEST_P(OneCommand, IsOneStepThatUndoTakesBackByteForByte) {
    const CommandCase& c = GetParam();
    ASSERT_TRUE(ShowPage(c.page));
    WBUC& page = Page();
    // FONT is made current before the command and body after it. Undo must therefore bring FONT
    // back, rather than keep whatever is current.
    page.SetCurrentElement(&First(page, "FONT"));
    const QByteArray before = page.Source();
    const QString viewBefore = ViewText();

    c.command(*this, page);
    const QByteArray after = page.Source();
    ASSERT_TRUE(after.contains(c.after)) << after.toStdString();
    page.SetCurrentElement(page.WBDocument()->body());

    window_.Menus().Item("mUndo")->trigger();
    EXPECT_EQ(page.Source(), before);
    EXPECT_EQ(page.CurrentElementTag(), "FONT") << "the current element is the one before the command";
    EXPECT_TRUE(ViewShowsSoon(viewBefore)) << ViewText().toStdString();
    // Each command must be a single step, so one Undo empties the history.
    EXPECT_FALSE(page.CanUndo());

    // Redo and a second Undo must reproduce both snapshots exactly, not just the first undo.
    window_.Menus().Item("mRedo")->trigger();
    EXPECT_EQ(page.Source(), after);
    window_.Menus().Item("mUndo")->trigger();
    EXPECT_EQ(page.Source(), before);
}

// The card holds one IMG, one FONT and one TABLE, so each command has its own target and First
// finds it.
const char* const kCard = R"(<HTML><HEAD><TITLE>Card</TITLE></HEAD><BODY style="margin:0">)"
                          R"(<IMG SRC="a.gif" WIDTH="20" HEIGHT="20"><FONT COLOR="#FF0000">Dear Ann</FONT>)"
                          R"(<TABLE BORDER="1"><TR><TD>cell</TD></TR></TABLE></BODY></HTML>)";

// Several commands put non-ASCII text and emoji into the page, so the byte-for-byte checks also
// cover multi-byte UTF-8.
const CommandCase kCommands[] = {
    {"BoldFromTheFontControls", kCard,
     [](UndoTest&, WBUC& page) {
         SelectTextOf(page, "FONT");
         page.ToggleBold();
     },
     "<B>Dear Ann</B>"},
    {"LinkOnTheSelection", kCard,
     [](UndoTest&, WBUC& page) {
         SelectTextOf(page, "FONT");
         page.CreateLinkSel("http://example.org/für");
     },
     "http://example.org/für"},
    {"TableProperties", kCard,
     [](UndoTest&, WBUC& page) {
         page.EditTable(First(page, "TABLE"), {"300", "", "0", "#FFEEDD", "center", "right", "top", "4"},
                        {1, 1});
     },
     R"(WIDTH="300")"},
    {"PictureMovedPastTheTextBlock", kCard,
     [](UndoTest&, WBUC& page) {
         page.Edit().selectedElement.reset(&First(page, "IMG"));
         // Moving the picture to the next element puts it after the FONT, which is what the
         // expected piece shows.
         ASSERT_EQ(page.MoveElementOneElement(Toward::Next), MoveResult::Moved);
     },
     R"(Ann</FONT><IMG)"},
    {"ElementCut", kCard,
     [](UndoTest&, WBUC& page) {
         // Cutting the selected table leaves the FONT as the last thing in the body.
         page.Edit().selectedElement.reset(&First(page, "TABLE"));
         page.Cut();
     },
     "Ann</FONT></BODY>"},
    {"PageTitle", kCard, [](UndoTest&, WBUC& page) { page.SetTitle("Für dich 💌"); }, "Für dich 💌"},
    {"PageSourceSaveChanges", kCard,
     [](UndoTest& test, WBUC& page) {
         FTools& tools = test.window_.ToolWindow();
         tools.ShowPageSource();
         // The source text is edited in the panel's text box, then bCloseText(1) and bCloseText(0)
         // are pressed in that order. The expected piece shows the edit reached the page.
         QString html = tools.Source().T1()->toPlainText();
         tools.Source().T1()->setPlainText(html.replace("Dear Ann", "Liebe Anna – 😀"));
         tools.Source().bCloseText(1)->click();
         tools.Source().bCloseText(0)->click();
         (void)page;
     },
     "Liebe Anna – 😀"},
};

INSTANTIATE_TEST_SUITE_P(Commands, OneCommand, testing::ValuesIn(kCommands),
                         [](const testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

TEST_F(UndoTest, EachPageKeepsItsHistoryAcrossSwitchesAndSaves) {
    ASSERT_TRUE(ShowPage(kCard));
    WBUC& page = Page();
    // Page one gets two steps, a title and a background colour. Page two gets one step, a title.
    const QByteArray pageOne = page.Source();
    page.SetTitle("one");
    const QByteArray pageOneTitled = page.Source();
    page.SetBGColor("#FFEEDD");

    // The same spy serves each switch. wait() returns only on a new DocComplete after the call.
    QSignalSpy complete(&page, &WBUC::DocComplete);
    window_.Workspace().NewPage();
    ASSERT_TRUE(complete.wait(kTimeout));
    EXPECT_FALSE(page.CanUndo()) << "a new page starts with no history";
    const QByteArray pageTwo = page.Source();
    page.SetTitle("two");

    window_.Workspace().SwitchPage(1);
    ASSERT_TRUE(complete.wait(kTimeout));
    window_.Menus().Item("mSavePage")->trigger();
    // After returning to page one and saving, both of its steps remain: two Undo calls reach
    // pageOne, and a third is not possible.
    ASSERT_TRUE(page.CanUndo()) << "saving keeps the history";
    page.Undo();
    EXPECT_EQ(page.Source(), pageOneTitled);
    page.Undo();
    EXPECT_EQ(page.Source(), pageOne);
    EXPECT_FALSE(page.CanUndo());

    // Page two's single title step was kept while page one was shown and saved.
    window_.Workspace().SwitchPage(2);
    ASSERT_TRUE(complete.wait(kTimeout));
    page.Undo();
    EXPECT_EQ(page.Source(), pageTwo);
    EXPECT_FALSE(page.CanUndo());
}

TEST_F(UndoTest, TheMenusOfferUndoOnlyWhenThereIsSomethingAndANewProjectForgetsIt) {
    ASSERT_TRUE(ShowPage(kCard));
    const MainMenus& menus = window_.Menus();
    // Undo uses the platform's standard sequence. Redo answers both Ctrl+Y and Ctrl+Shift+Z.
    EXPECT_EQ(menus.Item("mUndo")->shortcut(), QKeySequence(QKeySequence::Undo));
    EXPECT_TRUE(menus.Item("mRedo")->shortcuts().contains(QKeySequence("Ctrl+Y")));
    EXPECT_TRUE(menus.Item("mRedo")->shortcuts().contains(QKeySequence("Ctrl+Shift+Z")));
    // The popup menu has its own Undo and Redo items. They follow the same history as the Edit
    // menu ones.
    EXPECT_TRUE(menus.Pop()->actions().contains(menus.Item("mUndoPop")));
    EXPECT_TRUE(menus.Pop()->actions().contains(menus.Item("mRedoPop")));
    EXPECT_FALSE(menus.Item("mUndoPop")->isEnabled());

    Page().SetTitle("new");
    EXPECT_TRUE(menus.Item("mUndo")->isEnabled());
    EXPECT_TRUE(menus.Item("mUndoPop")->isEnabled());
    menus.Item("mUndoPop")->trigger();
    EXPECT_FALSE(menus.Item("mUndo")->isEnabled());
    EXPECT_TRUE(menus.Item("mRedoPop")->isEnabled());
    menus.Item("mRedoPop")->trigger();
    EXPECT_TRUE(Page().Source().contains("<TITLE>new</TITLE>"));

    // Ok is queued for the question that the new project may ask before it discards the page.
    dialogs_.Answer(MessageAnswer::Ok);
    QSignalSpy complete(&Page(), &WBUC::DocComplete);
    window_.Workspace().NewProject();
    ASSERT_TRUE(complete.wait(kTimeout));
    // A new project clears both undo and redo.
    EXPECT_FALSE(Page().CanUndo());
    EXPECT_FALSE(Page().CanRedo());
    EXPECT_FALSE(menus.Item("mUndo")->isEnabled());
}

} // namespace
