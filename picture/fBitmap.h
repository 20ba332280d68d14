#pragma once

#include "PictureWindow.h"

#include <QPointF>
#include <QRect>
#include <QWidget>
#include <optional>

class PicSurface;
class QLabel;

// The picture window: `Pic` shows the working picture at the client origin in its exact size; `PicX` is the
// hidden scratch surface. A window smaller than its picture shows the picture's top-left part. The mouse on
// `Pic` is reported in picture pixels, for the crop rectangle; its outline is drawn over the picture, never
// into it. The close box only hides the window.
class fBitmap : public QWidget, public PictureWindow {
    Q_OBJECT

public:
    explicit fBitmap(QWidget* owner = nullptr);

    QImage Pic() const override { return pic_; }
    // A new picture erases the crop outline.
    void SetPic(const QImage& picture) override;
    void SetPicX(const QImage& picture) override;
    void FitPictureWindow(int width, int height, int reservedHeight, const QString& caption) override;
    void ShowModeless(Order order) override;
    void SendToBottom() override;
    void HidePicture() override { hide(); }
    bool IsShown() const override { return isVisible(); }

    // The crop outline, in inverted colours over the picture; none erases it.
    void ShowCropOutline(std::optional<QRect> outline);
    std::optional<QRect> CropOutline() const;

signals:
    void picturePressed(QPointF at);
    void pictureMoved(QPointF at);
    void pictureReleased(QPointF at);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize FrameSize() const;

    QImage pic_;
    QSize fitted_; // the client size last asked for
    int reservedHeight_ = 0;
    PicSurface* picLabel_;
    QLabel* picXLabel_;
};
