#pragma once

#include "PictureImport.h"
#include "ToolContext.h"

#include <QGroupBox>
#include <array>

class QLineEdit;
class QPushButton;

// The panel that asks whether to add a previewed GIF or JPEG picture to the page, with its width and height.
class PicturePanel : public QGroupBox {
    Q_OBJECT

public:
    PicturePanel(QWidget* parent, ToolContext context);

    QLineEdit* TPicPath() const { return tPicPath_; }
    // 0 width, 1 height, 2 size in KB.
    QLineEdit* TSpec(int index) const { return tSpec_[index]; }
    QPushButton* bOKPic(int index) const { return bOKPic_[index]; }

    // Asks for a picture: PNG pictures go into the page at once, GIF and JPEG ones are previewed and wait for
    // OK. `reservedHeight` is what the preview leaves free at the bottom of the screen.
    void InsertPictureFromFile(QWidget* owner, int reservedHeight);

private:
    void OnOKPic(int index);
    void InsertPicture(const QString& path, const std::optional<TypedSize>& size);
    void TellNotAPicture(const QString& path);

    ToolContext context_;
    QLineEdit* tPicPath_;
    std::array<QLineEdit*, 3> tSpec_{};
    std::array<QPushButton*, 2> bOKPic_{};
};
