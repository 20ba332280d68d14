// How long the view takes to follow a change of the page: from a one-character change of the document of a
// 50 KB page until the view shows it and the caret rectangle is known, next to the engine's own editing (a
// contentEditable copy of the page, one character inserted by the engine's own command) in the same run; and
// the whole typing path, from a key event in the view to KeyPress raised with the new caret position, next to
// the engine's own typing: the same key events into a contentEditable copy in the same kind of view, until
// its input event has come and the caret rectangle is known; once at 25 keys a second, faster than a person
// types, and once each key the moment the one before it is through. Then the keys of a fast typist: 300
// auto-repeated key-downs and 300 rolled pairs (the second key pressed before the first is let go) at 33
// key-downs a second must all arrive, in the order pressed, in both; and a caret key (Left, Right, Home, End,
// Up, Down) until the caret is shown again, next to the same keys in the contentEditable copy until its
// selection has moved. Last, the typing path with spelling checked as the keys come (in English, the whole
// page checked before) against no checking, taking turns in blocks.
#include "CharacterData.h"
#include "Document.h"
#include "Element.h"
#include "PageSpelling.h"
#include "PageView.h"
#include "SettingsStore.h"
#include "ViewBinding.h"
#include "WBUC.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace pls::page;

namespace {

constexpr int kChanges = 500;
// Keys typed into one view before the other takes its turn.
constexpr int kBlock = 50;

QByteArray FiftyKilobytePage(const char* bodyAttributes) {
    QByteArray page = QByteArray("<HTML><HEAD><TITLE>bench</TITLE></HEAD><BODY ") + bodyAttributes + ">";
    for (int i = 0; page.size() < 50'000; ++i)
        page += "<FONT FACE=\"Arial\" SIZE=3>Block " + QByteArray::number(i) +
                ": the quick brown fox jumps over the lazy dog.</FONT><BR>";
    return page + "</BODY></HTML>";
}

// Prints the median and the 99th percentile and gives the median.
double Report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    std::printf("%-44s median %6.2f ms   p99 %6.2f ms   (%zu changes)\n", what, median,
                ms[std::min(ms.size() - 1, ms.size() * 99 / 100)], ms.size());
    return median;
}

bool WaitReady(PageView& view) {
    QSignalSpy ready(&view.Bridge(), &PageBridge::pageReady);
    return ready.wait(30000);
}

std::vector<double> ModelChanges(const QString& folder) {
    PageView view;
    view.resize(1000, 800);
    view.show();
    ViewBinding binding(view);
    const QByteArray page = FiftyKilobytePage("");
    auto document = Document::parse(std::string_view(page.constData(), std::size_t(page.size())));
    binding.Show(*document, folder + "/wgcard.html");
    if (!WaitReady(view))
        return {};

    Element* font = document->body()->children().at(200);
    CharacterData& text = *font->firstChild()->asCharacterData();
    std::vector<double> times;
    for (int i = 0; i < kChanges; ++i) {
        QElapsedTimer timer;
        timer.start();
        document->replaceText(text, 10, 0, "x");
        QEventLoop loop;
        bool known = false;
        binding.MeasureCaret({&text, 11}, [&](std::optional<QRect> rect) {
            known = rect.has_value();
            loop.quit();
        });
        loop.exec();
        if (known)
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return times;
}

std::vector<double> EngineEdits(const QString& folder) {
    PageView view;
    view.resize(1000, 800);
    view.show();
    view.ShowPage(folder + "/editable.html", FiftyKilobytePage("contenteditable=\"true\""));
    if (!WaitReady(view))
        return {};
    const QString insert = R"((function () {
        const s = getSelection();
        if (!s.rangeCount || !document.body.contains(s.anchorNode)) {
            const r = document.createRange();
            r.setStart(document.querySelectorAll("font")[200].firstChild, 10);
            s.removeAllRanges();
            s.addRange(r);
        }
        document.execCommand("insertText", false, "x");
        return s.getRangeAt(0).getBoundingClientRect().left;
    })())";
    std::vector<double> times;
    for (int i = 0; i < kChanges; ++i) {
        QElapsedTimer timer;
        timer.start();
        QEventLoop loop;
        view.page()->runJavaScript(insert, QWebEngineScript::ApplicationWorld,
                                   [&](const QVariant&) { loop.quit(); });
        loop.exec();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return times;
}

struct TypingTimes {
    std::vector<double> ours;
    std::vector<double> engine;
    std::vector<double> oursBackToBack;
    std::vector<double> engineBackToBack;
    std::vector<double> oursCaret;
    std::vector<double> engineCaret;
    std::vector<double> spellingOff;
    std::vector<double> spellingOn;
};

