/*
 * Drives the WBUC edit surface end to end. A real web engine view, shown under the offscreen
 * platform, loads a page written to a temporary directory, and mouse, key and input-method events
 * go to the view's focus proxy or window. The surface answers with signals (DocComplete, Click,
 * DoubleClick, RightClick, KeyPress, ElementHover) and keeps its own page model. That model's
 * Source() is checked against what the view renders, read back through JavaScript. The view
 * answers asynchronously, so every step waits on a signal spy or polls. Load must complete before
 * a click, and a click gives the caret that typing needs.
 */
#include "WBUC.h"

#include "CharacterData.h"
#include "Document.h"
#include "Element.h"
#include "ElementOps.h"
#include "ModFileOps.h"
#include "PageView.h"
#include "Selection.h"
#include "SettingsStore.h"
#include "TableOps.h"
#include "TestPictures.h"
#include "TextRange.h"
#include "ViewBinding.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Every wait on the view gives up after this many milliseconds.
constexpr int kTimeout = 15000;

// Margins are zero and the fonts large, so every element is a wide target for clicks. The FONT's
// text node is reached as HTML (child 0), BODY (child 1, after HEAD), FONT (child 0), text (child
// 0), which is the path {0, 1, 0, 0} that Select uses below.
const QByteArray kPage = R"(<HTML><HEAD><TITLE>Card</TITLE></HEAD><BODY style="margin:0">)"
                         R"(<FONT SIZE=7 COLOR="#FF0000">Hello <B>bold</B></FONT><BR>)"
                         R"(<P style="margin:0;font-size:40px">para</P>)"
                         R"(<TABLE BORDER=1 style="font-size:40px"><TR><TD id="plain">cell</TD>)"
                         R"(<TD id="withfont"><FONT>in font</FONT></TD></TR></TABLE>)"
                         R"(<IMG SRC="none.gif" WIDTH=50 HEIGHT=50></BODY></HTML>)";

// The edit surface with the real browser view under the offscreen platform.
class WBUCTest : public testing::Test {
protected:
    // settings_ is built from a file in dir_, and surface_ from settings_, so these members must
    // stay declared in the order dir_, settings_, surface_.
    WBUCTest() : settings_(dir_.filePath("KVPLS2.ini")), surface_(settings_) {
        surface_.resize(900, 700);
        surface_.show();
    }

    void Load(const QByteArray& page, ApplyDefaults applyDefaults = ApplyDefaults::No) {
        // Each Load writes the same file again, so a later page replaces the earlier one.
        const QString path = dir_.filePath("wgcard.html");
        ASSERT_TRUE(WriteTextFile(path, page));
        // The spy exists before Navo, so a DocComplete sent during the navigation is still caught.
        QSignalSpy complete(&surface_, &WBUC::DocComplete);
        surface_.Navo(path, applyDefaults);
        ASSERT_TRUE(complete.wait(kTimeout)) << "the document never completed";
    }

    // The centre of the first element that matches the CSS selector, in the view's pixels.
    QPoint CentreOf(const QString& selector) { return PointIn(selector, 0.5); }
    // A point in the element at `across` of its width (0 the left edge, 1 the right), halfway down.
    QPoint PointIn(const QString& selector, double across) {
        // (-1, -1) means no answer yet. runJavaScript answers later through the callback, and the
        // wait below spins the event loop until x is no longer negative.
        QPoint centre(-1, -1);
        surface_.View().page()->runJavaScript(
            "JSON.stringify(document.querySelector('" + selector + "').getBoundingClientRect())",
            QWebEngineScript::ApplicationWorld, [&](const QVariant& json) {
                const QJsonObject r = QJsonDocument::fromJson(json.toString().toUtf8()).object();
                // For a FONT at left 0 and 200 pixels wide, across 0.99 gives x 198, just inside
                // its right edge, which puts the caret after its last character; across 0 gives
                // its left edge, before the first character.
                centre = QPoint(int(r["left"].toDouble() + r["width"].toDouble() * across),
                                int(r["top"].toDouble() + r["height"].toDouble() / 2));
            });
        EXPECT_TRUE(QTest::qWaitFor([&] { return centre.x() >= 0; }, kTimeout));
        return centre;
    }
    // The view's focus proxy is the widget that takes the keyboard and the single clicks.
    QWidget* Input() { return surface_.View().focusProxy(); }

    // Asks the view until the script's answer passes the check, or the time is up.
    bool ShowsSoon(const QString& script, const std::function<bool(const QString&)>& check) {
        QString answer;
        // Each round queues the script again and waits 50 ms. answer keeps the newest reply that
        // has arrived, which may come from an earlier round, and the check is applied to it.
        const bool shown = QTest::qWaitFor(
            [&] {
                surface_.View().page()->runJavaScript(
                    script, QWebEngineScript::ApplicationWorld,
                    [&](const QVariant& value) { answer = value.toString(); });
                QTest::qWait(50);
                return check(answer);
            },
            kTimeout);
        // On a timeout the last reply is reported, so a failure shows what the view held instead.
        if (!shown)
            ADD_FAILURE() << "the view shows " << answer.toStdString();
        return shown;
    }

    QList<QVariant> ClickAt(QPoint at) {
        // The spy exists before the click so the signal cannot be missed. The first emission's
        // arguments are returned, or an empty list if none came in time.
        QSignalSpy clicks(&surface_, &WBUC::Click);
        QTest::mouseClick(Input(), Qt::LeftButton, {}, at);
        EXPECT_TRUE(clicks.wait(kTimeout));
        return clicks.isEmpty() ? QList<QVariant>() : clicks.takeFirst();
    }
    QList<QVariant> DoubleClickAt(QPoint at) {
        QSignalSpy doubles(&surface_, &WBUC::DoubleClick);
        // Double clicks go to the top-level window at the point mapped from view to window
        // coordinates, not to the focus proxy that takes single clicks.
        QTest::mouseDClick(surface_.window()->windowHandle(), Qt::LeftButton, {},
                           surface_.View().mapTo(surface_.window(), at));
        EXPECT_TRUE(doubles.wait(kTimeout));
        return doubles.isEmpty() ? QList<QVariant>() : doubles.takeFirst();
    }
    QString SelectedText() {
        // Reads the selection from the surface's page model, not from the view.
        return QString::fromStdString(surface_.WBDocument()->selection().createRange().text());
    }

    QTemporaryDir dir_;
    SettingsStore settings_;
    WBUC surface_;
};

// Pictures named with characters that mean something in an address show, whether the page names them
// escaped or, from an older page, as a reference with character references.
struct OddNameCase {
    const char* name;
    QString file;
    // The SRC value exactly as the page's markup carries it: percent escapes, or a character
    // reference for "&".
    QByteArray reference; // as the page holds it
};

class WBUCOddPictureNames : public WBUCTest, public testing::WithParamInterface<OddNameCase> {};

TEST_P(WBUCOddPictureNames, ThePictureShows) {
    // The picture is a 24 by 16 JPEG, so a naturalWidth of 24 shows that the file was both found
    // and decoded.
    ASSERT_TRUE(WriteTextFile(dir_.filePath(GetParam().file), JpegBytes(FilledPicture(24, 16, Qt::green))));
    Load("<HTML><BODY><IMG SRC=\"" + GetParam().reference + "\"></BODY></HTML>");
    // The script gives "false" until the image is complete, then its natural width as a string.
    EXPECT_TRUE(ShowsSoon("String(document.images[0].complete && document.images[0].naturalWidth)",
                          [](const QString& answer) { return answer == "24"; }));
}

