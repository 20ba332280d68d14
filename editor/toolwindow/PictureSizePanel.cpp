/*
 * Edits the displayed width and height of a picture already in the page. EditPictureSize records
 * the element and reads the picture file's real size. It fills the fields from the element's width
 * and height attributes, or from the real size, then shows panel mode 5. While Keep proportions is
 * checked, typing in one field sets the other from proportion_. OK checks both numbers and hands
 * them to the surface, and Cancel only hides the panel.
 */
#include "PictureSizePanel.h"

#include "AppState.h"
#include "CardReferences.h"
#include "Dialogs.h"
#include "Element.h"
#include "PictureFit.h"
#include "ToolHost.h"
#include "WBUC.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

// Blank or non-numeric text reads as 0, which Follow and Typed treat as no value.
int Number(const QLineEdit* field) {
    bool ok = false;
    const int value = field->text().trimmed().toInt(&ok);
    return ok ? value : 0;
}

int SizeAttribute(const pls::page::Element& picture, const char* name) {
    bool ok = false;
    const int value = QString::fromStdString(picture.attributeOrEmpty(name)).toInt(&ok);
    return ok ? value : 0;
}

} // namespace

PictureSizePanel::PictureSizePanel(QWidget* parent, ToolContext context)
    : QGroupBox("  Picture size  ", parent), context_(context),
      ckKeep_(new QCheckBox("Keep proportions", this)), bOriginal_(new QPushButton("Original size", this)) {
    setObjectName("FrPicSize");
    auto* layout = new QGridLayout(this);
    const char* captions[] = {"Width (pixels):", "Height (pixels):"};
    for (int i = 0; i < 2; ++i) {
        tSize_[i] = new QLineEdit(this);
        tSize_[i]->setObjectName(QString("TPicSize_%1").arg(i));
        layout->addWidget(new QLabel(captions[i], this), i, 0, 1, 2);
        layout->addWidget(tSize_[i], i, 2, 1, 2);
        connect(tSize_[i], &QLineEdit::textEdited, this, [this, i] { Follow(i); });
    }
    ckKeep_->setObjectName("CkKeep");
    ckKeep_->setChecked(true);
    layout->addWidget(ckKeep_, 2, 0, 1, 2);
    bOriginal_->setObjectName("bOriginal");
    layout->addWidget(bOriginal_, 2, 2, 1, 2);
    connect(bOriginal_, &QPushButton::clicked, this, [this] {
        tSize_[0]->setText(QString::number(original_.width()));
        tSize_[1]->setText(QString::number(original_.height()));
        // Going back to the original size also makes the original the ratio for later edits.
        proportion_ = original_;
    });
    const char* buttons[] = {"OK", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        bOKSize_[i] = new QPushButton(buttons[i], this);
        bOKSize_[i]->setObjectName(QString("bOKSize_%1").arg(i));
        layout->addWidget(bOKSize_[i], 3, 2 + i);
        connect(bOKSize_[i], &QPushButton::clicked, this,
                [this, i] { context_.tools.Guarded([this, i] { OnOKSize(i); }); });
    }
}

void PictureSizePanel::EditPictureSize(pls::page::Element& picture) {
    picture_.reset(&picture);
    const QString file = CardPicturePath(context_.state.ProjectFolder,
                                         QString::fromStdString(picture.attributeOrEmpty("src")));
    // A src that resolves to no file, or a file whose size cannot be read, leaves the original
    // unknown and disables Original size.
    original_ = file.isEmpty() ? QSize() : ShownSize(file).value_or(QSize());
    const QSize given(SizeAttribute(picture, "width"), SizeAttribute(picture, "height"));
    // The attributes count only when both are positive; otherwise the fields show the original
    // size.
    const QSize shown = given.width() > 0 && given.height() > 0 ? given : original_;
    tSize_[0]->setText(QString::number(shown.width()));
    tSize_[1]->setText(QString::number(shown.height()));
    // The ratio comes from the file when known, else from the sizes shown.
    proportion_ = original_.isEmpty() ? shown : original_;
    bOriginal_->setEnabled(!original_.isEmpty());
    context_.tools.ShowToolPanel(5, "");
}

// Connected to textEdited, which setText does not emit, so filling the other field never starts a
// second Follow.
void PictureSizePanel::Follow(int typed) {
    const int value = Number(tSize_[typed]);
    if (!ckKeep_->isChecked() || value <= 0 || proportion_.isEmpty())
        return;
    const QSize from = proportion_;
    // The ratio is rounded to the nearest pixel in 64-bit arithmetic. With a 640 x 480 ratio,
    // typing width 100 gives (100*480 + 320) / 640 = 48320 / 640, so height 75.
    const qint64 other = typed == 0 ? (qint64(value) * from.height() + from.width() / 2) / from.width()
                                    : (qint64(value) * from.width() + from.height() / 2) / from.height();
    // A very wide ratio could round to 0. For example, 1000 x 10 with width 10 gives 0, so the
    // other field is held at 1.
    tSize_[1 - typed]->setText(QString::number(std::max<qint64>(1, other)));
}

std::optional<QSize> PictureSizePanel::Typed() const {
    const QSize size(Number(tSize_[0]), Number(tSize_[1]));
    return size.width() > 0 && size.height() > 0 ? std::optional(size) : std::nullopt;
}

void PictureSizePanel::OnOKSize(int index) {
    if (index == 1) {
        context_.tools.HideTools();
        return;
    }
    // Both fields must be positive whole numbers. Typing 0, a blank or a letter brings up the
    // message.
    const std::optional<QSize> size = Typed();
    if (!size) {
        context_.dialogs.MessageBox(
            "The width and the height are whole numbers of pixels, such as 320 and 240.", MessageButtons::Ok,
            MessageIcon::Information);
        return;
    }
    // The tool window is hidden before the page changes. The element is then reached through
    // picture_ and skipped if that is null.
    context_.tools.HideTools();
    if (pls::page::Element* picture = picture_.get())
        context_.surface.SetPictureSize(*picture, *size);
}
