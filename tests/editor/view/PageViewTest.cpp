/*
 * Drives a PageView under the offscreen platform with simulated mouse clicks, keys and
 * input-method events, and checks what its PageBridge reports and what the page's HTML becomes.
 * Each test first shows a page through Show, which places it at wgcard.html in a temporary folder
 * and waits until the page's script reports ready; every other helper expects a page that has
 * reported. The page answers asynchronously, so PageHtml, AnswerSoon and Await spin the event loop
 * up to kTimeout instead of reading at once. Files written into that folder sit beside the page,
 * which lets the picture tests check what the view loads from the page's folder and what it
 * refuses.
 */
#include "PageView.h"

#include "ModFileOps.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWindow>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// This process's resident memory, as the kernel counts it.
qint64 ResidentKilobytes() {
    // Reads the VmRSS line of the process status: "VmRSS:    12345 kB" loses its first six
    // characters, is trimmed to "12345 kB" and split at the space, giving 12345.
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    // Reached when the file could not be read or has no VmRSS line; the memory check then compares
    // against zero.
    return 0;
}

// Milliseconds; every wait in these tests uses this one limit.
constexpr int kTimeout = 15000;

// The real browser view under the offscreen platform, driven by simulated mouse and keys.
class PageViewTest : public testing::Test {
protected:
    // The view is sized and shown before any page loads, so points such as (20, 20) fall inside it
    // and pages lay out at 800 x 600.
    void SetUp() override {
        view_.resize(800, 600);
        view_.show();
    }

    // The spy exists before ShowPage runs, so a pageReady emitted during or right after the call
    // is still counted.
    void Show(const QByteArray& page) {
        QSignalSpy ready(&view_.Bridge(), &PageBridge::pageReady);
        view_.ShowPage(dir_.filePath("wgcard.html"), page);
        ASSERT_TRUE(ready.wait(kTimeout)) << "the page's script never reported";
    }
    // Asked anew on each call instead of being stored, since a new page may bring a new input
    // widget.
    QWidget* Input() { return view_.focusProxy(); }

    // Sent to the window, as a real double-click arrives; the view's own widget would see two single clicks.
    void DoubleClick(QPoint at) {
        // The point is mapped into window coordinates because the event goes to the window's
        // handle, not to the view.
        QTest::mouseDClick(view_.window()->windowHandle(), Qt::LeftButton, {},
                           view_.mapTo(view_.window(), at));
    }

    // toHtml answers through a callback on a later turn of the event loop; qWaitFor spins the loop
    // until the callback has set done, and on timeout the expectation fails and the text returned
    // is empty.
    QString PageHtml() {
        QString html;
        bool done = false;
        view_.page()->toHtml([&](const QString& text) {
            html = text;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, kTimeout));
        return html;
    }

    // The script's answer once it is not empty; empty when it never was.
    QString AnswerSoon(const char* script) {
        // The outer wait reruns the script each round until it answers something non-empty; the
        // inner wait only waits for one round's callback. The script runs in the application
        // world, apart from the page's own scripts.
        QString answer;
        (void)QTest::qWaitFor(
            [&] {
                bool answered = false;
                view_.page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                            [&](const QVariant& value) {
                                                answer = value.toString();
                                                answered = true;
                                            });
                return QTest::qWaitFor([&] { return answered; }, kTimeout) && !answer.isEmpty();
            },
            kTimeout);
        return answer;
    }

    // The first picture's own size once the view has it, as "WxH".
    std::string PictureSizeSoon() {
        // The script gives an empty string until the first image is complete with a non-zero
        // natural width, which makes AnswerSoon ask again; a 40 x 20 picture gives "40x20".
        return AnswerSoon("(function(){const i=document.images[0];"
                          "return i.complete&&i.naturalWidth?i.naturalWidth+'x'+i.naturalHeight:'';})()")
            .toStdString();
    }

    // Called after the request that causes the signal, so the spy sees only emissions from then
    // on; returns the first emission's arguments, or an empty list after a timeout.
    template <typename Signal> QList<QVariant> Await(Signal signal) {
        QSignalSpy spy(&view_.Bridge(), signal);
        EXPECT_TRUE(spy.count() > 0 || spy.wait(kTimeout));
        return spy.isEmpty() ? QList<QVariant>() : spy.takeFirst();
    }

    // Declared before view_, so the folder exists before the view is built and outlives it.
    QTemporaryDir dir_;
    PageView view_;
};