INSTANTIATE_TEST_SUITE_P(Editor, WBUCOddPictureNames,
                         testing::Values(OddNameCase{"Hash", "Photo #3.jpg", "Photo %233.jpg"},
                                         OddNameCase{"PercentEscaped", "Photo #3.jpg", "Photo%20%233.jpg"},
                                         OddNameCase{"Percent", "100% sure.jpg", "100%25 sure.jpg"},
                                         OddNameCase{"QuestionMark", "why?.jpg", "why%3F.jpg"},
                                         OddNameCase{"Ampersand", "Mom & Dad.jpg", "Mom &amp; Dad.jpg"},
                                         OddNameCase{"Apostrophe", "Ann's.jpg", "Ann's.jpg"},
                                         OddNameCase{"NonAscii", "Grüße 🎂.jpg", "Grüße 🎂.jpg"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WBUCTest, ClickInTextBlockSetsRangeAndElement) {
    Load(kPage);
    const QList<QVariant> click = ClickAt(CentreOf("font"));
    // Click carries five values: the tag at 0, and the caret's left and top at 3 and 4, which are
    // negative when no caret is drawn.
    ASSERT_EQ(click.size(), 5);
    EXPECT_EQ(click[0].toString(), "FONT");
    EXPECT_GE(click[3].toInt(), 0) << "caret left";
    EXPECT_GE(click[4].toInt(), 0) << "caret top";
    ASSERT_TRUE(surface_.HasCurrentTextRange());
    ASSERT_TRUE(surface_.HasCurrentElement());
    EXPECT_TRUE(surface_.CurrentElement()->hasTag("FONT"));
    EXPECT_EQ(surface_.CurrentElementTag(), "FONT");
}

TEST_F(WBUCTest, ClicksOnOtherElements) {
    Load(kPage);
    struct Case {
        const char* name;
        const char* selector;
        const char* tag;
        bool caret;
        const char* currentElementTag;
        bool hasElement;
        bool hasRange;
    };
    // Each row gives the tag that the click reports, whether a caret is drawn, the tag the surface
    // calls current, and whether it keeps a current element and a text range. The body is current
    // by tag but not as an element; a picture is an element with no caret and no text range.
    for (const Case& c : {Case{"empty page space", "body", "BODY", true, "BODY", false, true},
                          Case{"cell without FONT", "#plain", "TD", true, "TD", true, true},
                          Case{"cell with FONT", "#withfont", "FONT", true, "FONT", true, true},
                          Case{"paragraph", "p", "P", true, "P", true, true},
                          Case{"picture", "img", "IMG", false, "IMG", true, false}}) {
        SCOPED_TRACE(c.name);
        QPoint at = CentreOf(c.selector);
        // The body's centre lies on other elements, so a point near the bottom right of the 900 by
        // 700 view, past all the content, is clicked for the body instead.
        if (QString(c.selector) == "body")
            at = QPoint(850, 650);
        const QList<QVariant> click = ClickAt(at);
        ASSERT_EQ(click.size(), 5);
        EXPECT_EQ(click[0].toString(), c.tag);
        EXPECT_EQ(click[3].toInt() >= 0, c.caret);
        EXPECT_EQ(surface_.CurrentElementTag(), c.currentElementTag);
        EXPECT_EQ(surface_.HasCurrentElement(), c.hasElement);
        EXPECT_EQ(surface_.HasCurrentTextRange(), c.hasRange);
    }
}

TEST_F(WBUCTest, DoubleClicksSelectWholeElements) {
    Load(kPage);
    // A double click on the bold text selects the whole FONT around it, so the selection spans
    // both the plain and the bold words.
    EXPECT_EQ(DoubleClickAt(CentreOf("b")).value(0).toString(), "FONT") << "bold text selects its text block";
    ASSERT_NE(surface_.SelectedElement(), nullptr);
    EXPECT_TRUE(surface_.SelectedElement()->hasTag("FONT"));
    EXPECT_EQ(SelectedText(), "Hello bold");
    EXPECT_EQ(surface_.CurrentSelElementTag(), "FONT");

    for (const char* place : {"#plain", "#withfont font"}) {
        // Each double click starts from a plain click in the bold text, not from the table
        // selected in the round before.
        ClickAt(CentreOf("b"));
        // In a cell, with or without a FONT inside, the double click selects the table itself and
        // drops the text range.
        EXPECT_EQ(DoubleClickAt(CentreOf(place)).value(0).toString(), "TABLE")
            << place << " selects its table";
        ASSERT_NE(surface_.SelectedElement(), nullptr);
        EXPECT_TRUE(surface_.SelectedElement()->hasTag("TABLE"));
        EXPECT_FALSE(surface_.HasCurrentTextRange());
    }
}

TEST_F(WBUCTest, RightClickIsReportedOnce) {
    surface_.SetCompat4(true);
    Load(kPage);
    ClickAt(CentreOf("font"));
    QSignalSpy rights(&surface_, &WBUC::RightClick);
    QTest::mouseClick(Input(), Qt::RightButton, {}, CentreOf("font"));
    ASSERT_TRUE(rights.wait(kTimeout));
    // A further 200 ms gives a duplicate RightClick time to arrive before the count is checked.
    QTest::qWait(200);
    EXPECT_EQ(rights.size(), 1);
    EXPECT_TRUE(surface_.HasCurrentElement()) << "a right press keeps the selection state";
}

TEST_F(WBUCTest, SelectionAndHoverInTheViewReachTheDocument) {
    Load(kPage);
    QSignalSpy hovers(&surface_, &WBUC::ElementHover);
    // The mouse is moved through the window, at the picture's centre mapped from view to window
    // coordinates.
    QTest::mouseMove(surface_.window()->windowHandle(),
                     surface_.View().mapTo(surface_.window(), CentreOf("img")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hovers.isEmpty(); }, kTimeout));
    EXPECT_EQ(hovers.last().at(0).toString(), "IMG");

    // What the user drags over arrives as the document's selection; the FONT's text node is HTML > BODY >
    // FONT.
    surface_.View().Select({{0, 1, 0, 0}, 0}, {{0, 1, 0, 0}, 5});
    // Select acts in the view, and the selection reaches the model only later, so the model's text
    // is polled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return SelectedText() == "Hello"; }, kTimeout))
        << SelectedText().toStdString();
    EXPECT_EQ(surface_.WBDocument()->selection().type(), "Text");
}

TEST_F(WBUCTest, TypingGoesWhereTheUserClicked) {
    Load("<HTML><BODY style=\"margin:0\"><FONT SIZE=7>Dear Ann</FONT></BODY></HTML>");
    // A key before any click still emits KeyPress, but with empty HTML and a zero caret left and
    // top, and the page stays unchanged.
    QSignalSpy keys(&surface_, &WBUC::KeyPress);
    QTest::keyClick(Input(), Qt::Key_A);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.size() == 1; }, kTimeout));
    EXPECT_EQ(keys.takeFirst(), (QList<QVariant>{"", 0, 0})) << "no click, no typing";

    ClickAt(PointIn("font", 0.99)); // after "Ann"
    QTest::keyClick(Input(), Qt::Key_Comma);
    QTest::keyClick(Input(), Qt::Key_Return);
    // Shift let go a moment before the key, as fast typists do: still a capital.
    QTest::simulateEvent(Input(), true, Qt::Key_Shift, Qt::NoModifier, QString(), false);
    // The press carries Shift and the text "H"; the release after Shift has gone up carries
    // neither. The capital comes from the key-down alone.
    QTest::simulateEvent(Input(), true, Qt::Key_H, Qt::ShiftModifier, QString("H"), false);
    QTest::simulateEvent(Input(), false, Qt::Key_Shift, Qt::ShiftModifier, QString(), false);
    QTest::simulateEvent(Input(), false, Qt::Key_H, Qt::NoModifier, QString("h"), false);
    QTest::keyClick(Input(), Qt::Key_I);
    // Five KeyPresses after the first one was taken: the comma, Return, Shift, H and I. Each
    // carries the typed HTML, then the caret's left and top.
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.size() == 5; }, kTimeout));
    EXPECT_EQ(keys.at(1).at(0).toString(), "<BR>");
    EXPECT_EQ(keys.at(2).at(0).toString(), "") << "Shift itself types nothing";
    EXPECT_EQ(keys.at(3).at(0).toString(), "H");
    EXPECT_GE(keys.at(4).at(1).toInt(), 0) << "caret left after typing";
    // The trailing "&nbsp;" is the space that Enter leaves after the break with the caret before
    // it, so "Hi" goes between them.
    EXPECT_TRUE(surface_.Source().contains("Dear Ann,<BR>Hi&nbsp;</FONT>"))
        << surface_.Source().toStdString();

    EXPECT_TRUE(ShowsSoon("document.querySelector('font').innerText",
                          [](const QString& text) { return text.startsWith("Dear Ann,\nHi"); }));
}

// What a keyboard or an input method hands the view: key events carrying the character that the desktop's
// layout produced (one per key, as a layout or xdotool gives them), or an input method's committed text.
struct Stroke {
    // KeyWithText sends one press and release with the text; InputMethodCommit sends a preedit and
    // then a commit of the same text.
    enum Kind { KeyWithText, InputMethodCommit } kind;
    QString text;
    Qt::Key key;
};

struct TypedCase {
    const char* name;
    std::vector<Stroke> strokes;
    const char* saved; // what the page's FONT holds afterwards
    // How many Backspaces remove what was typed: one per cluster, so a flag sent as two key events
    // counts as 1.
    int characters;    // the user-perceived characters typed
};

class TypedCharacters : public WBUCTest, public testing::WithParamInterface<TypedCase> {
protected:
    // Sends the strokes into the view, each as a person's keyboard would, and waits for each KeyPress.
    void Send(const std::vector<Stroke>& strokes) {
        QSignalSpy keys(&surface_, &WBUC::KeyPress);
        for (const Stroke& stroke : strokes) {
            if (stroke.kind == Stroke::InputMethodCommit) {
                // The preedit event shows the text while it is being composed, and only the commit
                // may type. The count check below expects one KeyPress for the pair.
                QInputMethodEvent composing(stroke.text, {});
                QCoreApplication::sendEvent(Input(), &composing);
                QInputMethodEvent commit;
                commit.setCommitString(stroke.text);
                QCoreApplication::sendEvent(Input(), &commit);
            } else {
                QTest::sendKeyEvent(QTest::KeyAction::Click, Input(), stroke.key, stroke.text,
                                    Qt::NoModifier);
            }
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return keys.size() == int(strokes.size()); }, kTimeout))
            << keys.size() << " of " << strokes.size() << " strokes arrived";
        // After the expected number has arrived, a further 100 ms lets any extra KeyPress show up
        // before the exact count is checked.
        QTest::qWait(100);
        EXPECT_EQ(keys.size(), int(strokes.size())) << "one KeyPress per stroke";
    }
    QString FontHtml() {
        const QByteArray source = surface_.Source();
        // 15 is the length of "<FONT SIZE="7">", so start falls just after it; the model writes
        // the attribute quoted although the loaded page has SIZE=7. The text ends at the first
        // "</FONT>" in the source.
        const qsizetype start = source.indexOf("<FONT SIZE=\"7\">") + 15;
        return QString::fromUtf8(source.mid(start, source.indexOf("</FONT>") - start));
    }
};

