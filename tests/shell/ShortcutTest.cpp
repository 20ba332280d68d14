// The menu keys on the real main window, pressed wherever the keyboard is: in a font box, in the page box
// "Cur. page" or in the page itself. Each key does its menu item's command once and types nothing. In the
// page the browser engine leaves these keys to the window (it claims none of them before the shortcuts), so
// the menu item is their one way in there too; the rows from the page fail should an engine start to keep
// one.
#include "AppState.h"
#include "FOps.h"
#include "FWeb.h"
#include "FontControls.h"
#include "MainMenus.h"
#include "MainWindowFixture.h"
#include "ModFileOps.h"
#include "NumberedTexts.h"
#include "PageView.h"
#include "PrintPreview.h"
#include "ScriptedDialogs.h"
#include "SettingsStore.h"
#include "ViewBinding.h"
#include "WBUC.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// A single wait limit, taken from the fixture, for every polled check below.
constexpr int kTimeout = MainWindowFixture::kTimeout;
// margin:0 keeps the text at the page's top-left corner, where ArrangeAt clicks at (20, 12).
const QByteArray kCard = R"(<html><body style="margin:0"><font size=7>Dear Ann</font></body></html>)";

// Where the keyboard is when the key is pressed.
enum class Place { FaceBox, PageBox, Page };

// The real main window, which shows the card "Dear Ann" with "Ann" selected once arranged.
class KeysTest : public MainWindowFixture {
public:
    // The card is written to wgcard.html in the work folder, the file that ExpectPageSaved reads
    // back.
    QString PageFile() const { return state_.WorkFolder + "/wgcard.html"; }
    // Polls the page source until the predicate holds or kTimeout runs out. Returns false on
    // timeout, so callers wrap it in EXPECT.
    bool SourceSoon(const std::function<bool(const QByteArray&)>& shows) {
        return QTest::qWaitFor([&] { return shows(Page().Source()); }, kTimeout);
    }
    bool ShowsSoon(const QByteArray& part) {
        return SourceSoon([&](const QByteArray& source) { return source.contains(part); });
    }

    // Shows the card, gives the keyboard to the place and selects "Ann" as a person would.
    bool ArrangeAt(Place place) {
        // What an earlier test copied must not pass for what this one copies.
        QGuiApplication::clipboard()->clear();
        WriteTextFile(PageFile(), kCard);
        // The spy exists before LoadPage, so a completion signalled during the load is not missed.
        QSignalSpy complete(&Page(), &WBUC::DocComplete);
        window_.Workspace().LoadPage(PageFile());
        // Both the completion signal and a ready binding are needed before selecting; either one
        // timing out fails the arrangement.
        if (!complete.wait(kTimeout) || !QTest::qWaitFor([&] { return Page().Binding().Ready(); }, kTimeout))
            return false;
        // QApplication reports a focus widget only for the active window, so activation comes
        // before the focus check at the end.
        window_.activateWindow();
        if (!QTest::qWaitForWindowActive(&window_))
            return false;
        QWidget* keyboard = place == Place::FaceBox   ? window_.Fonts().BoxFace()
                            : place == Place::PageBox ? window_.Fonts().BoxPage()
                                                      : Input();
        // In the page, the focus comes from a left click, and the test waits for the page's Click
        // signal. The two boxes get the focus through setFocus instead.
        if (place == Place::Page) {
            QSignalSpy clicks(&Page(), &WBUC::Click);
            QTest::mouseClick(Input(), Qt::LeftButton, {}, QPoint(20, 12));
            if (!clicks.wait(kTimeout))
                return false;
        } else {
            keyboard->setFocus();
        }
        // Offsets 5 to 8 of that node pick out Ann, since "Dear " takes offsets 0 to 4.
        Page().View().Select({{0, 1, 0, 0}, 5}, {{0, 1, 0, 0}, 8});
        // Succeeds only when the selection reads Ann and the keyboard is still at the chosen
        // place, so a selection that moved the focus fails the arrangement.
        return QTest::qWaitFor([&] { return Page().SelText() == "Ann"; }, kTimeout) &&
               QApplication::focusWidget() == keyboard;
    }

