/*
 * Brings pictures into the page from three sources: the file dialog, files dropped on the surface,
 * and clipboard pastes. AddPicture either inserts at once, fitted to the surface's fit width, or
 * previews the picture in the panel to wait for OK or Cancel. Dropped files queue in waiting_ and
 * are taken one by one while the panel is hidden, so a preview pauses the queue until OnOKPic
 * resumes it. placement_, smallCopy_ and pasted_ belong to the picture now waiting. OnOKPic
 * inserts or deletes those files and clears them. MakeSmaller swaps the waiting picture for a JPEG
 * copy in the project folder.
 */
#include "PicturePanel.h"

#include "AppState.h"
#include "ArrivalCheck.h"
#include "Dialogs.h"
#include "ModFileOps.h"
#include "ModPics.h"
#include "PageView.h"
#include "PictureFile.h"
#include "PictureFit.h"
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

// The three captions share indices with tSpec_: 0 width, 1 height, 2 size.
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
    // Width and height can be typed over before OK, but the size in KB is display only.
    tSpec_[2]->setReadOnly(true);
    const char* captions[] = {"OK", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        bOKPic_[i] = new QPushButton(captions[i], this);
        bOKPic_[i]->setObjectName(QString("bOKPic_%1").arg(i));
        layout->addWidget(bOKPic_[i], 4, 2 + i);
        // The index decides the outcome: 0 is OK, 1 is Cancel.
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
    // Drops and pastes arrive as surface signals and run through Guarded like the buttons.
    connect(&context_.surface, &WBUC::PicturesDropped, this, [this](const QStringList& paths) {
        context_.tools.Guarded([this, paths] { AddDroppedPictures(paths); });
    });
    connect(&context_.surface, &WBUC::PicturePasted, this, [this](const QImage& picture) {
        context_.tools.Guarded([this, picture] { AddPastedPicture(picture); });
    });
}

void PicturePanel::InsertPictureFromFile(QWidget* owner, int reservedHeight) {
    const QString path =
        context_.dialogs.OpenFileDialog(owner, "Select Picture", PictureFilterName(), PictureFilterPattern());
    // Nothing happens for a cancelled dialog, a vanished file or a type IsAcceptedPicture rejects.
    if (path.isEmpty() || !FileExists(path) || !IsAcceptedPicture(path))
        return;
    // The height is stored for previews. Dropped and pasted pictures reuse the last stored value,
    // which is 0 until this dialog has been used.
    reservedHeight_ = reservedHeight;
    AddPicture(path, Placement::ByElement, Asking::UnlessPng);
}

void PicturePanel::AddDroppedPictures(const QStringList& paths) {
    waiting_.insert(waiting_.end(), paths.begin(), paths.end());
    // While a preview is showing, new drops only join the queue.
    if (!isVisible())
        AddNextWaiting();
}

void PicturePanel::AddNextWaiting() {
    // The loop stops as soon as a preview makes the panel visible. The rest wait until OnOKPic
    // calls this again.
    while (!waiting_.empty() && !isVisible()) {
        const QString path = waiting_.front();
        waiting_.pop_front();
        if (IsAcceptedPicture(path))
            AddPicture(path, Placement::AtCaret, Asking::OnlyHeavy);
        else
            TellNotAPicture(path);
    }
}