// A key event as the desktop gives it for a character that has no key of its own: keyed by the character.
Stroke Key(const char* text, std::optional<Qt::Key> key = std::nullopt) {
    const QString character = QString::fromUtf8(text);
    // Without an explicit key, the code is the first code point of the uppercased character: "д"
    // is sent with the code of "Д", and an emoji with its own code point.
    return {Stroke::KeyWithText, character, key.value_or(Qt::Key(character.toUpper().toUcs4().value(0)))};
}

TEST_P(TypedCharacters, ArriveAsTypedAndBackspaceTakesThemWhole) {
    Load("<HTML><BODY style=\"margin:0\"><FONT SIZE=7>Ann</FONT></BODY></HTML>");
    // 0.99 of the FONT's width puts the caret after "Ann".
    ClickAt(PointIn("font", 0.99));
    Send(GetParam().strokes);
    EXPECT_EQ(FontHtml(), QString::fromUtf8(GetParam().saved));
    // The view's offsets count UTF-16 units, the page's bytes: typing after the new characters lands after
    // them in both.
    Send({Key("!", Qt::Key_Exclam)});
    EXPECT_EQ(FontHtml(), QString::fromUtf8(GetParam().saved) + "!");
    // The view's text shows "&" where the page holds "&amp;".
    const QString shown = QString::fromUtf8(GetParam().saved).replace("&amp;", "&") + "!";
    EXPECT_TRUE(ShowsSoon("document.querySelector('font').textContent",
                          [&](const QString& text) { return text == shown; }));

    // Backspace takes each user-perceived character whole, never half of one.
    Send(std::vector<Stroke>(GetParam().characters + 1, Key("", Qt::Key_Backspace)));
    EXPECT_EQ(FontHtml(), "Ann");
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, TypedCharacters,
    testing::Values(TypedCase{"EAcuteFromAFrenchKey", {Key("é", Qt::Key_2)}, "Anné", 1},
                    TypedCase{"UDiaeresisFromAGermanKey", {Key("ü", Qt::Key_Udiaeresis)}, "Annü", 1},
                    TypedCase{"SharpS", {Key("ß", Qt::Key_ssharp)}, "Annß", 1},
                    TypedCase{"Cyrillic", {Key("д"), Key("н"), Key("ё"), Key("м")}, "Annднём", 4},
                    TypedCase{"CapsLock", {Key("A", Qt::Key_A), Key("B", Qt::Key_B)}, "AnnAB", 2},
                    TypedCase{"Ampersand", {Key("&", Qt::Key_Ampersand)}, "Ann&amp;", 1},
                    TypedCase{"InputMethodCommit",
                              {{Stroke::InputMethodCommit, "お誕生日", Qt::Key_unknown}},
                              "Annお誕生日",
                              4},
                    TypedCase{"Emoji", {Key("😀")}, "Ann😀", 1},
                    TypedCase{"ThumbsUpWithSkinTone", {Key("👍"), Key("🏽")}, "Ann👍🏽", 1},
                    TypedCase{"Flag", {Key("🇩"), Key("🇪")}, "Ann🇩🇪", 1},
                    TypedCase{"CombiningAccent", {Key("e", Qt::Key_E), Key("\u0301")}, "Anne\u0301", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Of these, only the "." may type. The Return release has no press before it, and the Ctrl and Alt
// chords type nothing, so exactly one KeyPress arrives.
TEST_F(WBUCTest, KeysTypeOnlyWhenTheirKeyDownReachedThePageAndNeverWithCtrl) {
    Load("<HTML><BODY style=\"margin:0\"><FONT SIZE=7>Ann</FONT></BODY></HTML>");
    ClickAt(PointIn("font", 0.99));
    QSignalSpy keys(&surface_, &WBUC::KeyPress);
    // The Enter that confirmed a dialog is let go after the dialog closed.
    QTest::keyRelease(Input(), Qt::Key_Return);
    QTest::keyClick(Input(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(Input(), Qt::Key_Q, Qt::ControlModifier);
    QTest::keyClick(Input(), Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(Input(), Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(Input(), Qt::Key_Period);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.size() == 1; }, kTimeout));
    EXPECT_EQ(keys.at(0).at(0).toString(), ".");
    EXPECT_TRUE(surface_.Source().contains("Ann.</FONT>")) << surface_.Source().toStdString();
}

// One key event as the desktop sends it: a press, a press again while the key is held (auto-repeat), or a
// release.
struct KeyEvent {
    bool press;
    Qt::Key key;
    const char* text;
    bool autoRepeat;
};

// A key-down that is not a repeat; Repeat and Up below build a held key's later presses and its
// release.
KeyEvent Down(Qt::Key key, const char* text = "") {
    return {true, key, text, false};
}
KeyEvent Repeat(Qt::Key key, const char* text = "") {
    return {true, key, text, true};
}
KeyEvent Up(Qt::Key key, const char* text = "") {
    return {false, key, text, false};
}
// Some desktops send each repeat as a release and a press, both marked as repeats.
KeyEvent RepeatUp(Qt::Key key, const char* text = "") {
    return {false, key, text, true};
}

struct KeyEventsCase {
    const char* name;
    std::vector<KeyEvent> events;
    const char* saved; // a piece of the page afterwards
};

class KeyEvents : public WBUCTest, public testing::WithParamInterface<KeyEventsCase> {};

// Each press, first or repeated, types once, in the order pressed. A release, repeat or not, types
// nothing.
TEST_P(KeyEvents, TypeAtEachKeyDownInTheOrderPressed) {
    Load("<HTML><BODY style=\"margin:0\"><FONT SIZE=7>Dear Ann</FONT></BODY></HTML>");
    ClickAt(PointIn("font", 0.99)); // after "Ann"
    QSignalSpy keys(&surface_, &WBUC::KeyPress);
    int presses = 0;
    for (const KeyEvent& event : GetParam().events) {
        // The modifiers are always none, so each character comes only from the event's text.
        QTest::simulateEvent(Input(), event.press, event.key, Qt::NoModifier, QString::fromUtf8(event.text),
                             event.autoRepeat);
        presses += event.press ? 1 : 0;
    }
    // The count waited for is the number of presses in the case, e.g. 4 for the held Backspace,
    // which removes "Ann" and the space before it is kept.
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.size() == presses; }, kTimeout))
        << keys.size() << " of " << presses << " key-downs typed";
    QTest::qWait(200);
    EXPECT_EQ(keys.size(), presses) << "one KeyPress per key-down, none for a release";
    EXPECT_TRUE(surface_.Source().contains(GetParam().saved)) << surface_.Source().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, KeyEvents,
    testing::Values(KeyEventsCase{"RolledKeys",
                                  {Down(Qt::Key_T, "t"), Down(Qt::Key_H, "h"), Up(Qt::Key_H, "h"),
                                   Up(Qt::Key_T, "t"), Down(Qt::Key_E, "e"), Up(Qt::Key_E, "e"),
                                   Down(Qt::Key_N, "n"), Up(Qt::Key_N, "n")},
                                  ">Dear Annthen</FONT>"},
                    KeyEventsCase{"AutoRepeatedLetter",
                                  {Down(Qt::Key_O, "o"), Repeat(Qt::Key_O, "o"), Repeat(Qt::Key_O, "o"),
                                   Repeat(Qt::Key_O, "o"), Up(Qt::Key_O, "o")},
                                  ">Dear Annoooo</FONT>"},
                    KeyEventsCase{"AutoRepeatAsReleaseAndPress",
                                  {Down(Qt::Key_O, "o"), RepeatUp(Qt::Key_O, "o"), Repeat(Qt::Key_O, "o"),
                                   RepeatUp(Qt::Key_O, "o"), Repeat(Qt::Key_O, "o"), Up(Qt::Key_O, "o")},
                                  ">Dear Annooo</FONT>"},
                    KeyEventsCase{"KeysPressedRightAfterHomeFollowIt",
                                  {Down(Qt::Key_Home), Down(Qt::Key_H, "h"), Down(Qt::Key_I, "i"),
                                   Up(Qt::Key_I, "i"), Up(Qt::Key_H, "h"), Up(Qt::Key_Home)},
                                  ">hiDear Ann</FONT>"},
                    KeyEventsCase{"HeldBackspace",
                                  {Down(Qt::Key_Backspace), Repeat(Qt::Key_Backspace),
                                   Repeat(Qt::Key_Backspace), Up(Qt::Key_Backspace)},
                                  ">Dear </FONT>"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ChordKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Shift alone, combined below with Ctrl for word-wise selection.
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;

struct CaretKeyCase {
    const char* name;
    const char* text;   // the text node the caret starts in
    // Offsets count UTF-8 bytes: in "Hi 👍🏽 there", "Hi " is 3 bytes, and the thumb and its skin
    // tone are 4 bytes each, so 11 is just after the emoji and 17 is the end.
    std::size_t offset; // the caret's byte offset in it
    std::vector<ChordKey> keys;
    const char* typed; // a piece of the page after an "x" is typed
};

// Caret keys on a page of lines, a cell, and a line that wraps, from a caret put at a place of the page.
class CaretTest : public WBUCTest {
protected:
    void StartAt(const char* text, std::size_t offset) {
        // The page holds two lines split by a BR, an emoji with a skin tone, a table cell,
        // monospace lines of six, six and two letters for Up and Down, a picture between two
        // FONTs, a line ending in a space, a 200-pixel DIV whose text wraps, and a 3000-pixel
        // spacer that makes the page scroll.
        Load(
            R"(<HTML><BODY style="margin:0"><FONT SIZE=7>Dear Ann</FONT><BR><FONT SIZE=7>Hi 👍🏽 there</FONT>)"
            R"(<TABLE><TR><TD><FONT>one two</FONT></TD></TR></TABLE>)"
            R"(<DIV><FONT FACE="Courier New" SIZE=7>abcdef<BR>ghijkl<BR>mn</FONT></DIV>)"
            R"(<DIV><FONT SIZE=7>pq</FONT><IMG SRC="none.gif" WIDTH=40 HEIGHT=40><FONT SIZE=7>rs</FONT></DIV>)"
            R"(<DIV><FONT SIZE=7>Lebensjahr! </FONT></DIV>)"
            R"(<DIV style="width:200px"><FONT SIZE=7>wrap me round here</FONT></DIV>)"
            R"(<DIV style="height:3000px"></DIV></BODY></HTML>)");
        // A click first gives the surface a current text range; its points are then set straight
        // to the wanted text node and offset.
        ClickAt(PointIn("font", 0.99));
        pls::page::Node* start = TextNode(text);
        ASSERT_NE(start, nullptr);
        ASSERT_EQ(surface_.CurrentTextRange()->setPoints({start, offset}, {start, offset}),
                  pls::page::DomResult::Ok);
    }
    pls::page::Node* TextNode(const char* data) {
        // Walks every node in tree order and returns the first text node whose data equals the
        // string exactly.
        for (pls::page::Node* node = surface_.WBDocument(); node; node = node->nextInTree())
            if (const pls::page::CharacterData* text = node->asCharacterData(); text && text->data() == data)
                return node;
        ADD_FAILURE() << "no text " << data;
        return nullptr;
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QSignalSpy keys(&surface_, &WBUC::KeyPress);
        QTest::keyClick(Input(), key, modifiers);
        // Shift goes down first, and is a key-down of its own that types nothing.
        const int downs = modifiers.testFlag(Qt::ShiftModifier) ? 2 : 1;
        ASSERT_TRUE(QTest::qWaitFor([&] { return keys.size() >= downs; }, kTimeout));
        // The last KeyPress must carry a caret left that is not negative, so the caret mark is
        // drawn after every key.
        EXPECT_GE(keys.last().at(1).toInt(), 0) << "the caret mark follows";
    }
};

class CaretKeys : public CaretTest, public testing::WithParamInterface<CaretKeyCase> {};

TEST_P(CaretKeys, MoveTheCaretWhereTheNextCharacterLands) {
    StartAt(GetParam().text, GetParam().offset);
    for (const ChordKey& key : GetParam().keys)
        Press(key.key, key.modifiers);
    // The "x" shows where the caret ended. Each expected fragment includes the surrounding markup,
    // such as ">" and "<", to pin the place down.
    Press(Qt::Key_X, Qt::NoModifier);
    EXPECT_TRUE(surface_.Source().contains(GetParam().typed)) << surface_.Source().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, CaretKeys,
    testing::Values(
        CaretKeyCase{"LeftInTheMiddleOfAWord", "Dear Ann", 2, {{Qt::Key_Left, {}}}, ">Dxear Ann<"},
        CaretKeyCase{"RightInTheMiddleOfAWord", "Dear Ann", 2, {{Qt::Key_Right, {}}}, ">Deaxr Ann<"},
        CaretKeyCase{
            "CtrlRightToTheNextWord", "Dear Ann", 2, {{Qt::Key_Right, Qt::ControlModifier}}, ">Dear xAnn<"},
        CaretKeyCase{
            "CtrlLeftToTheWordStart", "Dear Ann", 6, {{Qt::Key_Left, Qt::ControlModifier}}, ">Dear xAnn<"},
        CaretKeyCase{
            "LeftAtALineStart", "Hi 👍🏽 there", 0, {{Qt::Key_Left, {}}}, ">Dear Annx</FONT><BR>"},
        CaretKeyCase{"RightAtALineEnd", "Dear Ann", 8, {{Qt::Key_Right, {}}}, "<BR><FONT SIZE=\"7\">xHi"},
        CaretKeyCase{"HomeAtALineEnd", "Dear Ann", 8, {{Qt::Key_Home, {}}}, ">xDear Ann<"},
        CaretKeyCase{"EndAtALineStart", "Hi 👍🏽 there", 0, {{Qt::Key_End, {}}}, ">Hi 👍🏽 therex<"},
        CaretKeyCase{"RightBeforeAnEmojiWithASkinTone",
                     "Hi 👍🏽 there",
                     3,
                     {{Qt::Key_Right, {}}},
                     ">Hi 👍🏽x there<"},
        CaretKeyCase{"LeftAfterAnEmojiWithASkinTone",
                     "Hi 👍🏽 there",
                     11,
                     {{Qt::Key_Left, {}}},
                     ">Hi x👍🏽 there<"},
        CaretKeyCase{"HomeInATableCell", "one two", 5, {{Qt::Key_Home, {}}}, "<TD><FONT>xone two<"},
        CaretKeyCase{"EndInATableCell", "one two", 1, {{Qt::Key_End, {}}}, ">one twox</FONT></TD>"},
        CaretKeyCase{
            "HomeOnAWrappedLine", "wrap me round here", 10, {{Qt::Key_Home, {}}}, ">wrap me xround here<"},
        CaretKeyCase{
            "EndOnAWrappedLine", "wrap me round here", 1, {{Qt::Key_End, {}}}, ">wrapx me round here<"},
        CaretKeyCase{
            "EndAfterSpacesThatEndTheLine", "Lebensjahr! ", 2, {{Qt::Key_End, {}}}, ">Lebensjahr! x</FONT>"},
        CaretKeyCase{
            "CtrlHomeToThePageStart", "one two", 1, {{Qt::Key_Home, Qt::ControlModifier}}, ">xDear Ann<"},
        CaretKeyCase{"CtrlEndToThePageEnd",
                     "Dear Ann",
                     1,
                     {{Qt::Key_End, Qt::ControlModifier}},
                     ">wrap me round herex</FONT></DIV>"},
        CaretKeyCase{"DownKeepsTheColumn", "abcdef", 3, {{Qt::Key_Down, {}}}, ">abcdef<BR>ghixjkl<BR>"},
        CaretKeyCase{"UpKeepsTheColumn", "ghijkl", 3, {{Qt::Key_Up, {}}}, ">abcxdef<BR>"},
        CaretKeyCase{"DownToAShorterLineStopsAtItsEnd", "ghijkl", 5, {{Qt::Key_Down, {}}}, "<BR>mnx</FONT>"},
        CaretKeyCase{"UpAfterAShortLineComesBackToTheColumn",
                     "abcdef",
                     5,
                     {{Qt::Key_Down, {}}, {Qt::Key_Down, {}}, {Qt::Key_Up, {}}},
                     "<BR>ghijkxl<BR>"},
        CaretKeyCase{
            "DownIntoATableCell", "Hi 👍🏽 there", 0, {{Qt::Key_Down, {}}}, "<TD><FONT>xone two<"},
        CaretKeyCase{"UpOutOfATableCell", "one two", 0, {{Qt::Key_Up, {}}}, ">xHi 👍🏽 there<"},
        CaretKeyCase{"UpOnTheFirstLineStays", "Dear Ann", 2, {{Qt::Key_Up, {}}}, ">Dexar Ann<"},
        CaretKeyCase{
            "RightPastAPicture", "pq", 2, {{Qt::Key_Right, {}}}, R"(HEIGHT="40"><FONT SIZE="7">xrs<)"},
        CaretKeyCase{"LeftPastAPicture", "rs", 0, {{Qt::Key_Left, {}}}, ">pqx</FONT><IMG"},
        CaretKeyCase{"TypingReplacesTheSelection",
                     "Dear Ann",
                     8,
                     {{Qt::Key_Left, kShift | Qt::ControlModifier}, {Qt::Key_Z, {}}},
                     ">Dear zx<"},
        CaretKeyCase{"BackspaceDeletesTheSelection",
                     "Dear Ann",
                     8,
                     {{Qt::Key_Left, kShift}, {Qt::Key_Left, kShift}, {Qt::Key_Backspace, {}}},
                     ">Dear Ax<"},
        CaretKeyCase{"DeleteDeletesTheSelection",
                     "Dear Ann",
                     0,
                     {{Qt::Key_Right, kShift | Qt::ControlModifier}, {Qt::Key_Delete, {}}},
                     ">xAnn<"},
        CaretKeyCase{"CtrlBackspaceDeletesTheWordBefore",
                     "Hi 👍🏽 there",
                     17,
                     {{Qt::Key_Backspace, Qt::ControlModifier}},
                     ">Hi 👍🏽 x<"},
        CaretKeyCase{"CtrlDeleteDeletesTheWordAfter",
                     "Dear Ann",
                     0,
                     {{Qt::Key_Delete, Qt::ControlModifier}},
                     ">xAnn<"}),
    [](const auto& info) { return std::string(info.param.name); });

// All the text lies above the 3000-pixel spacer, so no caret place here needs scrolling. scrollY
// must still be 0 after Space and the caret keys, so neither may scroll the page.
TEST_F(CaretTest, SpaceAndTheCaretKeysLeaveThePageWhereItIs) {
    StartAt("Dear Ann", 8);
    Press(Qt::Key_End, Qt::ControlModifier);
    Press(Qt::Key_Space, {});
    Press(Qt::Key_Home, Qt::ControlModifier);
    Press(Qt::Key_End, {});
    QTest::qWait(500); // the engine scrolls smoothly
    EXPECT_TRUE(ShowsSoon("String(window.scrollY)", [](const QString& y) { return y == "0"; }));
}

struct ShiftCase {
    const char* name;
    const char* text; // the text node the caret starts in
    std::size_t offset;
    std::vector<ChordKey> keys;
    const char* selected; // the text selected afterwards, and shown so in the view
};

class ShiftSelection : public CaretTest, public testing::WithParamInterface<ShiftCase> {};

TEST_P(ShiftSelection, ExtendsFromWhereItStartedAndShows) {
    // The start point is the selection's fixed end, and Shift keys move only the other end. Three
    // Shift+Lefts from the end of "Dear Ann" give "Ann", and a Shift+Right then gives back "nn".
    StartAt(GetParam().text, GetParam().offset);
    for (const ChordKey& key : GetParam().keys)
        QTest::keyClick(Input(), key.key, key.modifiers);
    const QString selected = QString::fromUtf8(GetParam().selected);
    EXPECT_TRUE(ShowsSoon("window.getSelection().toString()",
                          [&](const QString& shown) { return shown == selected; }));
    EXPECT_EQ(SelectedText(), selected);
    EXPECT_EQ(surface_.IfSelection(), Selected::Text) << "the formatting commands act on it";
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, ShiftSelection,
    testing::Values(
        ShiftCase{"ShiftLeftSelectsCharacters",
                  "Dear Ann",
                  8,
                  {{Qt::Key_Left, kShift}, {Qt::Key_Left, kShift}, {Qt::Key_Left, kShift}},
                  "Ann"},
        ShiftCase{
            "ShiftRightGivesBackFromTheOtherEnd",
            "Dear Ann",
            8,
            {{Qt::Key_Left, kShift}, {Qt::Key_Left, kShift}, {Qt::Key_Left, kShift}, {Qt::Key_Right, kShift}},
            "nn"},
        ShiftCase{"ShiftCtrlLeftSelectsAWord",
                  "Dear Ann",
                  8,
                  {{Qt::Key_Left, kShift | Qt::ControlModifier}},
                  "Ann"},
        ShiftCase{"ShiftHomeSelectsToTheLineStart", "Dear Ann", 4, {{Qt::Key_Home, kShift}}, "Dear"},
        ShiftCase{"ShiftEndOverAnEmojiWithASkinTone",
                  "Hi 👍🏽 there",
                  3,
                  {{Qt::Key_End, kShift}},
                  "👍🏽 there"},
        ShiftCase{"LeftEndsTheSelectionAtItsStart",
                  "Dear Ann",
                  8,
                  {{Qt::Key_Left, kShift},
                   {Qt::Key_Left, kShift},
                   {Qt::Key_Left, kShift},
                   {Qt::Key_Left, {}},
                   {Qt::Key_Left, kShift}},
                  " "},
        ShiftCase{"RightEndsTheSelectionAtItsEnd",
                  "Dear Ann",
                  8,
                  {{Qt::Key_Left, kShift},
                   {Qt::Key_Left, kShift},
                   {Qt::Key_Left, kShift},
                   {Qt::Key_Right, {}},
                   {Qt::Key_Left, kShift}},
                  "n"},
        ShiftCase{"TypingStartsAnew",
                  "Dear Ann",
                  8,
                  {{Qt::Key_Left, kShift}, {Qt::Key_Left, kShift}, {Qt::Key_X, {}}, {Qt::Key_Left, kShift}},
                  "x"},
        ShiftCase{"APlainCaretKeyStartsAnew",
                  "Dear Ann",
                  8,
                  {{Qt::Key_Left, kShift},
                   {Qt::Key_Left, kShift},
                   {Qt::Key_Left, kShift},
                   {Qt::Key_Home, {}},
                   {Qt::Key_Right, kShift}},
                  "D"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CaretTest, PasteReplacesTheSelection) {
    StartAt("Dear Ann", 8);
    // Shift+Ctrl+Left from the end selects "Ann", which the paste replaces with the escaped
    // clipboard text.
    Press(Qt::Key_Left, kShift | Qt::ControlModifier);
    QGuiApplication::clipboard()->setText("Bob & Eve");
    surface_.PasteNewest();
    EXPECT_TRUE(surface_.Source().contains(">Dear Bob &amp; Eve<")) << surface_.Source().toStdString();
}

TEST_F(CaretTest, PageDownAndUpMoveByAScreenAndScroll) {
    QByteArray lines;
    // Sixty lines numbered 10 to 69, so every number has two digits and the line after "lineN" is
    // numbered N + 1.
    for (int i = 10; i < 70; ++i)
        lines += "<FONT SIZE=7>line" + QByteArray::number(i) + "</FONT><BR>";
    Load("<HTML><BODY style=\"margin:0\">" + lines + "</BODY></HTML>");
    ClickAt(PointIn("font", 0.99));
    Press(Qt::Key_PageDown, {});
    Press(Qt::Key_X, {});
    // 700 pixels of lines about 55 high: some ten to fourteen lines further down, and the page follows.
    const QRegularExpression typed(R"(line(\d+)x)");
    const QRegularExpressionMatch down = typed.match(QString::fromUtf8(surface_.Source()));
    ASSERT_TRUE(down.hasMatch()) << surface_.Source().toStdString();
    EXPECT_GE(down.captured(1).toInt(), 18);
    EXPECT_LE(down.captured(1).toInt(), 26);
    EXPECT_TRUE(ShowsSoon("String(window.scrollY)", [](const QString& y) { return y.toInt() > 300; }));
    // Backspace removes the "x", so the next match finds only the one typed after PageUp.
    Press(Qt::Key_Backspace, {});
    Press(Qt::Key_PageUp, {});
    Press(Qt::Key_X, {});
    const QRegularExpressionMatch up = typed.match(QString::fromUtf8(surface_.Source()));
    ASSERT_TRUE(up.hasMatch()) << surface_.Source().toStdString();
    EXPECT_LE(up.captured(1).toInt(), 12) << "a screen up again";
    EXPECT_TRUE(ShowsSoon("String(window.scrollY)", [](const QString& y) { return y == "0"; }));
}

TEST_F(WBUCTest, TabAndShiftTabWalkTheCellsAndTabInTheLastAddsARow) {
    Load(
        R"(<HTML><BODY style="margin:0"><TABLE BORDER=1 style="font-size:40px">)"
        R"(<TR><TD><FONT>a</FONT></TD><TD><FONT>b</FONT></TD></TR>)"
        R"(<TR><TD><FONT>c</FONT></TD><TD><FONT>d</FONT></TD></TR></TABLE><FONT>after</FONT></BODY></HTML>)");
    ClickAt(PointIn("td font", 0.99)); // after "a"
    QSignalSpy keys(&surface_, &WBUC::KeyPress);
    // From after "a": Tab to the end of "b", type 1; Tab to "c", type 2; Shift+Tab back to "b",
    // type 3; then Tab twice, to "c" and on to "d". Tab puts the caret at the end of the next
    // cell's text, giving "b13" and "c2".
    const std::pair<Qt::Key, Qt::KeyboardModifiers> presses[] = {
        {Qt::Key_Tab, {}},         {Qt::Key_1, {}}, {Qt::Key_Tab, {}}, {Qt::Key_2, {}},
        {Qt::Key_Backtab, kShift}, {Qt::Key_3, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}};
    for (const auto& [key, modifiers] : presses)
        QTest::keyClick(Input(), key, modifiers);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.size() == int(std::size(presses)); }, kTimeout));
    const QByteArray walked = surface_.Source();
    EXPECT_TRUE(walked.contains("<TD><FONT>a</FONT></TD><TD><FONT>b13</FONT></TD></TR>"))
        << walked.toStdString();
    // The model's source holds a TBODY that the loaded page did not write.
    EXPECT_TRUE(walked.contains("<TD><FONT>c2</FONT></TD><TD><FONT>d</FONT></TD></TR></TBODY>"))
        << walked.toStdString();

    // In the last cell, Tab makes a row like the last one and goes into its first cell.
    QTest::keyClick(Input(), Qt::Key_Tab);
    QTest::keyClick(Input(), Qt::Key_4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.size() == int(std::size(presses)) + 2; }, kTimeout));
    const QString grown = QString::fromUtf8(surface_.Source());
    // The new row copies the last one with a FONT and "&nbsp;" in each cell, and the "4" lands
    // after that space in the first cell.
    EXPECT_TRUE(grown.contains(QRegularExpression(
        R"(<TD><FONT>d</FONT></TD></TR><TR><TD><FONT [^>]*>&nbsp;4</FONT></TD><TD><FONT [^>]*>&nbsp;</FONT></TD>)"
        R"(</TR></TBODY>)")))
        << grown.toStdString();
    EXPECT_TRUE(ShowsSoon("String(document.querySelectorAll('tr').length)",
                          [](const QString& rows) { return rows == "3"; }));
    EXPECT_TRUE(Input()->hasFocus()) << "Tab never takes the keyboard out of the page";

    // The first Undo takes back the "4" and the second the whole new row, bringing the source back
    // to what it was before that Tab.
    surface_.Undo();
    surface_.Undo();
    EXPECT_EQ(surface_.Source(), walked) << "the new row is one step of its own";
}

struct OpenedPageCase {
    const char* name;
    const char* body;     // holding the text "Hello"
    const char* selector; // the element that holds it
};

// Pages opened from a file write their text in elements of every kind, and it takes typing as the program's
// own text blocks do.
class OpenedPageElements : public WBUCTest, public testing::WithParamInterface<OpenedPageCase> {};

TEST_P(OpenedPageElements, TakeTypingAndTheCaretKeys) {
    Load(QByteArray(R"(<html><body style="margin:0;font-size:40px">)") + GetParam().body + "</body></html>");
    QSignalSpy keys(&surface_, &WBUC::KeyPress);
    // At 0 of its width the click puts the caret before "H".
    const QList<QVariant> click = ClickAt(PointIn(GetParam().selector, 0)); // before "H"
    EXPECT_GE(click.value(3).toInt(), 0) << "the caret mark shows";
    // End, "!", Home, Right and Delete turn "Hello" into "Hello!", then remove the "e" after the
    // caret, giving "Hllo!".
    for (Qt::Key key : {Qt::Key_End, Qt::Key_Exclam, Qt::Key_Home, Qt::Key_Right, Qt::Key_Delete})
        QTest::keyClick(Input(), key);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.size() == 5; }, kTimeout));
    EXPECT_TRUE(surface_.Source().contains(">Hllo!</")) << surface_.Source().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Keyboard, OpenedPageElements,
                         testing::Values(OpenedPageCase{"Paragraph", "<p>Hello</p>", "p"},
                                         OpenedPageCase{"Division", "<div>Hello</div>", "div"},
                                         OpenedPageCase{"Heading", "<h1>Hello</h1>", "h1"},
                                         OpenedPageCase{"ListItem", "<ul><li>Hello</li></ul>", "li"},
                                         OpenedPageCase{"Span", "<span>Hello</span>", "span"},
                                         OpenedPageCase{"Emphasis", "<p><em>Hello</em></p>", "em"},
                                         OpenedPageCase{"Italic", "<i>Hello</i>", "i"},
                                         OpenedPageCase{"Underline", "<u>Hello</u>", "u"},
                                         OpenedPageCase{"Centred", "<center>Hello</center>", "center"},
                                         OpenedPageCase{"CellWithoutATextBlock",
                                                        "<table><tr><td>Hello</td></tr></table>", "td"}),
                         [](const auto& info) { return std::string(info.param.name); });

