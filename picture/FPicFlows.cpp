/*
 * Runs the toolbar's operations on ModPics and the picture window and keeps the texts the toolbar
 * shows. The operations from GetPic to Zoom go through Flow, which drops a click while another
 * flow runs and refreshes the zoom text afterwards. Operations that replace the picture pass its
 * new figures to Changed, which also forgets the crop rectangle and the compressed JPEG. The mouse
 * handlers forward to CropDrag and only update the crop size text.
 */
#include "FPicFlows.h"

#include "Dialogs.h"
#include "ModFileOps.h"
#include "NumberedTexts.h"
#include "SaveTarget.h"

#include <cmath>

namespace {

// The number typed into a toolbar box as a 16-bit whole number: blanks around it are allowed, a fraction is
// rounded with halves to the even neighbour. None when the text is no number or too large.
std::optional<int> TypedNumber(const QString& text) {
    bool isNumber = false;
    // Example: " 12.5 " is trimmed and rounds to 12; "40000" is outside the range and gives none.
    // Infinities and NaN are rejected separately from parse failures.
    const double value = text.trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value))
        return std::nullopt;
    const double whole = std::nearbyint(value);
    if (whole < -32768 || whole > 32767)
        return std::nullopt;
    return int(whole);
}

QString Text(int id) {
    // The message texts are looked up by number and read as UTF-8.
    return QString::fromUtf8(NumberedText(id));
}

} // namespace

FPicFlows::FPicFlows(ModPics& pics, PictureWindow& picture, Dialogs& dialogs, QWidget* owner,
                     std::function<int()> reservedHeight)
    : pics_(pics), picture_(picture), dialogs_(dialogs), owner_(owner),
      reservedHeight_(std::move(reservedHeight)), drag_(pics) {}

void FPicFlows::Flow(const std::function<void()>& steps) {
    // Re-entry is dropped: a flow started before another's steps return changes nothing, not even
    // the zoom text.
    if (toolbarBusy_)
        return;
    toolbarBusy_ = true;
    steps();
    // The zoom text is read after every flow, even one that returned early, so it follows SetZoom
    // and shows nothing once the picture is hidden.
    texts_.LabZoom = picture_.IsShown() ? picture_.ZoomText() : QString();
    toolbarBusy_ = false;
}

bool FPicFlows::PictureShown() {
    if (picture_.IsShown())
        return true;
    // Shows message 102 and returns false, so each caller stops before touching ModPics.
    Tell(102);
    return false;
}

void FPicFlows::Tell(int textId) {
    dialogs_.MessageBox(Text(textId), MessageButtons::Ok, MessageIcon::Information);
}

void FPicFlows::Show(int width, int height) {
    texts_.tWd = QString::number(width);
    texts_.tHt = QString::number(height);
}

// tKVz and JpgReady are cleared because a JPEG size from before would describe another picture.
// All four corners and both flags are reset, so Crop asks for a new rectangle.
void FPicFlows::Changed(const ModPics::Figures& figures) {
    Show(figures.width, figures.height);
    texts_.tKVz.clear();
    texts_.LabCropSize.clear();
    pics_.CropDefined = false;
    pics_.CropDragging = false;
    pics_.CropX1 = pics_.CropY1 = pics_.CropX2 = pics_.CropY2 = 0;
    pics_.JpgReady = false;
    KeepInSight();
}

void FPicFlows::KeepInSight() {
    // The click on the toolbar brought the editor's window to the front, over the picture.
    picture_.ShowModeless(PictureWindow::Order::Topmost);
}

void FPicFlows::PrepareOpen() {
    KillFile(pics_.JpgFile());
    KillFile(pics_.BmpFile());
    pics_.JpgReady = false;
}

void FPicFlows::GetPic() {
    Flow([this] {
        // The picture window goes under the other windows before the file dialog opens.
        if (picture_.IsShown())
            picture_.SendToBottom();
        const QString path = dialogs_.OpenFileDialog(owner_, "Select Picture",
                                                     "Picture Files(*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.ico)",
                                                     "*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.ico");
        // An empty path ends the flow with no change.
        if (path.isEmpty())
            return;
        // A path that does not exist is passed over without a message, yet the crop flags below
        // are still reset.
        if (FileExists(path)) {
            if (const std::optional<ModPics::Figures> figures =
                    pics_.LoadPictureForEditing(path, reservedHeight_())) {
                Show(figures->width, figures->height);
                texts_.tSz = figures->sizeKb;
                // The JPEG size of the picture before would describe a picture no longer shown.
                texts_.tKVz.clear();
            } else {
                dialogs_.MessageBox(FileNameOf(path) +
                                        " cannot be opened: it is damaged or not a picture. The picture "
                                        "editor takes BMP, JPEG, GIF, PNG and ICO pictures.",
                                    MessageButtons::Ok, MessageIcon::Warning);
                if (picture_.IsShown())
                    picture_.ShowModeless(PictureWindow::Order::Topmost);
            }
        }
        // This runs for every chosen path, loaded or not, so no drag begun before carries on.
        pics_.CropDefined = false;
        pics_.CropDragging = false;
    });
}

