/*
 * Drives the icon editor's state through its commands. A press, drags and a release in the zoomed
 * view draw the current tool's shape onto the three icon surfaces, while open, paste, move and
 * undo replace or shift them. Each change to `planes_` is followed by a redraw of `picBig_`, the
 * view scaled up from `Pic1`, so the two stay in step. Undo holds one step: copies are taken
 * before drawing or pasting, and moving, opening and clearing turn undo off. Release, Move and the
 * file commands hold `editorBusy_` through a BusyScope, so a command that arrives meanwhile
 * returns at once.
 */
#include "IconMaker.h"

#include "Dialogs.h"
#include "ModFileOps.h"
#include "ModIcons2.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

namespace {

// 32 cells of 7 pixels give a view of 224 x 224 pixels.
constexpr int kViewPixels = kIconSize * kCellPixels;
const QString kCaption = QStringLiteral("Icon Editor");

// Sets a flag for as long as it lives.
class BusyScope {
public:
    // Not copyable, so the flag is cleared exactly once, when the one owner goes out of scope, on
    // any return path.
    explicit BusyScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~BusyScope() { flag_ = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& flag_;
};

// Example: view pixel (15, 230) gives cell (2, 31), since 15 / 7 = 2 and 230 is clamped to 223
// first.
QPoint CellOf(QPoint pixel) {
    return {SnapToCell(pixel.x()), SnapToCell(pixel.y())};
}

// The comparison ignores case, so "a.Ico" counts too.
bool EndsWithIco(const QString& path) {
    return path.toUpper().endsWith(".ICO");
}

} // namespace

IconMaker::IconMaker(Dialogs& dialogs) : dialogs_(dialogs) {
    picBig_ = QImage(kViewPixels, kViewPixels, QImage::Format_RGB32);
    ResetIconEditor();
}

void IconMaker::ResetIconEditor() {
    lineWidth_ = 1;
    editorBusy_ = false;
    tool_ = IconTool::Line;
    mouseIsDown_ = false;
    ClearIcon();
}

// This also forgets the current file and puts back the plain caption.
void IconMaker::ClearIcon() {
    planes_ = IconPlanes::Blank();
    RedrawZoomedView();
    undoEnabled_ = false;
    caption_ = kCaption;
    currentFile_.clear();
}

void IconMaker::RedrawZoomedView() {
    // FastTransformation repeats each icon pixel as a sharp 7 x 7 block, so cell c covers view
    // pixels 7c to 7c + 6, the same cells that SnapToCell gives back.
    picBig_ = planes_.Pic1.scaled(kViewPixels, kViewPixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// XOR with white inverts every colour bit, and a second identical line restores the pixels. The
// line runs in view pixels from `startPix_`, not in cells.
void IconMaker::InvertPreview(QPoint end) {
    QPainter painter(&picBig_);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(startPix_, end);
}

// Both copies are taken, so Undo restores the view without redrawing it.
void IconMaker::TakeUndoCopies() {
    picBig2_ = picBig_;
    undoPlanes_ = planes_;
}

// `prevPix_` at (-1, -1) marks that no preview line is on the view yet.
void IconMaker::Press(Qt::MouseButton button, QPoint pixel) {
    if (button == Qt::RightButton)
        return;
    startCell_ = CellOf(pixel);
    startPix_ = pixel;
    prevPix_ = {-1, -1};
    mouseIsDown_ = true;
}

// XOR is order-free, so drawing the new line before removing the previous one leaves only the new
// one, even where the two overlap.
void IconMaker::Drag(Qt::MouseButtons buttons, QPoint pixel) {
    if (!(buttons & Qt::LeftButton) || !mouseIsDown_)
        return;
    InvertPreview(pixel);
    if (prevPix_.x() != -1)
        InvertPreview(prevPix_);
    prevPix_ = pixel;
}

void IconMaker::Release(Qt::MouseButton button, QPoint pixel) {
    // A release without a press of its own (a right press, or one that began outside the view) draws nothing.
    const bool pressed = mouseIsDown_;
    // Cleared before any return, so drags after an ignored release draw no preview.
    mouseIsDown_ = false;
    if (button == Qt::RightButton || editorBusy_ || !pressed)
        return;
    BusyScope busy(editorBusy_);
    // The preview is removed before TakeUndoCopies, so the undo copy of the view carries no stray
    // line.
    if (prevPix_.x() != -1)
        InvertPreview(prevPix_);
    prevPix_ = {-1, -1};
    TakeUndoCopies();
    // ShapeCells may return cells outside the icon. PaintIconPixels leaves those out.
    PaintIconPixels(planes_, ShapeCells(tool_, startCell_, CellOf(pixel), lineWidth_), currentColour_);
    RedrawZoomedView();
    undoEnabled_ = true;
}

// One level only: after one Undo the flag is off and a second Undo does nothing.
void IconMaker::Undo() {
    if (!undoEnabled_)
        return;
    undoEnabled_ = false;
    picBig_ = picBig2_;
    planes_ = undoPlanes_;
}

void IconMaker::Move(MoveDirection direction) {
    if (editorBusy_)
        return;
    BusyScope busy(editorBusy_);
    MoveIconImage(planes_, direction);
    RedrawZoomedView();
    // No undo copies were taken for the shift, so the older copies no longer match.
    undoEnabled_ = false;
}

void IconMaker::ShowFile(const QString& path) {
    currentFile_ = path;
    // Example: an empty path gives "Icon Editor"; "a.ico" gives "Icon Editor - a.ico".
    caption_ = path.isEmpty() ? kCaption : kCaption + " - " + path;
}

void IconMaker::Open(QWidget* owner) {
    if (editorBusy_)
        return;
    BusyScope busy(editorBusy_);
    const QString path = dialogs_.OpenFileDialog(owner, "Select Picture",
                                                 "Picture Files(*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.ico)",
                                                 "*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.ico");
    if (path.isEmpty() || !FileExists(path))
        return;
    const OpenedPicture opened = OpenIconPicture(path);
    // A file that is no readable picture leaves the icon being drawn as it was.
    if (!opened.planes) {
        dialogs_.MessageBox(opened.message, MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    // ClearIcon turns undo off and forgets the old file before the new surfaces go in.
    ClearIcon();
    planes_ = *opened.planes;
    RedrawZoomedView();
    if (!opened.message.isEmpty())
        dialogs_.MessageBox(opened.message, MessageButtons::Ok, MessageIcon::Information);
    // Only an ICO file becomes the current file. Any other picture leaves none, so Save then goes
    // to Save As.
    ShowFile(EndsWithIco(path) ? path : QString());
}

// Returns whether the write succeeded, so SaveAs takes the new name only after a good write.
bool IconMaker::WriteTo(const QString& path) {
    if (WriteIconFile(planes_, path))
        return true;
    dialogs_.MessageBox("The icon could not be saved:\r\n" + path, MessageButtons::Ok, MessageIcon::Warning);
    return false;
}

void IconMaker::Save(QWidget* owner) {
    // Checked before the busy flag, because SaveAs holds the flag itself.
    if (currentFile_.isEmpty() || !FileExists(currentFile_)) {
        SaveAs(owner);
        return;
    }
    if (editorBusy_)
        return;
    BusyScope busy(editorBusy_);
    // The editor keeps one 32 x 32 image of 16 colours: the other sizes and colours would be gone.
    if (IsRicherIcon(currentFile_) &&
        dialogs_.MessageBox(FileNameOf(currentFile_) + kRicherIconQuestion, MessageButtons::YesNo,
                            MessageIcon::Question) != MessageAnswer::Yes)
        return;
    WriteTo(currentFile_);
}

void IconMaker::SaveAs(QWidget* owner) {
    if (editorBusy_)
        return;
    BusyScope busy(editorBusy_);
    QString path = dialogs_.SaveFileDialog(owner, "Save Icon", "Icon Files(*.ico)", "*.ico", "ico");
    if (path.isEmpty())
        return;
    // The question is about the file that will be written; a file of the name without ".ico" is never
    // touched.
    if (!EndsWithIco(path))
        path += ".ico";
    if (FileExists(path) && dialogs_.MessageBox("Replace existing file?", MessageButtons::YesNo,
                                                MessageIcon::Question) != MessageAnswer::Yes)
        return;
    if (WriteTo(path))
        ShowFile(path);
}

// The picture is painted at the top left over the present icon; pixels beyond the bitmap keep
// their colours.
void IconMaker::Paste() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard->mimeData();
    const QImage bitmap = data && data->hasImage() ? qvariant_cast<QImage>(data->imageData()) : QImage();
    if (!bitmap.isNull()) {
        // The clipboard is emptied once its picture has been taken.
        clipboard->clear();
        TakeUndoCopies();
        undoEnabled_ = true;
        planes_ = PasteIcon(planes_, bitmap);
        RedrawZoomedView();
    }
    // The current file is forgotten whether or not anything was pasted, so the next Save asks for
    // a name.
    ShowFile({});
}
