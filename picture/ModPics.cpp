/*
 * Runs the picture editor's operations on the window behind PictureWindow and returns the figures
 * the toolbar shows. Before a change, KeepUndoCopy writes the shown picture to BmpFile, which is
 * both the one undo level and the source a JPEG is made from. Show puts each result on screen and
 * refits the window. CompressPicture sets JpgReady, while loading for editing, the edits, undo and
 * save clear it, and SavePictureAsJpeg reads it to choose what it saves.
 */
#include "ModPics.h"

#include "Dialogs.h"
#include "ModFileOps.h"
#include "ModNView.h"
#include "PictureFile.h"
#include "PictureWindow.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Halves go to the even neighbour, as the size boxes always showed them.
int WholePixels(float value) {
    // With the default rounding mode, 10.5 becomes 10 and 11.5 becomes 12.
    return int(std::nearbyint(value));
}

// More would take gigabytes of memory and minutes of work: 200 million pixels are a 800 MB picture.
constexpr qint64 kMostPixels = 200'000'000;

} // namespace

ModPics::ModPics(const QString& programFolder, PictureWindow& window, Dialogs& dialogs)
    : programFolder_(programFolder), window_(window), dialogs_(dialogs) {}

ModPics::Figures ModPics::Show(const QImage& picture, int reservedHeight, const QString& caption) {
    window_.SetPic(picture);
    window_.FitPictureWindow(picture.width(), picture.height(), reservedHeight, caption);
    return {picture.width(), picture.height(), {}, {}};
}

std::optional<ModPics::Figures> ModPics::ShowPicturePreview(const QString& path, int reservedHeight) {
    const QImage picture = DecodePicture(path);
    if (picture.isNull())
        return std::nullopt;
    Figures figures = Show(picture, reservedHeight, path);
    figures.sizeKb = SizeInKb(path);
    window_.ShowModeless(PictureWindow::Order::Normal);
    return figures;
}

std::optional<ModPics::Figures> ModPics::LoadPictureForEditing(const QString& path, int reservedHeight) {
    const QImage picture = DecodePicture(path);
    if (picture.isNull())
        return std::nullopt;
    window_.SetPicX(QImage());
    Figures figures = Show(picture, reservedHeight, path);
    figures.sizeKb = SizeInKb(path);
    window_.ShowModeless(PictureWindow::Order::Topmost);
    JpgReady = false;
    return figures;
}

bool ModPics::KeepUndoCopy() {
    KillFile(BmpFile());
    return WriteBmp(window_.Pic(), BmpFile());
}

ModPics::Figures ModPics::CropPicture(int reservedHeight) {
    // Drags may run either way: from (20, 5) to (10, 15) gives left 10, right 20, top 5 and bottom
    // 15. The two-point QRect then keeps 11 columns and 11 rows.
    const float left = std::min(CropX1, CropX2), right = std::max(CropX1, CropX2);
    const float top = std::min(CropY1, CropY2), bottom = std::max(CropY1, CropY2);
    const QRect kept(QPoint(WholePixels(left), WholePixels(top)),
                     QPoint(WholePixels(right), WholePixels(bottom)));
    CropDefined = false;
    // Corners in one column or row are no rectangle a drag defines: the picture stays as it is.
    if (left == right || top == bottom)
        return {window_.Pic().width(), window_.Pic().height(), {}, {}};
    // The old JPEG is removed and the undo copy taken before the picture is cut, so undo brings
    // back the uncut picture.
    KillFile(JpgFile());
    KeepUndoCopy();
    const QImage cropped = window_.Pic().copy(kept);
    window_.SetPicX(cropped);
    JpgReady = false;
    return Show(cropped, reservedHeight, {});
}

