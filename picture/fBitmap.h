#pragma once

#include "PictureWindow.h"

#include <QPointF>
#include <QRect>
#include <QWidget>
#include <optional>

class PicSurface;
class QLabel;
class QScrollArea;

// The picture window: `Pic` shows the working picture, whole and scaled down where the screen is too small
// for it, or at its own pixels with scroll bars; `PicX` is the hidden scratch surface. The mouse on `Pic` is
// reported in picture pixels, for the crop rectangle; its outline is drawn over what is shown, never into the
// picture. The close box only hides the window.
class fBitmap : public QWidget, public PictureWindow {
    Q_OBJECT

public:
    explicit fBitmap(QWidget* owner = nullptr);

    QImage Pic() const override { return pic_; }
    // A new picture erases the crop outline.
    void SetPic(const QImage& picture) override;
    void SetPicX(const QImage& picture) override;
    void FitPictureWindow(int width, int height, int reservedHeight, const QString& caption) override;
    void SetZoom(Zoom zoom) override;
    QString ZoomText() const override;
    void ShowModeless(Order order) override;
    void SendToBottom() override;
    void HidePicture() override { hide(); }
    bool IsShown() const override { return isVisible(); }

    // The crop outline in picture pixels, both corners inside it, shown in inverted colours over the
    // picture; none erases it.
    void ShowCropOutline(std::optional<QRect> outline);

signals:
    void picturePressed(QPointF at);
    void pictureMoved(QPointF at);
    void pictureReleased(QPointF at);

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize FrameSize() const;
    QPointF InPicture(QPointF shown) const;

    QImage pic_;
    Zoom zoom_ = Zoom::Fit;
    QSize fitted_; // the picture size last fitted
    QSize shown_;  // what `Pic` shows of it on the screen
    QSize frame_;  // the window frame that the last fit counted
    int reservedHeight_ = 0;
    QString caption_; // the last caption asked for, shown again when a fit needs no note
    QScrollArea* scroll_;
    PicSurface* picLabel_;
    QLabel* picXLabel_;
};