// The top-left FONT, a link to a page that is not in the folder, and an inline script that would
// change the title: the tests below click, follow and run against these three parts.
const QByteArray kPage = R"(<HTML><HEAD><TITLE>Card</TITLE></HEAD><BODY style="margin:0">)"
                         R"(<FONT SIZE=7 FACE="Arial">Hello<B>bold</B></FONT><BR>)"
                         R"(<A HREF="Page2.html"><FONT SIZE=7>next</FONT></A>)"
                         R"(<SCRIPT>document.title = "changed by the page";</SCRIPT></BODY></HTML>)";

// Paths count child nodes from the document: 0 is HTML, 1 is BODY (HEAD being 0 under HTML), then
// 0 is the FONT.
TEST_F(PageViewTest, ClickReportsElementAndCaretAndFollowsNoLink) {
    Show(kPage);
    QSignalSpy clicks(&view_.Bridge(), &PageBridge::clicked);

    QTest::mouseClick(Input(), Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(clicks.wait(kTimeout));
    auto report = clicks.takeFirst().at(0).value<PointerReport>();
    EXPECT_EQ(report.tag, "FONT");
    EXPECT_EQ(report.target, (QList<int>{0, 1, 0})) << "HTML > BODY > FONT";
    EXPECT_EQ(report.caret.path, (QList<int>{0, 1, 0, 0})) << "the text node of the FONT";
    EXPECT_GE(report.caret.offset, 0);
    ASSERT_TRUE(report.caretBox);
    EXPECT_GE(report.caretBox->x(), 0);

    // The second click, at y = 100, lands on the link's line below the tall SIZE=7 text; the 300
    // ms wait gives a navigation time to start before the URL is compared.
    const QUrl before = view_.url();
    QTest::mouseClick(Input(), Qt::LeftButton, {}, QPoint(30, 100));
    ASSERT_TRUE(clicks.wait(kTimeout));
    report = clicks.takeFirst().at(0).value<PointerReport>();
    EXPECT_EQ(report.tag, "FONT") << "the FONT inside the link";
    QTest::qWait(300);
    EXPECT_EQ(view_.url(), before) << "a click on a link never navigates";
}

// The title still reads "Card" and the HTML lacks the script's title, so the inline SCRIPT never
// ran.
TEST_F(PageViewTest, PageScriptsDoNotRun) {
    Show(kPage);
    EXPECT_EQ(view_.title(), "Card");
    EXPECT_FALSE(PageHtml().contains("changed by the page</title>"));
}

TEST_F(PageViewTest, InputMethodStaysOnAndItsCommitsAreReported) {
    // Two loads, so the check also covers the input widget the second page brings.
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        Show(kPage); // the engine may give each page a new input widget
        // Dead keys, compose sequences and input methods work only where the input widget takes them.
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(Input(), &query);
        EXPECT_TRUE(query.value(Qt::ImEnabled).toBool());

        QSignalSpy commits(&view_.Bridge(), &PageBridge::textCommitted);
        // A pre-edit string alone must report nothing; only the following commit string is
        // reported, exactly once.
        QInputMethodEvent composing("あ", {});
        QCoreApplication::sendEvent(Input(), &composing);
        QInputMethodEvent commit;
        commit.setCommitString("ありがとう");
        QCoreApplication::sendEvent(Input(), &commit);
        ASSERT_EQ(commits.size(), 1) << "nothing while composing, the commit once";
        EXPECT_EQ(commits.at(0).at(0).toString(), "ありがとう");
    }
}