    // The key as the desktop gives it to the control that has the keyboard.
    void Press(QKeyCombination key) {
        // The key goes to whichever widget has the focus at that moment, not to the window.
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    }
};

// One row of the key table. The name becomes the test name, and arrange and check are plain
// function pointers, so a row takes a named function or a captureless lambda.
struct ShortcutCase {
    const char* name;
    QKeyCombination key;
    // What the user did before the key, beside selecting "Ann".
    void (*arrange)(KeysTest&);
    // What the user sees afterwards.
    void (*check)(KeysTest&);
};

// Each test receives a place and a row, paired by testing::Combine.
class ShortcutTest : public KeysTest, public testing::WithParamInterface<std::tuple<Place, ShortcutCase>> {};

void Nothing(KeysTest&) {}

// Bolds the selected Ann before the key, giving Ctrl+Z something to undo.
void BoldBefore(KeysTest& test) {
    test.Page().ToggleBold();
}

void ItalicBefore(KeysTest& test) {
    test.Page().ToggleItalic();
}

// Quitting asks only about work: the card holds some, and the question is answered Cancel.
void WorkThenCancel(KeysTest& test) {
    test.Page().ToggleBold();
    test.dialogs_.Answer(MessageAnswer::Cancel);
}

// Bold followed by undo leaves one step to redo, so both redo keys should bring the bold back.
void BoldAndUndoBefore(KeysTest& test) {
    test.Page().ToggleBold();
    test.Page().Undo();
}

void ExpectPageSaved(KeysTest& test) {
    // The file is polled because the write may land after the key returns.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ReadWholeFile(test.PageFile()).text.contains(R"(<FONT SIZE="7">Dear Ann</FONT>)"); },
        kTimeout))
        << ReadWholeFile(test.PageFile()).text.toStdString();
    EXPECT_EQ(test.window_.statusBar()->currentMessage(), "Page saved");
}

// The queued name Birthday is used for the project saved under the program folder, and the window
// title then shows it.
void ExpectProjectSaved(KeysTest& test) {
    EXPECT_EQ(test.window_.windowTitle(), "Pageloft Studio - Birthday");
    EXPECT_TRUE(
        ReadWholeFile(test.state_.ProgramFolder + "/saved/Birthday/wgcard.html").text.contains("Dear Ann"));
}

// The row creates Trip before the key, so the open dialog's first entry should carry Trip.
void ExpectSavedProjectsOffered(KeysTest& test) {
    EXPECT_TRUE(test.window_.Ops().isVisible());
    EXPECT_EQ(test.window_.Ops().windowTitle(), "Open Saved Project");
    EXPECT_EQ(test.window_.Ops().BoxProj()->item(0)->data(Qt::UserRole).toString(), "Trip");
}

void ExpectNewPage(KeysTest& test) {
    EXPECT_EQ(test.window_.Fonts().BoxPage()->currentText(), "2");
    EXPECT_TRUE(FileExists(test.state_.WorkFolder + "/Page2.html"));
}

// ASSERT_FALSE returns only from this helper, so the rest of the test still runs after it fails.
void ExpectQuitAsked(KeysTest& test) {
    ASSERT_FALSE(test.dialogs_.asked().empty());
    EXPECT_EQ(test.dialogs_.asked().back().text, QString::fromUtf8(NumberedText(187)));
    // After Cancel the window stays shown and the work folder stays in place.
    EXPECT_TRUE(test.window_.isVisible()) << "Cancel keeps the program";
    EXPECT_TRUE(FolderExists(test.state_.WorkFolder));
}

void ExpectNoFormatting(KeysTest& test) {
    EXPECT_TRUE(test.ShowsSoon(R"(<FONT SIZE="7">Dear Ann</FONT>)")) << test.Page().Source().toStdString();
}

void ExpectBold(KeysTest& test) {
    EXPECT_TRUE(test.ShowsSoon("Dear <B>Ann</B>")) << test.Page().Source().toStdString();
}

