// Opens a 12-megapixel photo (4000 x 3000, made here), turns it a quarter to the right, resizes it to 50% and
// compresses it at quality 85 as the picture editor does, and does the same with ImageMagick's
// `convert -rotate 90 -resize 50% -quality 85` on the same file. Prints seconds each (the best of three runs)
// and the ratio.
#include "ModFileOps.h"
#include "ModPics.h"
#include "PictureFile.h"
#include "ScriptedDialogs.h"
#include "TestPictures.h"
#include "fBitmap.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kRuns = 3;

// The best of the runs, in seconds; none when a run failed.
std::optional<double> Best(const std::function<bool()>& run) {
    double best = 1e9;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!run())
            return std::nullopt;
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString photo = dir.filePath("photo.jpg");
    if (!PhotoPicture(4000, 3000).save(photo, "JPEG", 92)) {
        std::printf("could not write the photo\n");
        return 1;
    }
    std::printf("photo: 4000 x 3000 JPEG, %.1f MB\n", double(FileSize(photo)) / 1e6);

    fBitmap window;
    ScriptedDialogs dialogs;
    ModPics pics(dir.path(), window, dialogs);
    const std::optional<double> editor = Best([&] {
        if (!pics.LoadPictureForEditing(photo, 100))
            return false;
        pics.TurnPicture(PictureTurn::Right, 100);
        pics.ResizePicture(50, 100);
        return !pics.CompressPicture(85).jpegSizeKb.isEmpty();
    });
    const QSize editorSize = DecodePicture(pics.JpgFile()).size();

    const QString converted = dir.filePath("converted.jpg");
    const std::optional<double> convert = Best([&] {
        QProcess process;
        process.start("convert", {photo, "-rotate", "90", "-resize", "50%", "-quality", "85", converted});
        return process.waitForFinished(600000) && process.exitCode() == 0;
    });
    if (!editor) {
        std::printf("the picture editor's operations failed\n");
        return 1;
    }
    std::printf("picture editor (open, rotate, resize 50%%, compress at 85): %.3f s, %d x %d, %lld bytes\n",
                *editor, editorSize.width(), editorSize.height(),
                static_cast<long long>(FileSize(pics.JpgFile())));
    if (!convert) {
        std::printf(
            "convert -rotate 90 -resize 50%% -quality 85 failed (is the imagemagick package installed?)\n");
        return 1;
    }
    const QSize convertSize = DecodePicture(converted).size();
    std::printf("convert -rotate 90 -resize 50%% -quality 85:                %.3f s, %d x %d, %lld bytes\n",
                *convert, convertSize.width(), convertSize.height(),
                static_cast<long long>(FileSize(converted)));
    std::printf("time ratio picture editor / convert: %.2f (goal: at most 1.0)\n", *editor / *convert);
    return 0;
}