// What is wrong with the rendered widths of the six faces; "" when each looks like itself.
QString FaceProblems(const QMap<QString, double>& width) {
    // Widths are compared for exact equality, so two faces that fall back to the same font measure
    // the same.
    QStringList problems;
    // The default face is itself a serif; Times New Roman may rightly look like it.
    for (const char* face : {"Arial", "Verdana", "Comic Sans MS", "Courier New", "Tahoma"})
        if (width.value(face) == width.value("No Such Face"))
            problems << QString(face) + " renders as the default face";
    const std::pair<const char*, const char*> distinct[] = {{"Comic Sans MS", "Arial"},
                                                            {"Comic Sans MS", "Verdana"},
                                                            {"Verdana", "Arial"},
                                                            {"Times New Roman", "Arial"},
                                                            {"Courier New", "Times New Roman"}};
    for (const auto& [a, b] : distinct)
        if (width.value(a) == width.value(b))
            problems << QString(a) + " looks like " + b;
    if (width.value("Verdana") != width.value("Tahoma"))
        problems << "Verdana and Tahoma differ, though one look-alike shows both";
    return problems.join("; ");
}

TEST_F(WBUCTest, SixFacesLookLikeThemselves) {
    QByteArray page = "<HTML><BODY style=\"margin:0\">";
    // "No Such Face" renders in the default face and gives the width that the other faces are
    // compared with.
    for (const char* face :
         {"Arial", "Verdana", "Times New Roman", "Comic Sans MS", "Courier New", "Tahoma", "No Such Face"})
        page += QByteArray("<P><FONT SIZE=7 FACE=\"") + face + "\">Handgloves 1234</FONT></P>";
    Load(page + "</BODY></HTML>");
    QMap<QString, double> width;
    // The look-alikes load while the page is laid out; ask until every face renders as its own.
    ShowsSoon("Array.from(document.querySelectorAll('font'), (f) => "
              "f.getAttribute('face') + '=' + f.getBoundingClientRect().width).join(';')",
              [&](const QString& answer) {
                  width.clear();
                  for (const QString& entry : answer.split(';'))
                      width[entry.section('=', 0, 0)] = entry.section('=', 1).toDouble();
                  return FaceProblems(width).isEmpty();
              });
    EXPECT_EQ(FaceProblems(width), "");
    EXPECT_TRUE(surface_.Source().contains("FACE=\"Comic Sans MS\"")) << "the page keeps the face's name";
}