// One key event as a desktop sends it, at the pace of the desktop's auto-repeat.
void Send(QWidget* input, bool press, Qt::Key key, const char* text, bool autoRepeat) {
    QTest::simulateEvent(input, press, key, Qt::NoModifier, QString::fromLatin1(text), autoRepeat);
    QTest::qWait(30);
}

// 300 auto-repeated key-downs of "a", then 300 rolled pairs "t" "h" (h pressed and let go before t is let
// go).
void SendStreams(QWidget* input) {
    Send(input, true, Qt::Key_A, "a", false);
    for (int i = 1; i < 300; ++i)
        Send(input, true, Qt::Key_A, "a", true);
    Send(input, false, Qt::Key_A, "a", false);
    for (int i = 0; i < 300; ++i) {
        Send(input, true, Qt::Key_T, "t", false);
        Send(input, true, Qt::Key_H, "h", false);
        Send(input, false, Qt::Key_H, "h", false);
        Send(input, false, Qt::Key_T, "t", false);
    }
}

// Whether the text holds every key of the streams, in order.
const char* Verdict(const QString& text) {
    return text.contains(QString(300, 'a') + QString("th").repeated(300)) ? "complete, in order"
                                                                          : "LOST OR REORDERED";
}

QString EditableText(PageView& editable) {
    QString text;
    QEventLoop loop;
    editable.page()->runJavaScript("document.querySelectorAll('font')[200].textContent",
                                   QWebEngineScript::ApplicationWorld, [&](const QVariant& value) {
                                       text = value.toString();
                                       loop.quit();
                                   });
    loop.exec();
    return text;
}

void Streams(WBUC& surface, QWidget* input, PageView& editable, QWidget* editableInput) {
    std::fprintf(stderr, "streams\n");
    SendStreams(input);
    QTest::qWait(500);
    const Element* first = surface.WBDocument()->body()->children().at(0);
    std::fprintf(stderr, "streams into contentEditable\n");
    std::printf("%-44s %s\n", "300 auto-repeats + 300 rolled pairs, ours",
                Verdict(QString::fromStdString(first->innerHtml())));
    SendStreams(editableInput);
    QTest::qWait(500);
    std::printf("%-44s %s\n", "the same into contentEditable", Verdict(EditableText(editable)));
}

