#pragma once

#include "ModPics.h"
#include "PictureImport.h"
#include "ToolContext.h"

#include <QGroupBox>
#include <array>

class QLabel;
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
    // Shown for a picture that is heavy to send: "Make it smaller for sending", and the sizes before and
    // after.
    QPushButton* bSmaller() const { return bSmaller_; }
    QLabel* LabSmaller() const { return labSmaller_; }

    // Asks for a picture: PNG pictures go into the page at once, GIF and JPEG ones are previewed and wait for
    // OK. `reservedHeight` is what the preview leaves free at the bottom of the screen.
    void InsertPictureFromFile(QWidget* owner, int reservedHeight);

private:
    void OnOKPic(int index);
    void OfferSmallerCopy(const QString& path, const ModPics::Figures& figures);
    // A copy in the project folder, so the original file is never touched; Cancel takes it away again.
    void MakeSmaller();
    QString SmallCopyPath(const QString& source) const;
    void InsertPicture(const QString& path, const std::optional<TypedSize>& size);
    void TellNotAPicture(const QString& path);

    ToolContext context_;
    QLineEdit* tPicPath_;
    std::array<QLineEdit*, 3> tSpec_{};
    std::array<QPushButton*, 2> bOKPic_{};
    QPushButton* bSmaller_;
    QLabel* labSmaller_;
    QString smallCopy_;
    int reservedHeight_ = 0;
};