// The browser joins the stray text that it fosters out of the table with the text before the table; so
// must the document, or every node path after it points one node off.
TEST_F(WBUCTest, TypingAfterATableWithStrayTextLandsWhereClicked) {
    // The "&nbsp;" inside the TR but outside any TD is text that the browser moves out of the
    // table.
    Load("<HTML><BODY style=\"margin:0\">Dear <TABLE><TR><TD>Cell</TD>&nbsp;</TR></TABLE>"
         "<FONT SIZE=7>Love Ann</FONT></BODY></HTML>");
    const QList<QVariant> click = ClickAt(PointIn("font", 0.99));
    ASSERT_FALSE(click.isEmpty());
    EXPECT_EQ(click.at(0).toString(), "FONT");
    QSignalSpy keys(&surface_, &WBUC::KeyPress);
    QTest::keyClick(Input(), Qt::Key_I);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.size() == 1; }, kTimeout));
    // The "i" must land after "Ann" in both the model and the view, which shows that both count
    // the nodes the same way.
    EXPECT_TRUE(surface_.Source().contains("<FONT SIZE=\"7\">Love Anni</FONT>"))
        << surface_.Source().toStdString();
    EXPECT_TRUE(ShowsSoon("document.querySelector('font').textContent",
                          [](const QString& text) { return text == "Love Anni"; }));
}

