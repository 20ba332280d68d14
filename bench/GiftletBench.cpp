// Builds a Giftlet from a 20-page project with 40 JPEG and PNG pictures (about 20 MB, made here), and
// archives the same folder with `zip -9 -X` for comparison. Saves the same project as a single-file card
// beside them. Prints seconds and sizes.
#include "GiftletBuilder.h"
#include "ModFileOps.h"
#include "SingleFileCard.h"
#include "ZipCardFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Each page shows two pictures, so kPictures has to stay twice kPages: page p uses pictures 2(p-1)
// and 2(p-1)+1, so page 20 takes pictures 38 and 39.
constexpr int kPages = 20;
constexpr int kPictures = 40;

// A photo-like picture: smooth colour fields with grain, which neither format compresses to nothing.
QImage Picture(int seed, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // Seeding with the picture's number gives the same pixels on every run, so the sizes stay
    // comparable between runs.
    QRandomGenerator random{quint32(seed)};
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int grain = int(random.bounded(48));
            // Each channel is a gradient plus grain from 0 to 47, wrapped by & 255: at x = width-1
            // the red gradient is 254, and with grain 47 it becomes 301 & 255 = 45. The seed alone
            // sets the blue level.
            line[x] = qRgb((x * 255 / width + grain) & 255, (y * 255 / height + grain) & 255,
                           (seed * 37 + grain) & 255);
        }
    }
    return image;
}

QString PictureName(int i) {
    // Odd numbers are PNG and even numbers JPEG, the same test MakeProject uses to pick each
    // picture's size and quality.
    return i % 2 ? QString("photo%1.png").arg(i) : QString("photo%1.jpg").arg(i);
}

void MakeProject(const QString& folder) {
    EnsureFolder(folder);
    for (int i = 0; i < kPictures; ++i) {
        const bool png = i % 2;
        // PNGs are 600 x 450 at the default compression (-1); JPEGs are 1200 x 820 at quality 92.
        Picture(i, png ? 600 : 1200, png ? 450 : 820)
            .save(folder + "/" + PictureName(i), nullptr, png ? -1 : 92);
    }
    for (int page = 1; page <= kPages; ++page) {
        QByteArray html =
            "<HTML><BODY><FONT FACE=\"arial\">" + QByteArray("Happy birthday! ").repeated(200) + "</FONT>";
        for (int p : {2 * (page - 1), 2 * (page - 1) + 1})
            html += "<IMG SRC=\"file:///home/me/Pictures/" + PictureName(p).toUtf8() + "\">";
        // Page 1 is saved as wgcard.html and the rest as Page2.html to Page20.html.
        WriteTextFile(folder + "/" + (page == 1 ? QString("wgcard.html") : QString("Page%1.html").arg(page)),
                      html + "</BODY></HTML>");
    }
}

// Adds up the sizes of the files ListFiles names directly in the folder, for the project size
// printed first.
qint64 FolderBytes(const QString& folder) {
    qint64 total = 0;
    for (const QString& name : ListFiles(folder, ""))
        total += FileSize(folder + "/" + name);
    return total;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    AppState state(dir.path());
    state.CurIcon = "ROSE";
    state.LinkText = "Next Page";
    const SettingsStore store(dir.filePath("settings.ini"));
    MakeProject(state.ProjectFolder);
    EnsureFolder(dir.filePath("out"));
    std::printf("project: %d pages, %d pictures, %.1f MB\n", kPages, kPictures,
                double(FolderBytes(state.ProjectFolder)) / 1e6);

    QElapsedTimer timer;
    // First, while the project is as the user left it: the card only reads it.
    timer.start();
    const CardOutcome card = WriteSingleFileCard(state, dir.filePath("out/card.html"));
    const double cardSeconds = double(timer.nsecsElapsed()) / 1e9;
    if (card.result != CardResult::Written) {
        std::printf("single-file card failed\n");
        return 1;
    }

    timer.restart();
    // The builder writes Greeting.exe into the out folder, which lies outside the project folder,
    // so the archives built later do not pick it up.
    const GiftletOutcome built =
        GiftletBuilder(state, store).BuildGiftlet(dir.filePath("out"), "Greeting.exe");
    const double buildSeconds = double(timer.nsecsElapsed()) / 1e9;
    if (built.code != GiftletResult::Written) {
        std::printf("build failed with code %d\n", int(built.code));
        return 1;
    }
    // The archive's size is the Giftlet minus its stub, so the card.zip figure printed below is
    // built.size - kStubSize, not a size read from a file.
    const qint64 archiveBytes = built.size - kStubSize;

    // The same folder, now in its packaged form, archived alone and by zip -9.
    timer.restart();
    ZipCardFolder(state.ProjectFolder, ListFiles(state.ProjectFolder, ""));
    const double zipCardSeconds = double(timer.nsecsElapsed()) / 1e9;
    // ZipCardFolder leaves card.zip in the project folder. It is removed so that zip's list of
    // files, taken next, holds the same files ZipCardFolder had.
    KillFile(state.ProjectFolder + "/card.zip");
    QProcess zip;
    zip.setWorkingDirectory(state.ProjectFolder);
    timer.restart();
    // -X leaves out extra file attributes and -q silences output. The reference archive goes to
    // the temporary folder, outside the folder being listed.
    zip.start("zip", QStringList{"-9", "-X", "-q", dir.filePath("reference.zip")} +
                         ListFiles(state.ProjectFolder, ""));
    // The wait gives up after ten minutes; it also returns false when zip could not be started.
    if (!zip.waitForFinished(600000) || zip.exitCode() != 0) {
        std::printf("zip -9 -X failed (is the zip package installed?)\n");
        return 1;
    }
    const double zipSeconds = double(timer.nsecsElapsed()) / 1e9;
    const qint64 zipBytes = FileSize(dir.filePath("reference.zip"));

    std::printf("Giftlet build (gather, archive, assemble): %.3f s, Giftlet %lld bytes\n", buildSeconds,
                static_cast<long long>(built.size));
    std::printf("ZipCardFolder alone: %.3f s, card.zip %lld bytes\n", zipCardSeconds,
                static_cast<long long>(archiveBytes));
    std::printf("zip -9 -X:           %.3f s, %lld bytes\n", zipSeconds, static_cast<long long>(zipBytes));
    std::printf("Single-file card:    %.3f s, %lld bytes\n", cardSeconds, static_cast<long long>(card.size));
    // Each size ratio divides by the archive's size without the stub, and each time ratio divides
    // by the build time.
    std::printf("single-file card / card.zip: size %.3f (goal at most 1.4), time %.2f of the Giftlet build; "
                "card seconds %.3f (goal under 2)\n",
                double(card.size) / double(archiveBytes), cardSeconds / buildSeconds, cardSeconds);
    std::printf(
        "size ratio card.zip / zip -9: %.4f; time ratio build / zip -9: %.2f, ZipCardFolder / zip -9: %.2f\n",
        double(archiveBytes) / double(zipBytes), buildSeconds / zipSeconds, zipCardSeconds / zipSeconds);
    return 0;
}