// Caret keys, ours until KeyPress with the caret shown, the engine's until its moved caret's rectangle is
// known (asked right after the key, so the answer comes once the engine has taken the key).
void CaretKeys(QWidget* input, QSignalSpy& typed, PageView& editable, QWidget* editableInput,
               TypingTimes& times) {
    const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,
                            Qt::Key_End,  Qt::Key_Down, Qt::Key_Up};
    for (int round = 0; round < 30; ++round) {
        for (Qt::Key key : keys) {
            typed.clear();
            QElapsedTimer timer;
            timer.start();
            QTest::keyClick(input, key);
            if (typed.wait(2000))
                times.oursCaret.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        for (Qt::Key key : keys) {
            QElapsedTimer timer;
            timer.start();
            QTest::keyClick(editableInput, key);
            QEventLoop loop;
            editable.page()->runJavaScript("getSelection().getRangeAt(0).getBoundingClientRect().left",
                                           QWebEngineScript::ApplicationWorld,
                                           [&](const QVariant&) { loop.quit(); });
            loop.exec();
            times.engineCaret.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
}

// Times one key event into `input`, sent `pause` ms after the one before, until `taken` has seen it taken in.
bool TimeKey(QWidget* input, QSignalSpy& taken, int pause, std::vector<double>& times) {
    QTest::qWait(pause);
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(input, Qt::Key_A);
    if (!taken.wait(10000))
        return false;
    taken.clear();
    times.push_back(double(timer.nsecsElapsed()) / 1e6);
    return true;
}

// Keys `pause` ms apart into both views, taking turns in blocks, so that both meet the same load of the
// machine.
bool TypeBlocks(QWidget* input, QSignalSpy& typed, QWidget* editableInput, QSignalSpy& inputs, int pause,
                std::vector<double>& ours, std::vector<double>& engine) {
    for (int block = 0; block < kChanges / kBlock; ++block) {
        for (int i = 0; i < kBlock; ++i) {
            if (!TimeKey(input, typed, pause, ours))
                return false;
        }
        for (int i = 0; i < kBlock; ++i) {
            if (!TimeKey(editableInput, inputs, pause, engine))
                return false;
        }
    }
    return true;
}

// Keys 40 ms apart with spelling off and on in turns, each block on once the page is checked.
bool SpellingBlocks(WBUC& surface, QWidget* input, QSignalSpy& typed, TypingTimes& times) {
    for (int block = 0; block < kChanges / kBlock; ++block) {
        for (const bool checking : {false, true}) {
            surface.Spelling().SetLanguage(checking ? "en_US" : "", PageSpelling::SameCard::Yes);
            QTest::qWait(checking ? 1000 : 100);
            for (int i = 0; i < kBlock; ++i) {
                if (!TimeKey(input, typed, 40, checking ? times.spellingOn : times.spellingOff))
                    return false;
            }
        }
    }
    return true;
}

// The typing path, from a key event in the view to KeyPress with the new caret, and the engine's own typing
// into a contentEditable copy of the page in another view, until its input event has come and the caret
// rectangle is known.
TypingTimes TypingSideBySide(const QString& folder) {
    SettingsStore settings(folder + "/KVPLS2.ini");
    WBUC surface(settings);
    surface.resize(1000, 800);
    surface.show();
    const QString path = folder + "/typing.html";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(FiftyKilobytePage("")) < 0)
        return {};
    file.close();
    QSignalSpy complete(&surface, &WBUC::DocComplete);
    surface.Navo(path, ApplyDefaults::No);
    if (!complete.wait(30000))
        return {};
    QWidget* input = surface.View().focusProxy();
    QSignalSpy clicked(&surface, &WBUC::Click);
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(60, 10));
    if (!clicked.wait(10000) || !surface.HasCurrentTextRange())
        return {};

    PageView editable;
    editable.resize(1000, 800);
    editable.show();
    editable.activateWindow();
    editable.ShowPage(folder + "/editable-typing.html", FiftyKilobytePage("contenteditable=\"true\""));
    if (!WaitReady(editable))
        return {};
    QWidget* editableInput = editable.focusProxy();
    editableInput->setFocus();
    const QString caretAfterInput = R"((function () {
        const range = document.createRange();
        range.setStart(document.querySelectorAll("font")[200].firstChild, 10);
        document.body.focus();
        getSelection().removeAllRanges();
        getSelection().addRange(range);
        let typed = 0;
        document.addEventListener("input", () => {
            const caret = getSelection().getRangeAt(0).getBoundingClientRect();
            document.title = ++typed + " at " + caret.left;
        });
        return true;
    })())";
    QEventLoop loop;
    editable.page()->runJavaScript(caretAfterInput, QWebEngineScript::ApplicationWorld,
                                   [&](const QVariant&) { loop.quit(); });
    loop.exec();

    QSignalSpy typed(&surface, &WBUC::KeyPress);
    QSignalSpy inputs(editable.page(), &QWebEnginePage::titleChanged);
    TypingTimes times;
    CaretKeys(input, typed, editable, editableInput, times);
    Streams(surface, input, editable, editableInput);
    if (!TypeBlocks(input, typed, editableInput, inputs, 40, times.ours, times.engine) ||
        !TypeBlocks(input, typed, editableInput, inputs, 0, times.oursBackToBack, times.engineBackToBack) ||
        !SpellingBlocks(surface, input, typed, times))
        return {};
    return times;
}

} // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    PageView::PrepareProcess();
    QApplication app(argc, argv);
    QTemporaryDir folder;

    const std::vector<double> model = ModelChanges(folder.path());
    const std::vector<double> engine = EngineEdits(folder.path());
    const TypingTimes typing = TypingSideBySide(folder.path());
    if (model.empty() || engine.empty() || typing.ours.empty() || typing.engine.empty()) {
        std::fprintf(stderr, "the view did not come up\n");
        return 1;
    }
    Report("document change to view equal + caret known", model);
    Report("engine's own contentEditable insert + caret", engine);
    const double ours = Report("key event in the view to KeyPress + caret", typing.ours);
    const double theirs = Report("key event to contentEditable input + caret", typing.engine);
    std::printf("typing median ratio, ours to contentEditable: %.2fx\n", ours / theirs);
    const double oursFlat = Report("keys back to back, ours", typing.oursBackToBack);
    const double theirsFlat = Report("keys back to back, contentEditable", typing.engineBackToBack);
    std::printf("back-to-back median ratio, ours to contentEditable: %.2fx\n", oursFlat / theirsFlat);
    Report("caret key to caret shown, ours", typing.oursCaret);
    Report("caret key to selection moved, contentEditable", typing.engineCaret);
    const double off = Report("typing, spelling not checked", typing.spellingOff);
    const double on = Report("typing, spelling checked (English)", typing.spellingOn);
    std::printf("typing median ratio, spelling checked to not: %.2fx\n", on / off);
    return 0;
}