void FPicFlows::SaveJPG() {
    Flow([this] {
        if (!PictureShown())
            return;
        picture_.SendToBottom();
        picture_.HidePicture();
        const QString path =
            ChooseSaveTarget(dialogs_, owner_, "Save AS JPG File", "JPG Files(*.jpg)", "*.jpg", "jpg");
        if (!path.isEmpty()) {
            // The file there is replaced only by a complete JPEG, so it is not deleted beforehand.
            ModPics::Figures figures;
            // SavePictureAsJpeg fills figures; an empty jpegSizeKb leaves the size shown before.
            if (pics_.SavePictureAsJpeg(path, &figures)) {
                if (!figures.jpegSizeKb.isEmpty())
                    texts_.tKVz = figures.jpegSizeKb;
            } else {
                Tell(104);
            }
            // Cleared after every save attempt, whether it succeeded or not.
            pics_.JpgReady = false;
        }
        // This also runs when no path was chosen, because the picture was hidden before the
        // dialog.
        picture_.ShowModeless(PictureWindow::Order::Topmost);
    });
}

void FPicFlows::Crop() {
    Flow([this] {
        if (!PictureShown())
            return;
        if (!pics_.CropDefined) {
            Tell(188);
            return;
        }
        Changed(pics_.CropPicture(reservedHeight_()));
    });
}

void FPicFlows::Resize(const QString& percentText) {
    Flow([this, percentText] {
        if (!PictureShown())
            return;
        const std::optional<int> percent = TypedNumber(percentText);
        // Values below 10 and exactly 100 are refused; any other value from 10 up, such as 999, is
        // passed on.
        if (!percent || *percent < 10 || *percent == 100) {
            Tell(101);
            return;
        }
        Changed(pics_.ResizePicture(*percent, reservedHeight_()));
    });
}

void FPicFlows::Compress(const QString& qualityText) {
    Flow([this, qualityText] {
        if (!PictureShown())
            return;
        const std::optional<int> quality = TypedNumber(qualityText);
        // Accepts 5 to 100 inclusive, the range the toolbar label shows.
        if (!quality || *quality < 5 || *quality > 100) {
            Tell(103);
            return;
        }
        // `CompressPicture` knows whether a JPEG was made and sets `JpgReady` itself.
        texts_.tKVz = pics_.CompressPicture(*quality).jpegSizeKb;
        // Compression does not go through Changed, so the figures and the crop rectangle stay.
        KeepInSight();
    });
}

void FPicFlows::Undo() {
    Flow([this] {
        // Undo is not checked with PictureShown: it acts whenever UndoPicture returns figures, and
        // JpgReady is cleared even when it returns none.
        if (const std::optional<ModPics::Figures> figures = pics_.UndoPicture(reservedHeight_()))
            Changed(*figures);
        pics_.JpgReady = false;
    });
}

void FPicFlows::Turn(PictureTurn turn) {
    Flow([this, turn] {
        // Both turns and the flip share this path; with no picture, PictureShown shows its message
        // and nothing changes.
        if (PictureShown())
            Changed(pics_.TurnPicture(turn, reservedHeight_()));
    });
}

void FPicFlows::Zoom(PictureWindow::Zoom zoom) {
    Flow([this, zoom] {
        if (!PictureShown())
            return;
        picture_.SetZoom(zoom);
        KeepInSight();
    });
}

void FPicFlows::CloseIm() {
    // Not run through Flow, so it works even while toolbarBusy_ is set; the zoom text is therefore
    // cleared here by hand.
    ClosePicture(CloseEditor::No);
    texts_.tWd.clear();
    texts_.tHt.clear();
    texts_.tKVz.clear();
    texts_.tSz.clear();
    texts_.LabZoom.clear();
}

void FPicFlows::ClosePicture(CloseEditor closeEditor) {
    // Only a shown picture is hidden; when the editor closes, the files are deleted either way.
    if (picture_.IsShown()) {
        picture_.SendToBottom();
        picture_.HidePicture();
    }
    if (closeEditor == CloseEditor::Yes) {
        KillFile(pics_.BmpFile());
        KillFile(pics_.JpgFile());
    }
}

std::optional<QRect> FPicFlows::PicMouseDown(QPointF at) {
    const CropView view = drag_.Press(at);
    // value_or keeps the previous size text when the view carries none. Press always carries an
    // empty one, so the label is cleared.
    texts_.LabCropSize = view.sizeText.value_or(texts_.LabCropSize);
    return view.outline;
}

std::optional<std::optional<QRect>> FPicFlows::PicMouseMove(QPointF at) {
    // The picture's pixel size bounds the clamping of the moving corner.
    const std::optional<CropView> view = drag_.Move(at, picture_.Pic().size());
    if (!view)
        return std::nullopt;
    texts_.LabCropSize = view->sizeText.value_or(texts_.LabCropSize);
    return view->outline;
}

std::optional<QRect> FPicFlows::PicMouseUp(QPointF at) {
    // The release view has no size text, so LabCropSize keeps the size from the last move.
    return drag_.Release(at, picture_.Pic().size()).outline;
}
