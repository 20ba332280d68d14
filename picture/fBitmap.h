#pragma once

#include "PictureWindow.h"

#include <QWidget>

class QLabel;

// The picture window: `Pic` shows the working picture at the client origin in its exact size; `PicX` is the
// hidden scratch surface. A window smaller than its picture shows the picture's top-left part.
class fBitmap : public QWidget, public PictureWindow {
    Q_OBJECT

public:
    explicit fBitmap(QWidget* owner = nullptr);

    QImage Pic() const override { return pic_; }
    void SetPic(const QImage& picture) override;
    void SetPicX(const QImage& picture) override;
    void FitPictureWindow(int width, int height, int reservedHeight, const QString& caption) override;
    void ShowModeless(Order order) override;
    void HidePicture() override { hide(); }
    bool IsShown() const override { return isVisible(); }

private:
    QSize FrameSize() const;

    QImage pic_;
    QSize fitted_; // the client size last asked for
    int reservedHeight_ = 0;
    QLabel* picLabel_;
    QLabel* picXLabel_;
};
