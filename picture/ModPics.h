#pragma once

#include <QImage>
#include <QString>
#include <optional>

class Dialogs;
class PictureWindow;

enum class PictureTurn { Left, Right, Flip };

// The picture editor's working core: loading a picture into the picture window, cropping, resizing,
// compressing as JPEG with one level of undo, saving as JPEG. The undo copy and the compressed picture live
// in the working files vxtemp.bmp and vxtemp.jpg of the program folder.
class ModPics {
public:
    // What the toolbar (or the picture panel) shows of the picture: whole pixels and KB.
    struct Figures {
        int width = 0;
        int height = 0;
        QString sizeKb;     // of the file loaded or saved; "" when not known
        QString jpegSizeKb; // of the compressed picture; "" when there is none
    };

    ModPics(const QString& programFolder, PictureWindow& window, Dialogs& dialogs);

    QString BmpFile() const { return programFolder_ + "/vxtemp.bmp"; }
    QString JpgFile() const { return programFolder_ + "/vxtemp.jpg"; }

    // Shows the picture in the window without making it topmost. None, with the window untouched, when the
    // file is no picture that can be decoded.
    std::optional<Figures> ShowPicturePreview(const QString& path, int reservedHeight);
    std::optional<Figures> LoadPictureForEditing(const QString& path, int reservedHeight);

    // The crop rectangle from the drag, in picture pixels.
    float CropX1 = 0, CropY1 = 0, CropX2 = 0, CropY2 = 0;
    bool CropDefined = false;
    bool CropDragging = false;
    bool JpgReady = false;

    // Both corners belong to the rectangle: a drag from x 10 to x 20 keeps columns 10 to 20. Corners in one
    // column or row change nothing.
    Figures CropPicture(int reservedHeight);
    // A quarter turn either way, or mirrored left to right; one level of undo like the other operations.
    Figures TurnPicture(PictureTurn turn, int reservedHeight);
    // A size too large to hold in memory is refused with a message; the picture stays as it was.
    Figures ResizePicture(int percent, int reservedHeight);
    // Shows the picture as the JPEG of that quality shows it and sets `JpgReady`. When no JPEG could be made
    // the picture shown stays, `JpgReady` is false and the figures' JPEG size is "".
    Figures CompressPicture(int quality);
    // One level: a second undo in a row tells the user so. Nothing while the window is hidden.
    std::optional<Figures> UndoPicture(int reservedHeight);
    // The compressed picture the user looked at when there is one, else a new JPEG at quality 100. The
    // target is replaced only when the whole JPEG is written; on failure (false) a file there stays intact.
    bool SavePictureAsJpeg(const QString& target, Figures* figures = nullptr);

private:
    Figures Show(const QImage& picture, int reservedHeight, const QString& caption);
    bool KeepUndoCopy();

    QString programFolder_;
    PictureWindow& window_;
    Dialogs& dialogs_;
};
