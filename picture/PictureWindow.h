#pragma once

#include <QImage>
#include <QString>

// What the picture operations need of the picture window: the shown surface `Pic`, the hidden scratch
// surface `PicX`, fitting the window to a picture and showing it.
class PictureWindow {
public:
    virtual ~PictureWindow() = default;

    virtual QImage Pic() const = 0;
    virtual void SetPic(const QImage& picture) = 0;
    virtual void SetPicX(const QImage& picture) = 0;
    // Shows a picture of w x h pixels at the zoom chosen, in a window fitted on the screen above
    // `reservedHeight` pixels; a non-empty caption becomes the window's caption unless the fit replaces it
    // with its note.
    virtual void FitPictureWindow(int width, int height, int reservedHeight, const QString& caption) = 0;
    // Fit shows the whole picture, scaled down where it is larger than the room on the screen; Actual shows
    // its own pixels, with scroll bars where the window cannot hold it.
    enum class Zoom { Fit, Actual };
    virtual void SetZoom(Zoom zoom) = 0;
    // The zoom the picture is shown at: "100%", "33%".
    virtual QString ZoomText() const = 0;
    enum class Order { Normal, Topmost };
    virtual void ShowModeless(Order order) = 0;
    // Under every other window, so that a dialog is not covered; still shown.
    virtual void SendToBottom() = 0;
    virtual void HidePicture() = 0;
    virtual bool IsShown() const = 0;
};
