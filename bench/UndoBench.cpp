// Undo and redo against the edits themselves: on a 50 KB page shown in the browser view, 1,000 edits of the
// kinds the editor makes (typing, bold, a colour, an element move), each recorded as one step, then every
// step undone and every step redone. Each figure is the model's change plus the view catching up (its caret
// answer comes back after the change), so the three rows compare like with like in one run; then the memory
// the history holds, and the model's changes alone without the view.
#include "CharacterData.h"
#include "Document.h"
#include "EditHistory.h"
#include "Element.h"
#include "FormatCommand.h"
#include "PageView.h"
#include "TextRange.h"
#include "ViewBinding.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace pls::page;

namespace {

constexpr int kSteps = 1000;
// Room for every step: the editor's bound of 500 would drop the oldest half.
constexpr EditHistory::Limits kRoom{kSteps, 20 * 1024 * 1024};

std::string FiftyKilobytePage() {
    std::string page = "<HTML><HEAD><TITLE>bench</TITLE></HEAD><BODY>";
    for (int i = 0; page.size() < 50'000; ++i)
        page += "<FONT FACE=\"Arial\" SIZE=3>Block " + std::to_string(i) +
                ": the quick brown fox jumps over the lazy dog.</FONT><BR>";
    return page + "</BODY></HTML>";
}

struct Figures {
    double median;
    double p99;
};

Figures FiguresOf(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)]};
}

// The edit number i, one of four kinds, somewhere in the page.
void Edit(Document& document, int i) {
    const auto fonts = document.body()->children();
    Element& font = *fonts[std::size_t(2 * (i * 37 % 300) + 20)];
    switch (i % 4) {
    case 0: {
        TextRange caret(document);
        caret.moveToElementText(font);
        caret.move(MoveUnit::Character, 0);
        caret.moveEnd(MoveUnit::Character, 0);
        caret.pasteHtml("x");
        break;
    }
    case 1: {
        TextRange range(document);
        range.moveToElementText(font);
        execCommand(range, FormatCommand::Bold, {});
        break;
    }
    case 2:
        font.setAttribute("color", i % 8 == 2 ? "#FF0000" : "#0000FF");
        break;
    case 3:
        // The text block past the next one (a BR stands between).
        document.moveNodes(font, 1, *font.parent(), font.index() + 4);
        break;
    }
}

// Runs one change and waits until the view has applied it and answered a caret question after it.
double Timed(ViewBinding& binding, Document& document, const std::function<void()>& change) {
    QElapsedTimer timer;
    timer.start();
    change();
    QEventLoop loop;
    binding.MeasureCaret({document.body(), 0}, [&](std::optional<QRect>) { loop.quit(); });
    loop.exec();
    return double(timer.nsecsElapsed()) / 1e6;
}

void Print(const char* what, const Figures& f) {
    std::printf("  %-28s median %7.3f ms   p99 %7.3f ms\n", what, f.median, f.p99);
}

int WithView(const QString& folder) {
    PageView view;
    view.resize(1000, 800);
    view.show();
    ViewBinding binding(view);
    const std::string page = FiftyKilobytePage();
    auto document = Document::parse(page);
    const std::string original = document->serialize();
    EditHistory history(kRoom);
    document->setHistory(&history);
    QSignalSpy ready(&view.Bridge(), &PageBridge::pageReady);
    binding.Show(*document, folder + "/wgcard.html");
    if (!ready.wait(30000)) {
        std::fprintf(stderr, "the view did not come up\n");
        return 1;
    }
    std::vector<double> edits;
    std::vector<double> undos;
    std::vector<double> redos;
    for (int i = 0; i < kSteps; ++i)
        edits.push_back(Timed(binding, *document, [&] {
            const StepScope step(&history);
            Edit(*document, i);
        }));
    const std::string edited = document->serialize();
    const std::size_t bytes = history.bytes();
    for (int i = 0; i < kSteps; ++i)
        undos.push_back(Timed(binding, *document, [&] { (void)history.undo(*document); }));
    const bool backToOriginal = document->serialize() == original;
    for (int i = 0; i < kSteps; ++i)
        redos.push_back(Timed(binding, *document, [&] { (void)history.redo(*document); }));
    const bool forwardToEdited = document->serialize() == edited;
    document->setHistory(nullptr);
    document->setObserver(nullptr);

    const Figures edit = FiguresOf(edits);
    const Figures undo = FiguresOf(undos);
    const Figures redo = FiguresOf(redos);
    std::printf("%d steps on a %zu-byte page, model change + view equal, per step:\n", kSteps, page.size());
    Print("the edit itself", edit);
    Print("undo", undo);
    Print("redo", redo);
    std::printf("  undo to edit, median: %.2fx   p99: %.2fx   (goal: within 1.2x)\n",
                undo.median / edit.median, undo.p99 / edit.p99);
    std::printf("  history holds %zu steps in %.1f KB (goal: under 2048 KB)\n", history.stepCount(),
                double(bytes) / 1024);
    std::printf("  undo all gives the page as it was: %s; redo all gives the edited page: %s\n",
                backToOriginal ? "yes" : "NO", forwardToEdited ? "yes" : "NO");
    return backToOriginal && forwardToEdited ? 0 : 1;
}

// The same steps on the model alone: what recording costs, and what undo and redo cost without the view.
void ModelAlone() {
    auto document = Document::parse(FiftyKilobytePage());
    auto unrecorded = Document::parse(FiftyKilobytePage());
    EditHistory history(kRoom);
    document->setHistory(&history);
    std::vector<double> plain;
    std::vector<double> recorded;
    std::vector<double> undos;
    auto time = [](const std::function<void()>& change) {
        QElapsedTimer timer;
        timer.start();
        change();
        return double(timer.nsecsElapsed()) / 1e6;
    };
    for (int i = 0; i < kSteps; ++i) {
        plain.push_back(time([&] { Edit(*unrecorded, i); }));
        recorded.push_back(time([&] {
            const StepScope step(&history);
            Edit(*document, i);
        }));
    }
    for (int i = 0; i < kSteps; ++i)
        undos.push_back(time([&] { (void)history.undo(*document); }));
    document->setHistory(nullptr);
    std::printf("The model alone, per step:\n");
    Print("the edit, no history", FiguresOf(plain));
    Print("the edit, recorded", FiguresOf(recorded));
    Print("undo", FiguresOf(undos));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    PageView::PrepareProcess();
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const int result = WithView(folder.path());
    ModelAlone();
    return result;
}