void ExpectItalic(KeysTest& test) {
    EXPECT_TRUE(test.ShowsSoon("Dear <I>Ann</I>")) << test.Page().Source().toStdString();
}

void ExpectUnderline(KeysTest& test) {
    EXPECT_TRUE(test.ShowsSoon("Dear <U>Ann</U>")) << test.Page().Source().toStdString();
}

// Cut leaves Dear in the font run and puts Ann on the clipboard.
void ExpectCut(KeysTest& test) {
    EXPECT_TRUE(test.ShowsSoon(R"(<FONT SIZE="7">Dear </FONT>)")) << test.Page().Source().toStdString();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Ann");
}

// The clipboard is polled, and the source is checked once to show that copying left the page
// unchanged.
void ExpectCopied(KeysTest& test) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::clipboard()->text() == "Ann"; }, kTimeout));
    EXPECT_TRUE(test.Page().Source().contains(R"(<FONT SIZE="7">Dear Ann</FONT>)"));
}

void ClipboardHoldsBob(KeysTest&) {
    QGuiApplication::clipboard()->setText("Bob");
}

// After Bob appears once, a further 200 ms wait and recount catch a paste that arrives late, so a
// doubled paste fails.
void ExpectPastedOnce(KeysTest& test) {
    EXPECT_TRUE(test.SourceSoon([](const QByteArray& source) { return source.count("Bob") == 1; }))
        << test.Page().Source().toStdString();
    QTest::qWait(200);
    EXPECT_EQ(test.Page().Source().count("Bob"), 1) << test.Page().Source().toStdString();
}

// The address is queued for the prompt that Ctrl+K opens, which the check expects to be titled
// Create Link.
void AnswerTheAddress(KeysTest& test) {
    test.dialogs_.Answer(QString("http://example.org/"));
}

void ExpectLink(KeysTest& test) {
    EXPECT_TRUE(test.ShowsSoon(R"(Dear <A HREF="http://example.org/">Ann</A>)"))
        << test.Page().Source().toStdString();
    EXPECT_EQ(test.dialogs_.asked().back().title, "Create Link");
}

// The only message expected is the one about the missing help file.
void ExpectHelp(KeysTest& test) {
    EXPECT_EQ(test.dialogs_.askedTexts(),
              QStringList{"The help file is missing. pls2.html should be in the PLS program folder."});
}

void ExpectPrintPreview(KeysTest& test) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return test.window_.Preview().isVisible(); }, kTimeout));
    EXPECT_EQ(test.window_.Preview().windowTitle(), "Print Preview");
}

// Named rows are reused by the page box suite as well as by the full table.
const ShortcutCase kSavePage{"CtrlSSavesThePage", Qt::CTRL | Qt::Key_S, Nothing, ExpectPageSaved};
const ShortcutCase kNewPage{"CtrlNMakesANewPage", Qt::CTRL | Qt::Key_N, Nothing, ExpectNewPage};
const ShortcutCase kUndo{"CtrlZUndoesItalic", Qt::CTRL | Qt::Key_Z, ItalicBefore, ExpectNoFormatting};
const ShortcutCase kCopy{"CtrlCCopies", Qt::CTRL | Qt::Key_C, Nothing, ExpectCopied};
const ShortcutCase kBold{"CtrlBMakesBold", Qt::CTRL | Qt::Key_B, Nothing, ExpectBold};