ModPics::Figures ModPics::ResizePicture(int percent, int reservedHeight) {
    const QImage current = window_.Pic();
    // Example at 50%: 1001 x 751 becomes 500.5 x 375.5, rounded to 500 x 376.
    const int width = WholePixels(float(current.width()) * (float(percent) / 100.0f));
    const int height = WholePixels(float(current.height()) * (float(percent) / 100.0f));
    // Checked before KeepUndoCopy, so a refused size also leaves the undo copy as it was.
    if (qint64(width) * height > kMostPixels) {
        dialogs_.MessageBox(QString("At %1% the picture would be %2 x %3 pixels, too large to edit. Choose a "
                                    "smaller size.")
                                .arg(percent)
                                .arg(width)
                                .arg(height),
                            MessageButtons::Ok, MessageIcon::Information);
        return {current.width(), current.height(), {}, {}};
    }
    KeepUndoCopy();
    // The floor of one pixel keeps a tiny percent from asking for an empty image: 3 x 3 at 10%
    // rounds to 0 x 0 and is made 1 x 1.
    const QImage resized = current.scaled(std::max(width, 1), std::max(height, 1), Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation);
    window_.SetPicX(resized);
    // vxtemp.jpg is not removed here; clearing JpgReady is what keeps SavePictureAsJpeg from
    // saving that JPEG of the earlier size.
    JpgReady = false;
    return Show(resized, reservedHeight, {});
}

ModPics::Figures ModPics::TurnPicture(PictureTurn turn, int reservedHeight) {
    const QImage current = window_.Pic();
    KillFile(JpgFile());
    KeepUndoCopy();
    // Quarter turns and mirroring move whole pixels: turning back gives the very same picture.
    const QImage turned =
        turn == PictureTurn::Flip
            ? current.mirrored(true, false)
            : current.transformed(QTransform().rotate(turn == PictureTurn::Right ? 90 : -90));
    window_.SetPicX(turned);
    JpgReady = false;
    return Show(turned, reservedHeight, {});
}

ModPics::Figures ModPics::CompressPicture(int quality) {
    KillFile(JpgFile());
    JpgReady = false;
    Figures figures{window_.Pic().width(), window_.Pic().height(), {}, {}};
    // KeepUndoCopy writes the BMP that ConvertToJpeg reads; when it fails, no conversion is tried.
    if (!KeepUndoCopy() || !ConvertToJpeg(BmpFile(), JpgFile(), quality))
        return figures;
    // Without a JPEG the picture stays on show: an empty window would look as if the picture were lost.
    const QImage compressed = DecodePicture(JpgFile());
    if (compressed.isNull())
        return figures;
    // The JPEG's decoded pixels replace the shown picture, so the user sees the compression
    // losses, while the BMP keeps the picture from before.
    window_.SetPic(compressed);
    JpgReady = true;
    figures.jpegSizeKb = SizeInKb(JpgFile());
    return figures;
}

std::optional<ModPics::Figures> ModPics::UndoPicture(int reservedHeight) {
    if (!window_.IsShown())
        return std::nullopt;
    // Undo and save both delete the BMP, so after either one this message is all undo gives.
    if (!FileExists(BmpFile())) {
        dialogs_.MessageBox("Only one level of undo.", MessageButtons::Ok, MessageIcon::Information);
        return std::nullopt;
    }
    const QImage restored = DecodePicture(BmpFile());
    KillFile(JpgFile());
    KillFile(BmpFile());
    JpgReady = false;
    return Show(restored, reservedHeight, {});
}

bool ModPics::SavePictureAsJpeg(const QString& target, Figures* figures) {
    KillFile(BmpFile());
    const bool compressedShown = JpgReady && FileExists(JpgFile());
    JpgReady = false;
    // The target is replaced only by a complete file, so a failed save leaves the user's file as it was.
    if (compressedShown) {
        const FileText jpeg = ReadWholeFile(JpgFile());
        // The compressed file's bytes are copied unchanged, so the saved JPEG is exactly the
        // picture on show.
        return !jpeg.missing && WriteTextFile(target, jpeg.text);
    }
    if (!KeepUndoCopy() || !ConvertToJpeg(BmpFile(), target, 100))
        return false;
    if (figures)
        figures->jpegSizeKb = SizeInKb(target);
    return true;
}
