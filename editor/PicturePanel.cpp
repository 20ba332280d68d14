/*
 * A group box that asks whether to add a picture file to the page: a read-only path, editable
 * width and height, a read-only size in KB, and OK and Cancel. InsertPictureFromFile asks for a
 * file; a GIF or JPEG one is previewed, its figures fill the fields and tool panel 0 is shown with
 * its path, while a PNG one goes into the page at once with no size. Either button hides the
 * preview and the tools; OK then inserts the file named in the path field with the width and
 * height as typed. InsertPicture first decodes the file, then copies it into the project folder
 * and inserts an IMG element naming the copy, telling the user when either fails.
 */
#include "PicturePanel.h"

#include "AppState.h"
#include "Dialogs.h"
#include "FTools.h"
#include "ModFileOps.h"
#include "ModPics.h"
#include "PictureFile.h"
#include "PictureWindow.h"
#include "WBUC.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// In the order of tSpec_: 0 width, 1 height, 2 size.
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
    // The size only informs; the width and height may be typed over and go into the IMG as typed.
    tSpec_[2]->setReadOnly(true);
    const char* captions[] = {"OK", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        bOKPic_[i] = new QPushButton(captions[i], this);
        bOKPic_[i]->setObjectName(QString("bOKPic_%1").arg(i));
        layout->addWidget(bOKPic_[i], 4, 2 + i);
        // Button 0 is OK and 1 is Cancel; each click runs OnOKPic with that index through
        // context_.tools.Guarded.
        connect(bOKPic_[i], &QPushButton::clicked, this,
                [this, i] { context_.tools.Guarded([this, i] { OnOKPic(i); }); });
    }
}

void PicturePanel::InsertPictureFromFile(QWidget* owner, int reservedHeight) {
    const QString path = context_.dialogs.OpenFileDialog(
        owner, "Select Picture", "Web Graphics(*.gif;*.jpg;*.png)", "*.gif;*.jpg;*.png");
    if (path.isEmpty() || !FileExists(path))
        return;
    // Only the last four characters count, so "photo.jpeg" gives "JPEG", matches neither branch,
    // and nothing happens.
    const QString ending = path.right(4).toUpper();
    if (ending == ".GIF" || ending == ".JPG") {
        const std::optional<ModPics::Figures> figures =
            context_.pics.ShowPicturePreview(path, reservedHeight);
        if (!figures) {
            TellNotAPicture(path);
            return;
        }
        tSpec_[0]->setText(QString::number(figures->width));
        tSpec_[1]->setText(QString::number(figures->height));
        tSpec_[2]->setText(figures->sizeKb);
        context_.tools.ShowToolPanel(0, path);
    } else if (ending == ".PNG") {
        InsertPicture(path, std::nullopt);
    }
}

void PicturePanel::OnOKPic(int index) {
    context_.picture.HidePicture();
    context_.tools.HideTools();
    const QString path = tPicPath_->text();
    // The file is checked again because it may have gone since it was previewed.
    if (index == 0 && FileExists(path))
        InsertPicture(path, TypedSize{tSpec_[0]->text(), tSpec_[1]->text()});
}

void PicturePanel::InsertPicture(const QString& path, const std::optional<TypedSize>& size) {
    // Decoded first, so a damaged file is reported as no picture before anything is copied.
    if (DecodePicture(path).isNull()) {
        TellNotAPicture(path);
        return;
    }
    // A bare name, used as the IMG source relative to the project folder; empty when the copy
    // failed.
    const QString name = ImportPicture(context_.state.ProjectFolder, path);
    if (name.isEmpty()) {
        context_.dialogs.MessageBox("The picture " + FileNameOf(path) +
                                        " could not be copied into the project folder. Nothing was added.",
                                    MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    // With no size, as for a PNG, the IMG has no WIDTH or HEIGHT.
    context_.surface.InsertElementHTML(PictureHtml(name, size));
}

void PicturePanel::TellNotAPicture(const QString& path) {
    context_.dialogs.MessageBox(
        FileNameOf(path) + " cannot be shown as a picture: it is damaged or not a picture. Nothing was "
                           "added to the page.",
        MessageButtons::Ok, MessageIcon::Warning);
}