void PicturePanel::AddPastedPicture(const QImage& picture) {
    const QString path = SavePastedPicture(context_.state.ProjectFolder, picture);
    if (path.isEmpty()) {
        context_.dialogs.MessageBox(
            "The picture on the clipboard could not be saved into the project folder. "
            "Nothing was added.",
            MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    AddPicture(path, Placement::ByElement, Asking::UnlessPng);
    // Remembered only when the picture waits in the panel, so that Cancel deletes the saved
    // clipboard file.
    if (isVisible())
        pasted_ = path;
}

void PicturePanel::AddPicture(const QString& path, Placement placement, Asking asking) {
    const bool png = QFileInfo(path).suffix().compare("png", Qt::CaseInsensitive) == 0;
    // A heavy picture is previewed whatever its kind, so that it can be made smaller before it goes in.
    if (IsHeavyForSending(path) || (asking == Asking::UnlessPng && !png)) {
        ShowInPanel(path, placement);
        return;
    }
    const std::optional<QSize> shown = ShownSize(path);
    // Both checks must pass: a readable size and a picture that decodes.
    if (!shown || DecodePicture(path).isNull()) {
        TellNotAPicture(path);
        return;
    }
    // Set before the insert because InsertPicture reads placement_.
    placement_ = placement;
    InsertPicture(path, Fitted(shown->width(), shown->height()));
}

void PicturePanel::ShowInPanel(const QString& path, Placement placement) {
    context_.surface.View().PreparePicture(path);
    // The preview reports the picture's width, height and size. An empty result means it could not
    // be shown.
    const std::optional<ModPics::Figures> figures = context_.pics.ShowPicturePreview(path, reservedHeight_);
    if (!figures) {
        TellNotAPicture(path);
        return;
    }
    const TypedSize fitted = Fitted(figures->width, figures->height);
    tSpec_[0]->setText(fitted.width);
    tSpec_[1]->setText(fitted.height);
    tSpec_[2]->setText(figures->sizeKb);
    // Kept for OK, so the picture goes where it was asked for even if it is inserted later.
    placement_ = placement;
    OfferSmallerCopy(path, *figures);
    context_.tools.ShowToolPanel(0, path);
}

TypedSize PicturePanel::Fitted(int width, int height) const {
    const QSize fitted = FittedSize({width, height}, context_.surface.PictureFitWidth());
    return {QString::number(fitted.width()), QString::number(fitted.height())};
}

void PicturePanel::OnOKPic(int index) {
    context_.picture.HidePicture();
    context_.tools.HideTools();
    const QString path = tPicPath_->text();
    // The picture is inserted only on OK with the file still present. It is inserted at the typed
    // sizes, which may differ from the fitted ones.
    if (index == 0 && FileExists(path)) {
        InsertPicture(path, TypedSize{tSpec_[0]->text(), tSpec_[1]->text()});
    } else {
        // Copies made for a picture that was not added are nobody's.
        for (const QString& copy : {smallCopy_, pasted_}) {
            if (!copy.isEmpty())
                KillFile(copy);
        }
    }
    // Cleared in both branches so that the next picture starts with no owned files.
    smallCopy_.clear();
    pasted_.clear();
    // The tool window is hidden first, so the queue can move on to the next dropped picture.
    AddNextWaiting();
}

void PicturePanel::OfferSmallerCopy(const QString& path, const ModPics::Figures& figures) {
    // A copy made for a picture that was neither added nor cancelled is nobody's.
    if (!smallCopy_.isEmpty())
        KillFile(smallCopy_);
    smallCopy_.clear();
    const bool heavy = IsHeavyForSending(path);
    labSmaller_->setVisible(heavy);
    bSmaller_->setVisible(heavy);
    // Enabling is reset here because MakeSmaller disables the button after a copy is made.
    bSmaller_->setEnabled(heavy);
    labSmaller_->setText(heavy ? QString("Heavy to send: %1 x %2 pixels, %3.")
                                     .arg(figures.width)
                                     .arg(figures.height)
                                     .arg(SizeForPeople(FileSize(path)))
                               : QString());
}

void PicturePanel::MakeSmaller() {
    const QString source = tPicPath_->text();
    // The copy goes into the project folder under a new name, so the source file is only read.
    const QString target = SmallCopyPath(source);
    EnsureFolder(context_.state.ProjectFolder);
    const ShrinkOutcome made = ShrinkForSending(source, target);
    // On failure the panel keeps the original path and sizes, and OK adds the original.
    if (!made.written) {
        context_.dialogs.MessageBox("A smaller copy of " + FileNameOf(source) +
                                        " could not be made. The picture stays as it is.",
                                    MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    // After this, OK inserts the copy and Cancel deletes it.
    smallCopy_ = target;
    tPicPath_->setText(target);
    const TypedSize fitted = Fitted(made.width, made.height);
    tSpec_[0]->setText(fitted.width);
    tSpec_[1]->setText(fitted.height);
    tSpec_[2]->setText(SizeInKb(target));
    labSmaller_->setText("Made smaller for sending: " + SizeForPeople(made.bytesBefore) + " before, " +
                         SizeForPeople(made.bytesAfter) + " now.");
    // One copy per preview; a new preview enables the button again.
    bSmaller_->setEnabled(false);
    context_.pics.ShowPicturePreview(target, reservedHeight_);
}

QString PicturePanel::SmallCopyPath(const QString& source) const {
    const QString name = WebSafeName(source);
    // A web-safe name "photo.png" gives "photo_small". A name without a dot keeps its whole text,
    // because left(-1) returns the entire string.
    const QString stem = context_.state.ProjectFolder + "/" + name.left(name.lastIndexOf('.')) + "_small";
    QString path = stem + ".jpg";
    // Existing files are never overwritten: photo_small.jpg is taken first, then photo_small2.jpg,
    // photo_small3.jpg and so on.
    for (int number = 2; FileExists(path); ++number)
        path = stem + QString::number(number) + ".jpg";
    return path;
}

void PicturePanel::InsertPicture(const QString& path, const TypedSize& size) {
    // An empty name means the copy into the project folder failed, and nothing is inserted.
    const QString name = ImportPicture(context_.state.ProjectFolder, path);
    if (name.isEmpty()) {
        context_.dialogs.MessageBox("The picture " + FileNameOf(path) +
                                        " could not be copied into the project folder. Nothing was added.",
                                    MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    context_.surface.InsertPicture(PictureHtml(name, size), placement_);
}

void PicturePanel::TellNotAPicture(const QString& path) {
    context_.dialogs.MessageBox(
        FileNameOf(path) + " cannot be shown as a picture: it is damaged or not a picture. Nothing was "
                           "added to the page.",
        MessageButtons::Ok, MessageIcon::Warning);
}