// One clipboard, as on every desktop: the page's copy reaches other programs, and the newest copy, the page's
// or another program's, is what Ctrl+V pastes.
TEST_F(WBUCTest, CopyAndPasteShareTheDesktopsClipboard) {
    Load(kPage);
    // Selects "Hello", the first five characters of the first FONT's text node.
    surface_.View().Select({{0, 1, 0, 0}, 0}, {{0, 1, 0, 0}, 5});
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface_.SelText() == "Hello"; }, kTimeout));
    // Copy puts both plain text and HTML on the desktop clipboard.
    surface_.Copy();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), "Hello");
    EXPECT_TRUE(copied->html().contains("Hello")) << copied->html().toStdString();

    ClickAt(CentreOf("#plain"));
    // Another program's copy is now the newest, so PasteNewest pastes it as escaped text into the
    // cell just clicked.
    QGuiApplication::clipboard()->setText("FROM <OUTSIDE>");
    surface_.PasteNewest();
    EXPECT_TRUE(surface_.Source().contains("FROM &lt;OUTSIDE&gt;")) << surface_.Source().toStdString();

    // The picture is selected whole, copied, and pasted into the other cell, so the source then
    // holds two IMG elements.
    DoubleClickAt(CentreOf("img"));
    ASSERT_EQ(surface_.IfSelection(), Selected::Element);
    surface_.Copy();
    ClickAt(CentreOf("#withfont"));
    surface_.PasteNewest();
    EXPECT_EQ(surface_.Source().count("<IMG"), 2) << "the copied picture is pasted as a picture";
}