TEST_F(PageViewTest, KeysAndButtonsAreReported) {
    Show(kPage);
    QSignalSpy keys(&view_.Bridge(), &PageBridge::keyPressed);
    // The click gives the page focus before the keys are sent.
    QTest::mouseClick(Input(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::keyClick(Input(), Qt::Key_A);
    QTest::keyClick(Input(), Qt::Key_1, Qt::ShiftModifier);
    // A release, as of the Enter that closed a dialog, is no key of its own: not reported.
    QTest::keyRelease(Input(), Qt::Key_Return);
    QTest::keyClick(Input(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(Input(), Qt::Key_C, Qt::AltModifier);
    QTest::sendKeyEvent(QTest::KeyAction::Click, Input(), Qt::Key_Udiaeresis, QString("ü"), Qt::NoModifier);
    // The keys reported, without the modifier keys themselves.
    const auto reported = [&] {
        QStringList list;
        for (const QList<QVariant>& signal : keys) {
            const KeyReport key = signal.at(0).value<KeyReport>();
            // 16, 17 and 18 are the DOM key codes of Shift, Control and Alt, the modifier keys
            // themselves. Each entry reads "keyCode shift chord text", such as "65 0 0 a" for A.
            if (key.keyCode < 16 || key.keyCode > 18)
                list << QString("%1 %2 %3 %4")
                            .arg(key.keyCode)
                            .arg(key.shift)
                            .arg(int(key.chord))
                            .arg(key.text);
        }
        return list;
    };
    // Waits for the five keys; on failure the message lists what did arrive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reported().size() >= 5; }, kTimeout))
        << reported().join(", ").toStdString();
    const QStringList list = reported();
    EXPECT_EQ(list.at(0), "65 0 0 a");
    EXPECT_EQ(list.at(1), "49 1 0 1");
    EXPECT_EQ(list.at(2).section(' ', 0, 2), "67 0 1") << "Ctrl+C is a command";
    EXPECT_EQ(list.at(3).section(' ', 0, 2), "67 0 2") << "Alt+C is a chord of its own";
    EXPECT_EQ(list.at(4).section(' ', 3), "ü") << "the character comes from the key event";
    // An extra pause, so that a late report of the lone Enter release would have arrived and been
    // counted.
    QTest::qWait(200);
    EXPECT_EQ(reported().size(), 5) << "the release of Enter alone is not reported";

    QSignalSpy releases(&view_.Bridge(), &PageBridge::mouseReleased);
    // The right button is reported as 2 in the release report.
    QTest::mouseClick(Input(), Qt::RightButton, {}, QPoint(20, 20));
    ASSERT_TRUE(releases.wait(kTimeout));
    EXPECT_EQ(releases.takeFirst().at(0).value<PointerReport>().button, 2);

    QSignalSpy doubles(&view_.Bridge(), &PageBridge::doubleClicked);
    DoubleClick(QPoint(20, 20));
    ASSERT_TRUE(doubles.wait(kTimeout));
    EXPECT_EQ(doubles.takeFirst().at(0).value<PointerReport>().tag, "FONT");
}

TEST_F(PageViewTest, ChangesAndSelectionShowInThePage) {
    Show(kPage);
    // The FONT is inserted at BODY's index 0, which moves the old FONT to index 1: [0,1,1,0] is
    // then its "Hello" text, set to "Hi", and FACE is dropped from it. BODY's index 2 is now the
    // BR, so removing it puts the old FONT directly before the A.
    view_.ApplyChanges(
        R"([{"op":"insert","path":[0,1],"index":0,"nodes":[)"
        R"({"tag":"FONT","attributes":[["COLOR","#FF0000"]],"children":[{"text":"Dear Ann"}]}]},)"
        R"({"op":"text","path":[0,1,1,0],"data":"Hi"},)"
        R"({"op":"attribute","path":[0,1,1],"name":"FACE","value":null},)"
        R"({"op":"remove","path":[0,1],"index":2}])");
    const QString html = PageHtml();
    EXPECT_TRUE(
        html.contains(R"(<font color="#FF0000">Dear Ann</font><font size="7">Hi<b>bold</b></font><a)"))
        << html.toStdString();

    QSignalSpy selections(&view_.Bridge(), &PageBridge::selectionReported);
    // Selects offsets 0 to 4 of the inserted "Dear Ann" text node; the second argument of the
    // report is the end, at 4.
    view_.Select({{0, 1, 0, 0}, 0}, {{0, 1, 0, 0}, 4});
    ASSERT_TRUE(selections.wait(kTimeout));
    const QList<QVariant> selected = selections.takeLast();
    EXPECT_EQ(selected.at(1).value<ViewPoint>().offset, 4);

    // The returned id comes back as the answer's first argument, which pairs the answer with its
    // request; the box after "Dear" lies right of x = 0.
    const int id = view_.RequestCaretRect({{0, 1, 0, 0}, 4});
    const QList<QVariant> answer = Await(&PageBridge::caretRectAnswered);
    ASSERT_EQ(answer.size(), 2);
    EXPECT_EQ(answer.at(0).toInt(), id);
    const auto rect = answer.at(1).value<std::optional<QRect>>();
    ASSERT_TRUE(rect);
    EXPECT_GT(rect->x(), 0);
}

// A typed character shows at the program's caret the moment its key goes down. The program keeps it or has it
// taken back; its own text for the node wins over a character still waiting; with the caret unknown nothing
// is shown ahead.
TEST_F(PageViewTest, TypedCharactersShowAtTheProgramsCaretUntilTheProgramDecides) {
    // No HEAD is written, but the browser's document still has one at index 0, so BODY is 1 and
    // [0,1,0,0] is the text "Ann".
    Show(R"(<HTML><BODY><FONT SIZE=7>Ann</FONT></BODY></HTML>)");
    const QString text = R"("path":[0,1,0,0])";
    // A caret op with typing set; the page answers it with a caret rectangle, and waiting for that
    // answer places the caret before any key is sent.
    const auto caretAt = [&](int offset) {
        view_.ApplyChanges(
            QString(R"([{"op":"caret","id":1,%1,"offset":%2,"typing":true}])").arg(text).arg(offset));
        Await(&PageBridge::caretRectAnswered);
    };
    // Returns the key's report, or a report without an echo when none arrived in time.
    const auto type = [&](Qt::Key key, const char* character) {
        QSignalSpy keys(&view_.Bridge(), &PageBridge::keyPressed);
        QTest::sendKeyEvent(QTest::KeyAction::Click, Input(), key, QString(character), Qt::NoModifier);
        EXPECT_TRUE(keys.wait(kTimeout));
        return keys.isEmpty() ? KeyReport() : keys.takeFirst().at(0).value<KeyReport>();
    };
    // Sends the verdict on the key's echo, with any changes in `before` placed ahead of it in the
    // same batch; -1 is sent when the key had no echo.
    const auto settle = [&](const KeyReport& key, bool kept, const QString& before = {}) {
        view_.ApplyChanges(QString(R"([%1{"op":"echo","id":%2,"kept":%3}])")
                               .arg(before)
                               .arg(key.echo ? key.echo->id : -1)
                               .arg(kept ? "true" : "false"));
        // Keys travel to the page by another road than the program's messages: the page answers this one
        // after it took the message before.
        view_.RequestCaretRect({});
        Await(&PageBridge::caretRectAnswered);
    };
    // The text between the SIZE=7 FONT's opening and closing tags, such as "Ann".
    const auto shown = [&] {
        return PageHtml().section("<font size=\"7\">", 1).section("</font>", 0, 0);
    };

    // Caret after "Ann": x shows as "Annx" at once, and a verdict of not kept takes it back.
    caretAt(3);
    const KeyReport x = type(Qt::Key_X, "x");
    ASSERT_TRUE(x.echo);
    EXPECT_EQ(x.echo->at, (ViewPoint{{0, 1, 0, 0}, 3}));
    ASSERT_TRUE(x.echo->caret);
    EXPECT_EQ(shown(), "Annx") << "shown before the program answered";
    settle(x, false);
    EXPECT_EQ(shown(), "Ann") << "taken back";

    // y is kept, so the next echo sits at offset 4, right of y's; z is then refused in the same
    // batch as a text op, and the program's "Anny!" is what remains.
    caretAt(3);
    const KeyReport y = type(Qt::Key_Y, "y");
    settle(y, true);
    const KeyReport z = type(Qt::Key_Z, "z");
    ASSERT_TRUE(z.echo) << "a kept character moves the caret on";
    EXPECT_EQ(z.echo->at.offset, 4);
    EXPECT_GT(z.echo->caret->x(), y.echo->caret->x());
    settle(z, false, QString(R"({"op":"text",%1,"data":"Anny!"},)").arg(text));
    EXPECT_EQ(shown(), "Anny!") << "the program's own text stands";

    // Only a caret op arms the echo; the settle batches since then held none.
    EXPECT_FALSE(type(Qt::Key_Q, "q").echo) << "no caret told since the last changes";
    EXPECT_EQ(shown(), "Anny!");
}

TEST_F(PageViewTest, LargePageAndPicturesBesideThePageShow) {
    // The 40 x 30 picture lies beside the page, so the IMG finds it under a relative name.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(dir_.filePath("pic.png")));
    QByteArray page = "<HTML><HEAD><TITLE>caf\xC3\xA9</TITLE></HEAD><BODY><IMG SRC=\"pic.png\">";
    // Past the 2 MB that the engine takes as inline content.
    const QByteArray words =
        QByteArray("Lorem ipsum dolor sit amet, consectetur adipiscing elit. ").repeated(2000);
    // Each paragraph adds 57 x 2000 + 7 = 114,007 bytes, so the page passes 2,500,000 bytes after
    // 22 of them.
    while (page.size() < 2'500'000)
        page += "<P>" + words + "</P>";
    page += "<P>the end</P></BODY></HTML>";
    Show(page);
    EXPECT_EQ(view_.title(), QString::fromUtf8("caf\xC3\xA9")) << "UTF-8 whatever the page says";
    // The closing paragraph shows that the page arrived whole, not cut off.
    EXPECT_TRUE(PageHtml().endsWith("<p>the end</p></body></html>"));

    bool loaded = false;
    // A natural width of 40 proves the picture loaded from the page's folder.
    view_.page()->runJavaScript("document.images[0].naturalWidth", QWebEngineScript::ApplicationWorld,
                                [&](const QVariant& width) { loaded = width.toInt() == 40; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return loaded; }, kTimeout)) << "the picture beside the page file";
}

// A picture edited since a page showed it shows as it is now when a page shows it again (a photo larger than
// a screen from a copy of screen size).
TEST_F(PageViewTest, PicturesShowAsTheirFilesAreNow) {
    // The stored size of the picture and its expected natural size before and after a quarter
    // turn.
    struct Case {
        const char* name;
        QSize stored;
        const char* shown;
        const char* shownTurned;
    };
    // A 3200 x 1600 photo shows at half size, 1600 x 800; turned, width and height swap.
    for (const Case& c : {Case{"small picture", {40, 20}, "40x20", "20x40"},
                          Case{"photo larger than a screen", {3200, 1600}, "1600x800", "800x1600"}}) {
        SCOPED_TRACE(c.name);
        QImage picture(c.stored, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(dir_.filePath("photo.jpg"), "JPEG"));
        Show(R"(<HTML><BODY><IMG SRC="photo.jpg"></BODY></HTML>)");
        EXPECT_EQ(PictureSizeSoon(), c.shown);

        // The same file name is written over with the turned picture; the second page differs from
        // the first, so it is a new page that must read the file as it is now.
        ASSERT_TRUE(picture.transformed(QTransform().rotate(90)).save(dir_.filePath("photo.jpg"), "JPEG"));
        Show(R"(<HTML><BODY><P>turned</P><IMG SRC="photo.jpg"></BODY></HTML>)");
        EXPECT_EQ(PictureSizeSoon(), c.shownTurned);
    }
}

TEST_F(PageViewTest, RemotePicturesLoadNothing) {
    // A server on the loopback address that counts any connection the page makes.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    Show(QByteArray(R"(<HTML><BODY><IMG SRC="http://127.0.0.1:)") + QByteArray::number(server.serverPort()) +
         R"(/x.gif"><IMG SRC="pic.gif"></BODY></HTML>)");
    // After half a second without a pending connection the remote picture was never asked for;
    // pic.gif does not exist and only adds a local name.
    QTest::qWait(500);
    EXPECT_FALSE(server.hasPendingConnections());
}

// A page may name any file: the view shows the pictures of the page's own folder and nothing else, and a
// device or a pipe neither holds it up nor fills the memory.
TEST_F(PageViewTest, ShowsOnlyThePicturesOfThePagesFolder) {
    // A picture outside the page's folder that no IMG may show.
    QTemporaryDir outside;
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(outside.filePath("secret.png"), "PNG"));
    ASSERT_TRUE(picture.save(dir_.filePath("rose.png"), "PNG"));
    // A FIFO with no writer would block a reader, and zero.png links to an endless device.
    ASSERT_EQ(mkfifo(QFile::encodeName(dir_.filePath("pipe.png")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", dir_.filePath("zero.png")));
    // The outside picture is named three ways: as a file URL, as an upward relative path, and with
    // its first slash percent-encoded.
    const QByteArray secret = QUrl::fromLocalFile(outside.filePath("secret.png")).toEncoded();
    const QByteArray upward = QDir(dir_.path()).relativeFilePath(outside.filePath("secret.png")).toUtf8();
    const qint64 before = ResidentKilobytes();
    Show(R"(<HTML><BODY><IMG SRC="/dev/zero"><IMG SRC="pipe.png"><IMG SRC="zero.png"><IMG SRC=")" + secret +
         R"("><IMG SRC=")" + upward + R"("><IMG SRC="..%2F)" + upward +
         R"("><IMG SRC="rose.png"></BODY></HTML>)");
    // The script answers only once every image is complete, loaded or failed, so the widths are
    // read in their final state.
    const QString sizes = AnswerSoon("Array.from(document.images).every(i=>i.complete)?"
                                     "Array.from(document.images).map(i=>i.naturalWidth).join(','):''");
    // Seven images, and only the last, rose.png from the page's folder, has a width.
    EXPECT_EQ(sizes, "0,0,0,0,0,0,40");
    // The limit is 200 MB, as ResidentKilobytes counts kilobytes.
    EXPECT_LT(ResidentKilobytes() - before, 200 * 1024) << "the view read a device";
}

} // namespace

// Lets QVariant hold std::optional<QRect>, which the caret-rectangle answers carry; the macro
// stands outside the namespace as it must.
Q_DECLARE_METATYPE(std::optional<QRect>)
