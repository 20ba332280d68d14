#include "PicturePanel.h"

#include "AppState.h"
#include "ArrivalCheck.h"
#include "Dialogs.h"
#include "ModFileOps.h"
#include "ModPics.h"
#include "PictureFile.h"
#include "PictureShrink.h"
#include "PictureWindow.h"
#include "ToolHost.h"
#include "WBUC.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kSpecCaptions[] = {"Width (pixels):", "Height (pixels):", "Size (KB):"};

} // namespace

PicturePanel::PicturePanel(QWidget* parent, ToolContext context)
    : QGroupBox("  Add this picture to page?  ", parent), context_(context), tPicPath_(new QLineEdit(this)) {
    setObjectName("FrTool_0");
    tPicPath_->setObjectName("TPicPath");
    tPicPath_->setReadOnly(true);
    auto* layout = new QGridLayout(this);
    layout->addWidget(tPicPath_, 0, 0, 1, 4);
    for (int i = 0; i < 3; ++i) {
        tSpec_[i] = new QLineEdit(this);
        tSpec_[i]->setObjectName(QString("TSpec_%1").arg(i));
        layout->addWidget(new QLabel(kSpecCaptions[i], this), 1 + i, 0, 1, 2);
        layout->addWidget(tSpec_[i], 1 + i, 2, 1, 2);
    }
    tSpec_[2]->setReadOnly(true);
    const char* captions[] = {"OK", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        bOKPic_[i] = new QPushButton(captions[i], this);
        bOKPic_[i]->setObjectName(QString("bOKPic_%1").arg(i));
        layout->addWidget(bOKPic_[i], 4, 2 + i);
        connect(bOKPic_[i], &QPushButton::clicked, this,
                [this, i] { context_.tools.Guarded([this, i] { OnOKPic(i); }); });
    }
    labSmaller_ = new QLabel(this);
    labSmaller_->setObjectName("LabSmaller");
    labSmaller_->setWordWrap(true);
    layout->addWidget(labSmaller_, 5, 0, 1, 4);
    bSmaller_ = new QPushButton("Make it smaller for sending", this);
    bSmaller_->setObjectName("bSmaller");
    bSmaller_->setToolTip(
        "Add a copy that fits 1,600 pixels, saved as JPEG; the original file stays as it is.");
    layout->addWidget(bSmaller_, 6, 0, 1, 4);
    connect(bSmaller_, &QPushButton::clicked, this,
            [this] { context_.tools.Guarded([this] { MakeSmaller(); }); });
    labSmaller_->hide();
    bSmaller_->hide();
}

void PicturePanel::InsertPictureFromFile(QWidget* owner, int reservedHeight) {
    const QString path =
        context_.dialogs.OpenFileDialog(owner, "Select Picture", kWebGraphicsName, kWebGraphicsPattern);
    if (path.isEmpty() || !FileExists(path))
        return;
    const QString ending = QFileInfo(path).suffix().toUpper();
    const bool previewed = ending == "GIF" || ending == "JPG" || ending == "JPEG";
    // A heavy PNG is previewed as well, so that it can be made smaller before it goes into the page.
    if (previewed || (ending == "PNG" && IsHeavyForSending(path))) {
        const std::optional<ModPics::Figures> figures =
            context_.pics.ShowPicturePreview(path, reservedHeight);
        if (!figures) {
            TellNotAPicture(path);
            return;
        }
        tSpec_[0]->setText(QString::number(figures->width));
        tSpec_[1]->setText(QString::number(figures->height));
        tSpec_[2]->setText(figures->sizeKb);
        reservedHeight_ = reservedHeight;
        OfferSmallerCopy(path, *figures);
        context_.tools.ShowToolPanel(0, path);
    } else if (ending == "PNG") {
        InsertPicture(path, std::nullopt);
    }
}

void PicturePanel::OnOKPic(int index) {
    context_.picture.HidePicture();
    context_.tools.HideTools();
    const QString path = tPicPath_->text();
    if (index == 0 && FileExists(path))
        InsertPicture(path, TypedSize{tSpec_[0]->text(), tSpec_[1]->text()});
    else if (!smallCopy_.isEmpty())
        KillFile(smallCopy_);
    smallCopy_.clear();
}

void PicturePanel::OfferSmallerCopy(const QString& path, const ModPics::Figures& figures) {
    // A copy made for a picture that was neither added nor cancelled is nobody's.
    if (!smallCopy_.isEmpty())
        KillFile(smallCopy_);
    smallCopy_.clear();
    const bool heavy = IsHeavyForSending(path);
    labSmaller_->setVisible(heavy);
    bSmaller_->setVisible(heavy);
    bSmaller_->setEnabled(heavy);
    labSmaller_->setText(heavy ? QString("Heavy to send: %1 x %2 pixels, %3.")
                                     .arg(figures.width)
                                     .arg(figures.height)
                                     .arg(SizeForPeople(FileSize(path)))
                               : QString());
}

void PicturePanel::MakeSmaller() {
    const QString source = tPicPath_->text();
    const QString target = SmallCopyPath(source);
    EnsureFolder(context_.state.ProjectFolder);
    const ShrinkOutcome made = ShrinkForSending(source, target);
    if (!made.written) {
        context_.dialogs.MessageBox("A smaller copy of " + FileNameOf(source) +
                                        " could not be made. The picture stays as it is.",
                                    MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    smallCopy_ = target;
    tPicPath_->setText(target);
    tSpec_[0]->setText(QString::number(made.width));
    tSpec_[1]->setText(QString::number(made.height));
    tSpec_[2]->setText(SizeInKb(target));
    labSmaller_->setText("Made smaller for sending: " + SizeForPeople(made.bytesBefore) + " before, " +
                         SizeForPeople(made.bytesAfter) + " now.");
    bSmaller_->setEnabled(false);
    context_.pics.ShowPicturePreview(target, reservedHeight_);
}

QString PicturePanel::SmallCopyPath(const QString& source) const {
    const QString name = WebSafeName(source);
    const QString stem = context_.state.ProjectFolder + "/" + name.left(name.lastIndexOf('.')) + "_small";
    QString path = stem + ".jpg";
    for (int number = 2; FileExists(path); ++number)
        path = stem + QString::number(number) + ".jpg";
    return path;
}

void PicturePanel::InsertPicture(const QString& path, const std::optional<TypedSize>& size) {
    if (DecodePicture(path).isNull()) {
        TellNotAPicture(path);
        return;
    }
    const QString name = ImportPicture(context_.state.ProjectFolder, path);
    if (name.isEmpty()) {
        context_.dialogs.MessageBox("The picture " + FileNameOf(path) +
                                        " could not be copied into the project folder. Nothing was added.",
                                    MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    context_.surface.InsertElementHTML(PictureHtml(name, size));
}

void PicturePanel::TellNotAPicture(const QString& path) {
    context_.dialogs.MessageBox(
        FileNameOf(path) + " cannot be shown as a picture: it is damaged or not a picture. Nothing was "
                           "added to the page.",
        MessageButtons::Ok, MessageIcon::Warning);
}