// A name the page's parser takes but the browser's createElement refuses never breaks the view.
TEST_F(WBUCTest, AnElementOfAnOddNameShowsAndTheViewFollowsLaterEdits) {
    Load(kPage);
    // The first insertion carries an element whose name the browser's createElement refuses. The
    // second insertion must still reach the view, which the body text ending in all three pieces
    // shows.
    surface_.WBDocument()->body()->insertAdjacentHtml(pls::page::AdjacentPosition::BeforeEnd,
                                                      "<ann@example.org>Ann</ann@example.org><P>after</P>");
    surface_.WBDocument()->body()->insertAdjacentHtml(pls::page::AdjacentPosition::BeforeEnd, "<P>later</P>");
    EXPECT_TRUE(ShowsSoon("document.body.textContent",
                          [](const QString& text) { return text.endsWith("Annafterlater"); }));
}

TEST_F(WBUCTest, ElementClipboardAndFormattingThroughTheSurface) {
    Load(kPage);
    DoubleClickAt(CentreOf("img"));
    // A double click on the picture selects it as a whole element.
    EXPECT_EQ(surface_.IfSelection(), Selected::Element);
    surface_.SetSelColor("#00FF00");
    EXPECT_FALSE(surface_.Source().contains("#00FF00")) << "no formatting while a whole element is selected";
    // Cut keeps the picture as a tag clip and removes it from the page.
    surface_.Cut();
    EXPECT_TRUE(surface_.HasTagClip());
    EXPECT_FALSE(surface_.Source().contains("<IMG"));

    ClickAt(QPoint(850, 650)); // empty page space: no current element
    surface_.Paste(PasteFrom::TagClip);
    // With no current element, the picture goes at the end of the body, with its attributes
    // written quoted.
    EXPECT_TRUE(surface_.Source().contains(R"(<IMG SRC="none.gif" WIDTH="50" HEIGHT="50"></BODY>)"))
        << surface_.Source().toStdString();

    surface_.View().Select({{0, 1, 0, 0}, 0}, {{0, 1, 0, 0}, 5});
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface_.SelText() == "Hello"; }, kTimeout));
    EXPECT_EQ(surface_.IfSelection(), Selected::Text);
    surface_.SetSelColor("#00FF00");
    EXPECT_TRUE(surface_.Source().contains("#00FF00")) << surface_.Source().toStdString();
    // With only text selected, there is no whole element to move.
    EXPECT_EQ(surface_.MoveElementOneElement(Toward::Next), MoveResult::NothingSelected)
        << "nothing selected as a whole";
}

// A drag over text, held still for a while before the button goes up, as people do: the click that the
// browser sends at the end of the drag leaves the dragged text selected, and the commands act on exactly it.
class DragSelection : public WBUCTest, public testing::WithParamInterface<int> {
protected:
    // The left and right ends of characters [from, to) of the element's first text node, halfway down.
    std::pair<QPoint, QPoint> TextEnds(const QString& selector, int from, int to) {
        // (-1, -1) means no answer yet, as in PointIn.
        std::pair<QPoint, QPoint> ends{{-1, -1}, {-1, -1}};
        surface_.View().page()->runJavaScript(
            QString("(function () { const t = document.querySelector('%1').firstChild;"
                    " const r = document.createRange(); r.setStart(t, %2); r.setEnd(t, %3);"
                    " return JSON.stringify(r.getBoundingClientRect()); })()")
                .arg(selector)
                .arg(from)
                .arg(to),
            QWebEngineScript::ApplicationWorld, [&](const QVariant& json) {
                const QJsonObject r = QJsonDocument::fromJson(json.toString().toUtf8()).object();
                const int middle = int(r["top"].toDouble() + r["height"].toDouble() / 2);
                // One pixel inside each end, so the points fall on the first and last characters
                // of the range and not on their neighbours. For 5 to 8 of "Dear Ann" that is
                // "Ann".
                ends = {QPoint(int(r["left"].toDouble()) + 1, middle),
                        QPoint(int(r["right"].toDouble()) - 1, middle)};
            });
        EXPECT_TRUE(QTest::qWaitFor([&] { return ends.first.x() >= 0; }, kTimeout));
        return ends;
    }

    void Drag(QPoint from, QPoint to, int pauseBeforeRelease) {
        QSignalSpy clicks(&surface_, &WBUC::Click);
        QTest::mousePress(Input(), Qt::LeftButton, {}, from);
        constexpr int kSteps = 6;
        for (int step = 1; step <= kSteps; ++step)
            QTest::mouseMove(Input(), from + (to - from) * step / kSteps, 15);
        // The mouse rests at the end for the case's pause before the button goes up.
        QTest::qWait(pauseBeforeRelease);
        QTest::mouseRelease(Input(), Qt::LeftButton, {}, to);
        EXPECT_TRUE(clicks.wait(kTimeout)) << "the browser ends every drag with a click";
    }
};

TEST_P(DragSelection, SelectsTheDraggedTextForTheCommands) {
    Load("<HTML><BODY style=\"margin:0\"><FONT SIZE=7>Dear Ann</FONT></BODY></HTML>");
    const auto [from, to] = TextEnds("font", 5, 8);
    Drag(from, to, GetParam());
    QTest::qWait(100); // whatever the view still reports of the drag
    // The final click after the drag must leave "Ann" selected rather than collapse it to a caret.
    EXPECT_EQ(SelectedText(), "Ann");
    EXPECT_EQ(surface_.IfSelection(), Selected::Text);
    surface_.SetSelFontSize("3");
    // The size command wraps exactly the dragged text in its own FONT.
    EXPECT_TRUE(surface_.Source().contains(R"(Dear <FONT SIZE="3">Ann</FONT>)"))
        << surface_.Source().toStdString();
}

INSTANTIATE_TEST_SUITE_P(PauseBeforeRelease, DragSelection, testing::Values(0, 10, 100, 300),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "ms";
                         });

TEST_F(DragSelection, ShiftClickSelectsAndAPlainClickDoesNot) {
    Load("<HTML><BODY style=\"margin:0\"><FONT SIZE=7>Dear Ann</FONT></BODY></HTML>");
    const auto [from, to] = TextEnds("font", 5, 8);
    ClickAt(from);
    // A plain click only gives a caret and a text range.
    EXPECT_EQ(surface_.IfSelection(), Selected::Nothing) << "a plain click selects nothing";
    EXPECT_TRUE(surface_.HasCurrentTextRange());
    QSignalSpy clicks(&surface_, &WBUC::Click);
    // Shift+click extends from the earlier click, before "A", to the end of "Ann".
    QTest::mouseClick(Input(), Qt::LeftButton, Qt::ShiftModifier, to);
    ASSERT_TRUE(clicks.wait(kTimeout));
    QTest::qWait(100);
    EXPECT_EQ(SelectedText(), "Ann");
    EXPECT_EQ(surface_.IfSelection(), Selected::Text);
    surface_.ToggleBold();
    EXPECT_TRUE(surface_.Source().contains("Dear <B>Ann</B>")) << surface_.Source().toStdString();
}

TEST_F(DragSelection, TypingReplacesTheDraggedTextAndShiftClickedText) {
    Load("<HTML><BODY style=\"margin:0\"><FONT SIZE=7>Dear Ann</FONT></BODY></HTML>");
    auto [from, to] = TextEnds("font", 5, 8);
    Drag(from, to, 0);
    QSignalSpy keys(&surface_, &WBUC::KeyPress);
    // The typed "b" replaces the dragged "Ann" with no Shift, leaving "Dear b".
    QTest::keyClick(Input(), Qt::Key_B);
    ASSERT_TRUE(keys.wait(kTimeout));
    EXPECT_TRUE(surface_.Source().contains(">Dear b</FONT>")) << surface_.Source().toStdString();

    // The text is now "Dear b", so characters 0 to 4 are "Dear".
    std::tie(from, to) = TextEnds("font", 0, 4);
    ClickAt(from);
    QSignalSpy clicks(&surface_, &WBUC::Click);
    QTest::mouseClick(Input(), Qt::LeftButton, Qt::ShiftModifier, to);
    ASSERT_TRUE(clicks.wait(kTimeout));
    QTest::keyClick(Input(), Qt::Key_Right, kShift); // goes on from where the click began
    // Shift+Right has added the space, so Delete removes "Dear " and leaves "b".
    QTest::keyClick(Input(), Qt::Key_Delete);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.size() == 3; }, kTimeout));
    EXPECT_TRUE(surface_.Source().contains(">b</FONT>")) << surface_.Source().toStdString();
}