// Every key row, run from the face box and from the page. Rows whose command asks something queue
// the answer in arrange.
const ShortcutCase kEveryKey[] = {
    kSavePage,
    {"CtrlShiftSSavesTheProject", Qt::CTRL | Qt::SHIFT | Qt::Key_S,
     [](KeysTest& test) { test.dialogs_.Answer(QString("Birthday")); }, ExpectProjectSaved},
    {"CtrlOOffersTheSavedProjects", Qt::CTRL | Qt::Key_O,
     [](KeysTest& test) {
         // The Trip project is made in arrange, after ArrangeAt, under the program folder.
         const QString trip = test.state_.ProgramFolder + "/saved/Trip";
         EnsureFolder(trip);
         WriteTextFile(trip + "/wgcard.html", kCard);
     },
     ExpectSavedProjectsOffered},
    kNewPage,
    {"CtrlQAsksBeforeQuitting", Qt::CTRL | Qt::Key_Q, WorkThenCancel, ExpectQuitAsked},
    {"CtrlWAsksBeforeQuitting", Qt::CTRL | Qt::Key_W, WorkThenCancel, ExpectQuitAsked},
    kUndo,
    {"CtrlZUndoesBold", Qt::CTRL | Qt::Key_Z, BoldBefore, ExpectNoFormatting},
    {"CtrlYRedoes", Qt::CTRL | Qt::Key_Y, BoldAndUndoBefore, ExpectBold},
    {"CtrlShiftZRedoes", Qt::CTRL | Qt::SHIFT | Qt::Key_Z, BoldAndUndoBefore, ExpectBold},
    {"CtrlXCuts", Qt::CTRL | Qt::Key_X, Nothing, ExpectCut},
    kCopy,
    {"CtrlVPastesOnce", Qt::CTRL | Qt::Key_V, ClipboardHoldsBob, ExpectPastedOnce},
    kBold,
    {"CtrlIMakesItalic", Qt::CTRL | Qt::Key_I, Nothing, ExpectItalic},
    {"CtrlUUnderlines", Qt::CTRL | Qt::Key_U, Nothing, ExpectUnderline},
    {"CtrlKMakesALink", Qt::CTRL | Qt::Key_K, AnswerTheAddress, ExpectLink},
    {"F1OpensHelp", QKeyCombination(Qt::Key_F1), Nothing, ExpectHelp},
    {"CtrlPShowsThePrintPreview", Qt::CTRL | Qt::Key_P, Nothing, ExpectPrintPreview},
};

// Order: the place and selection first, then the row's own setup, then both spies, so only signals
// caused by the key itself are recorded.
TEST_P(ShortcutTest, DoesItsCommandOnceAndTypesNothing) {
    const auto& [place, row] = GetParam();
    ASSERT_TRUE(ArrangeAt(place));
    row.arrange(*this);
    QSignalSpy notes(window_.statusBar(), &QStatusBar::messageChanged);
    QSignalSpy keys(&Page(), &WBUC::KeyPress);
    Press(row.key);
    row.check(*this);
    // More than one Page saved message would show a key that ran its command twice.
    EXPECT_LE(notes.count(QList<QVariant>{QString("Page saved")}), 1) << "a key does its command once";
    // After a short wait, every key press the page reported must carry empty text, so no key typed
    // a character into the page.
    QTest::qWait(100);
    for (const QList<QVariant>& key : keys)
        EXPECT_EQ(key.at(0).toString(), "") << "no menu key types into the page";
}

// The suffix is the row name, so names must differ within a suite, as the table's names do.
std::string CaseName(const testing::TestParamInfo<std::tuple<Place, ShortcutCase>>& info) {
    return std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(FromTheFaceBox, ShortcutTest,
                         testing::Combine(testing::Values(Place::FaceBox), testing::ValuesIn(kEveryKey)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(FromThePage, ShortcutTest,
                         testing::Combine(testing::Values(Place::Page), testing::ValuesIn(kEveryKey)),
                         CaseName);
// Only five rows run from the page box.
INSTANTIATE_TEST_SUITE_P(FromThePageBox, ShortcutTest,
                         testing::Combine(testing::Values(Place::PageBox),
                                          testing::Values(kSavePage, kNewPage, kUndo, kCopy, kBold)),
                         CaseName);

// Ctrl+A is not in the table; in the page it selects the whole text, Dear Ann.
TEST_F(KeysTest, CtrlAInThePageSelectsThePageText) {
    ASSERT_TRUE(ArrangeAt(Place::Page));
    Press(Qt::CTRL | Qt::Key_A);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Page().SelText() == "Dear Ann"; }, kTimeout))
        << Page().SelText().toStdString();
}

