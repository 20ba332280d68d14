// A four-page card with two 12-megapixel photos (made here) printed to PDF in each layout, against headless
// Chromium's --print-to-pdf of the single-file card of the same project. Prints seconds and bytes side by
// side, one run; each layout should take under 3 seconds and at most 1.5 times Chromium's.
#include "AppState.h"
#include "CardPdf.h"
#include "ModFileOps.h"
#include "PageFileOutput.h"
#include "SingleFileCard.h"
#include "TestPictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>

namespace {

// Both limits only mark the printed lines; going over them never fails the run.
constexpr double kLimitSeconds = 3.0;
constexpr double kPeerFactor = 1.5;

void WriteBenchCard(const AppState& state) {
    EnsureFolder(state.ProjectFolder);
    PhotoPicture(4000, 3000).save(state.ProjectFolder + "/beach.jpg", "JPEG", 92);
    PhotoPicture(3000, 4000).save(state.ProjectFolder + "/cake.jpg", "JPEG", 92);
    // Pages 1 and 3 refer to the photos by bare names in the project folder, and page 2 carries
    // accented text and an emoji.
    const char* pages[] = {
        R"(<BODY BGCOLOR="#FFF0C0"><FONT SIZE=7>Happy birthday!</FONT><BR><IMG SRC="beach.jpg" WIDTH=640 HEIGHT=480></BODY>)",
        R"(<BODY BGCOLOR="#E0F0FF"><FONT SIZE=5 FACE="Comic Sans MS">Dear Ana, café and cake 😀</FONT></BODY>)",
        R"(<BODY BGCOLOR="#FFE0F0"><IMG SRC="cake.jpg" WIDTH=360 HEIGHT=480><P>With love</P></BODY>)",
        R"(<BODY BGCOLOR="#F0FFE0"><P>Made for you</P></BODY>)"};
    for (int page = 1; page <= 4; ++page)
        WriteTextFile(state.ProjectFolder + '/' + PageFileName(page),
                      QByteArray("<HTML><HEAD><TITLE>Card</TITLE></HEAD>") + pages[page - 1] + "</HTML>");
}

double Seconds(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e9;
}

struct Figures {
    // A negative time means Chromium was not run; main checks seconds < 0 before printing any
    // ratio.
    double seconds = -1;
    qint64 bytes = 0;
};

// Gives the default Figures when no chromium is found on the search path, the single-file card is
// not written, the process takes more than 120 s, or no PDF appears. Only Chromium's own run is
// timed.
Figures Chromium(const AppState& state, const QString& folder) {
    const QString card = folder + "/card.html";
    const QString pdf = folder + "/chromium.pdf";
    const QString chromium = QStandardPaths::findExecutable("chromium");
    if (chromium.isEmpty() || WriteSingleFileCard(state, card).result != CardResult::Written)
        return {};
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    // A profile folder inside the temporary folder keeps Chromium's state out of the user's home,
    // and the page header and footer are left out of the PDF.
    process.start(chromium, {"--headless", "--no-sandbox", "--disable-gpu", "--no-pdf-header-footer",
                             "--user-data-dir=" + folder + "/chromium-profile", "--print-to-pdf=" + pdf,
                             QUrl::fromLocalFile(card).toString()});
    if (!process.waitForFinished(120000) || !FileExists(pdf))
        return {};
    return {Seconds(timer), FileSize(pdf)};
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt WebEngine needs shared OpenGL contexts turned on before the QApplication is built.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    AppState state(dir.filePath("program"));
    WriteBenchCard(state);

    const Figures peer = Chromium(state, dir.path());
    if (peer.seconds < 0)
        std::printf(
            "headless chromium --print-to-pdf: not run (is the Debian package chromium installed?)\n");
    else
        std::printf("%-36s %7.2f s %11lld bytes\n", "chromium --print-to-pdf, single-file", peer.seconds,
                    static_cast<long long>(peer.bytes));
    // Every layout writes the same card.pdf, replacing the one before it, and the first layout
    // that fails ends the run with 1.
    for (PrintLayout layout : kPrintLayouts) {
        const QString pdf = dir.filePath("card.pdf");
        QElapsedTimer timer;
        timer.start();
        const PdfOutcome outcome =
            WriteCardPdf(state, {layout, QPageSize(QPageSize::A4), BackLine::Shown}, pdf);
        const double seconds = Seconds(timer);
        if (outcome.result != PdfResult::Written) {
            std::printf("%-36s failed\n", qPrintable(LayoutName(layout)));
            return 1;
        }
        std::printf("%-36s %7.2f s %11lld bytes   limit %.1f s%s", qPrintable(LayoutName(layout)), seconds,
                    static_cast<long long>(outcome.size), kLimitSeconds,
                    seconds < kLimitSeconds ? "" : " (over)");
        // The ratio is printed only when Chromium produced a time.
        if (peer.seconds > 0)
            std::printf("   %.2fx chromium (limit %.1fx)", seconds / peer.seconds, kPeerFactor);
        std::printf("\n");
    }
    return 0;
}