TEST_F(WBUCTest, CaretFollowsTypingAtTheEndOfALine) {
    Load("<HTML><BODY></BODY></HTML>"); // a new, empty page
    // A click in an empty body reports BODY, and typing there still works.
    const QList<QVariant> click = ClickAt(QPoint(850, 650));
    ASSERT_EQ(click.value(0).toString(), "BODY");
    QSignalSpy keys(&surface_, &WBUC::KeyPress);
    for (Qt::Key key : {Qt::Key_M, Qt::Key_E, Qt::Key_R, Qt::Key_R, Qt::Key_Y})
        QTest::keyClick(Input(), key);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.size() == 5; }, kTimeout));
    // The first and last KeyPress carry the caret's left, which must grow as letters are added at
    // the end of the line.
    EXPECT_GT(keys.at(4).at(1).toInt(), keys.at(0).at(1).toInt())
        << "the caret moves right as letters are typed";
}

// The view shows a typed character before the program has typed it into the page; whether the program keeps
// it or has it taken back (Shift+Space types a non-breaking space), the view ends as the page, keys sent
// faster than the view answers included.
TEST_F(WBUCTest, TypingShownAtOnceEndsAsThePage) {
    Load("<HTML><BODY style=\"margin:0\"><FONT SIZE=7>Ann</FONT></BODY></HTML>");
    ClickAt(PointIn("font", 0.99));
    QSignalSpy keys(&surface_, &WBUC::KeyPress);
    // Each call sends a press and a release carrying the given text and modifiers.
    const auto key = [&](Qt::Key code, const QString& text, Qt::KeyboardModifiers modifiers = {}) {
        QTest::sendKeyEvent(QTest::KeyAction::Click, Input(), code, text, modifiers);
    };
    // The keys are sent without waiting in between. The Shift+Space becomes "&nbsp;", "&" becomes
    // "&amp;", Return gives a break with a "&nbsp;" after it, Backspace removes the "c", and "é"
    // and the emoji go before that trailing space.
    key(Qt::Key_A, "a");
    key(Qt::Key_Space, " ", Qt::ShiftModifier);
    key(Qt::Key_B, "b");
    key(Qt::Key_Ampersand, "&");
    key(Qt::Key_Return, "\r");
    key(Qt::Key_C, "c");
    key(Qt::Key_Backspace, "");
    key(Qt::Key_2, "é");
    key(Qt::Key(0x1F600), "😀");
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.size() == 9; }, kTimeout)) << keys.size() << " of 9 keys";
    EXPECT_TRUE(surface_.Source().contains("Anna&nbsp;b&amp;<BR>é😀&nbsp;</FONT>"))
        << surface_.Source().toStdString();
    // The view writes the break as "<br>" in lower case but must otherwise match the model.
    EXPECT_TRUE(ShowsSoon("document.querySelector('font').innerHTML",
                          [](const QString& html) { return html == "Anna&nbsp;b&amp;<br>é😀&nbsp;"; }));
    // Every KeyPress, including Backspace, must carry a caret left that is not negative.
    for (const QList<QVariant>& typed : keys)
        EXPECT_GE(typed.at(1).toInt(), 0) << "a caret after " << typed.at(0).toString().toStdString();
}

TEST_F(WBUCTest, DefaultsPushedIntoNewPagesAndTakenFromOthers) {
    // The setting is written before the surface is built, so the new surface starts with this body
    // font colour.
    settings_.write(SettingsStore::kSettings, "BCol", "#112233");
    WBUC fresh(settings_);
    EXPECT_EQ(fresh.BodyFontColor(), "#112233");
    fresh.SetBGColor("#00FF00");
    // With no page loaded, SetBGColor leaves BGColor at "#FFFFFF".
    EXPECT_EQ(fresh.BGColor(), "#FFFFFF") << "BGColor written before a page loaded stays";

    // Without applying defaults, the page's own TEXT and LINK colours are read, and no font size
    // is written into it.
    Load(R"(<HTML><BODY TEXT="#000080" LINK="#800000">x</BODY></HTML>)", ApplyDefaults::No);
    EXPECT_EQ(surface_.BodyFontSize(), "3") << "a page without a size shows the browsers' own";
    EXPECT_EQ(surface_.BodyFontColor(), "#000080");
    EXPECT_EQ(surface_.LinkColor(), "#800000");
    EXPECT_FALSE(surface_.Source().contains("font-size")) << surface_.Source().toStdString();

    // Applying defaults pushes the text colour read from the previous page, a white background and
    // "font-size: medium" into the new page.
    Load("<HTML><BODY>x</BODY></HTML>", ApplyDefaults::Yes);
    const QByteArray source = surface_.Source();
    EXPECT_TRUE(source.contains(R"(TEXT="#000080")")) << source.toStdString();
    EXPECT_TRUE(source.contains(R"(BGCOLOR="#FFFFFF")")) << source.toStdString();
    EXPECT_TRUE(source.contains("font-size: medium")) << source.toStdString();
}

struct SavedSizeCase {
    const char* name;
    // The page's CSS keyword size; number is the size that BodyFontSize must report for it.
    const char* size; // the body's CSS size as an older page has it
    const char* number;
};

// A page keeps the size it was saved with: its style is read, and the number shown is the one that looks
// like it now.
class PagesSavedBefore : public WBUCTest, public testing::WithParamInterface<SavedSizeCase> {};

TEST_P(PagesSavedBefore, KeepTheirLook) {
    const QByteArray page = QByteArray(R"(<HTML><HEAD></HEAD><BODY STYLE="font-size: )") + GetParam().size +
                            R"(; font-family: Arial, Helvetica">Dear Ann</BODY></HTML>)";
    Load(page, ApplyDefaults::No);
    EXPECT_EQ(surface_.BodyFontSize(), GetParam().number);
    // Loading alone rewrites nothing: the source matches the file byte for byte.
    EXPECT_EQ(surface_.Source(), page);
    // Setting size 4 writes "font-size: large" into the page.
    surface_.SetBodyFontSize("4");
    EXPECT_TRUE(surface_.Source().contains("font-size: large")) << "asked, the page takes the new size";
}

INSTANTIATE_TEST_SUITE_P(Editor, PagesSavedBefore,
                         testing::Values(SavedSizeCase{"SizeOne", "xx-small", "1"},
                                         SavedSizeCase{"SizeTwo", "x-small", "1"},
                                         SavedSizeCase{"SizeThree", "small", "2"},
                                         SavedSizeCase{"SizeSix", "x-large", "5"}),
                         [](const auto& info) { return std::string(info.param.name); });

// How high the view draws the caret at the start of the text node, in pixels; -1 when it cannot tell.
int CaretHeightAt(WBUC& surface, pls::page::Node& text) {
    // -2 means no answer yet; the callback sets -1 when the view gives no caret rectangle.
    int height = -2;
    surface.Binding().MeasureCaret(
        {&text, 0}, [&](std::optional<QRect> caret) { height = caret ? caret->height() : -1; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return height != -2; }, kTimeout));
    return height;
}

TEST_F(WBUCTest, BodyTextAndCellTextOfSizeThreeShowAtTheSameHeight) {
    // Size 3 is set before this second surface is built, so the defaults it applies carry that
    // size.
    settings_.write(SettingsStore::kSettings, "BSz", "3");
    WBUC surface(settings_);
    surface.resize(900, 700);
    surface.show();
    const QString path = dir_.filePath("wgcard.html");
    ASSERT_TRUE(WriteTextFile(path, "<HTML><BODY>Dear Ann</BODY></HTML>"));
    QSignalSpy complete(&surface, &WBUC::DocComplete);
    surface.Navo(path, ApplyDefaults::Yes);
    ASSERT_TRUE(complete.wait(kTimeout));
    // A one-cell table with a borderless white box and no padding, in the body font.
    surface.AddTable({"300", "100", "0", "#FFFFFF", "Left", "Left", "Top", "0"}, {1, 1});
    pls::page::Document& document = *surface.WBDocument();
    // The body's first child is the "Dear Ann" text node.
    pls::page::Node* body = document.body()->firstChild();
    pls::page::Node* cell = nullptr;
    // The loop keeps the last FONT in source order, which here is the new table's cell FONT, and
    // takes its "&nbsp;" text node.
    for (pls::page::Element* element : document.allElements())
        if (element->hasTag("FONT"))
            cell = element->firstChild();
    ASSERT_TRUE(body && body->asCharacterData() && cell && cell->asCharacterData());
    const int bodyHeight = CaretHeightAt(surface, *body);
    EXPECT_GT(bodyHeight, 0);
    // The body text and the cell text must get the same caret height.
    EXPECT_EQ(CaretHeightAt(surface, *cell), bodyHeight) << surface.Source().toStdString();
}

TEST_F(WBUCTest, DocumentChangesShowInTheView) {
    Load(kPage);
    // Both changes go to the model through the surface, and the view must follow.
    surface_.SetBGColor("#00FF00");
    surface_.SetTitle("Dear Ann");
    EXPECT_TRUE(ShowsSoon("document.body.getAttribute('bgcolor')",
                          [](const QString& colour) { return colour == "#00FF00"; }));
    // The title is read from the view itself, not through a script.
    EXPECT_TRUE(QTest::qWaitFor([&] { return surface_.View().title() == "Dear Ann"; }, kTimeout));
}

} // namespace