// Each item, looked up by its object name, must show the key its table row presses; Ctrl+W and
// Ctrl+Shift+Z are pressed above but checked on no item here.
TEST_F(KeysTest, TheMenusShowTheirKeys) {
    const std::pair<const char*, const char*> items[] = {
        {"mSavePage", "Ctrl+S"},    {"mSaveProject", "Ctrl+Shift+S"},
        {"mOpenProject", "Ctrl+O"}, {"mNewPage", "Ctrl+N"},
        {"mExit", "Ctrl+Q"},        {"mUndo", "Ctrl+Z"},
        {"mRedo", "Ctrl+Y"},        {"mCut", "Ctrl+X"},
        {"mCopy", "Ctrl+C"},        {"mPasteNewest", "Ctrl+V"},
        {"mBold", "Ctrl+B"},        {"mItalic", "Ctrl+I"},
        {"mUnderline", "Ctrl+U"},   {"mMakeLink", "Ctrl+K"},
        {"mPLSHelp", "F1"},         {"mPrint", "Ctrl+P"}};
    for (const auto& [item, key] : items)
        EXPECT_EQ(window_.Menus().Item(item)->shortcut().toString(), key) << item;
}

// The Edit menu greys Cut, Copy and With Selected Text while nothing is selected; the keys work once there
// is.
TEST_F(KeysTest, KeysWorkAfterTheMenuGreyedTheirItems) {
    // Emitting aboutToShow with nothing selected greys Copy and the With Selected Text submenu.
    // After aboutToHide and selecting Ann, Ctrl+C and Ctrl+B must still act.
    QMenu* edit = window_.Menus().Menu("mEdit");
    emit edit->aboutToShow();
    ASSERT_FALSE(window_.Menus().Item("mCopy")->isEnabled());
    ASSERT_FALSE(window_.Menus().Menu("mSelText")->menuAction()->isEnabled());
    emit edit->aboutToHide();
    ASSERT_TRUE(ArrangeAt(Place::FaceBox));
    Press(Qt::CTRL | Qt::Key_C);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Ann");
    Press(Qt::CTRL | Qt::Key_B);
    EXPECT_TRUE(ShowsSoon("Dear <B>Ann</B>")) << Page().Source().toStdString();
}

// Italic and underline sit beside bold and turn on and off like it, each one step to undo.
TEST_F(KeysTest, ItalicAndUnderlineButtonsToggleBesideBold) {
    // The button spacing from bold to italic must equal that from italic to underline. Italic,
    // underline, then italic again leaves only underline.
    ASSERT_TRUE(ArrangeAt(Place::FaceBox));
    FontControls& fonts = window_.Fonts();
    EXPECT_EQ(fonts.bItalic()->toolTip(), "Selected text - toggle italic.");
    EXPECT_EQ(fonts.bUnderline()->toolTip(), "Selected text - toggle underline.");
    EXPECT_EQ(fonts.bItalic()->x() - fonts.bBold()->x(), fonts.bUnderline()->x() - fonts.bItalic()->x())
        << "in a row after bold";
    fonts.bItalic()->click();
    EXPECT_TRUE(ShowsSoon("Dear <I>Ann</I>")) << Page().Source().toStdString();
    fonts.bUnderline()->click();
    EXPECT_TRUE(ShowsSoon("Dear <I><U>Ann</U></I>")) << Page().Source().toStdString();
    fonts.bItalic()->click();
    EXPECT_TRUE(ShowsSoon("Dear <U>Ann</U>")) << Page().Source().toStdString();
    // Each undo trigger steps back one state, through italic with underline and italic alone, to
    // plain Dear Ann.
    for (const char* undone : {"Dear <I><U>Ann</U></I>", "Dear <I>Ann</I>", "Dear Ann"}) {
        window_.Menus().Item("mUndo")->trigger();
        EXPECT_TRUE(ShowsSoon(undone)) << undone << " " << Page().Source().toStdString();
    }
}

} // namespace
