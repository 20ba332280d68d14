#pragma once

#include "ElementOps.h"
#include "ModPics.h"
#include "PictureImport.h"
#include "ToolContext.h"

#include <QGroupBox>
#include <array>
#include <deque>

class QLabel;
class QLineEdit;
class QPushButton;

// The panel that asks whether to add a previewed picture to the page, with its width and height. Every
// picture goes in fitted (see PictureFit): no wider than the setting, its height in proportion.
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
    // Pictures dropped on the page go in at the drop point at once, in their order; a heavy one waits in the
    // panel, and those after it wait for its OK or Cancel.
    void AddDroppedPictures(const QStringList& paths);
    // A picture from the clipboard is saved into the project folder and added as a chosen file is.
    void AddPastedPicture(const QImage& picture);

private:
    enum class Asking { UnlessPng, OnlyHeavy };
    void AddPicture(const QString& path, Placement placement, Asking asking);
    void ShowInPanel(const QString& path, Placement placement);
    void AddNextWaiting();
    void OnOKPic(int index);
    void OfferSmallerCopy(const QString& path, const ModPics::Figures& figures);
    // A copy in the project folder, so the original file is never touched; Cancel takes it away again.
    void MakeSmaller();
    QString SmallCopyPath(const QString& source) const;
    void InsertPicture(const QString& path, const TypedSize& size);
    TypedSize Fitted(int width, int height) const;
    void TellNotAPicture(const QString& path);

    ToolContext context_;
    QLineEdit* tPicPath_;
    std::array<QLineEdit*, 3> tSpec_{};
    std::array<QPushButton*, 2> bOKPic_{};
    QPushButton* bSmaller_;
    QLabel* labSmaller_;
    QString smallCopy_;
    QString pasted_; // the pasted picture's file while it waits in the panel
    std::deque<QString> waiting_;
    Placement placement_ = Placement::ByElement;
    int reservedHeight_ = 0;
};
