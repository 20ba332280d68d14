/*
 * Builds the page-properties controls and turns each control's signal straight into a change on
 * the editing surface. Nothing waits for a final OK, whose button only hides the tool window.
 * ShowPageProperties copies the page's title, colours, size and alignment into the controls, then
 * asks the host to show panel mode 2. The colour and back-picture buttons open dialogs and run
 * inside the host's Guarded wrapper. Between calls the panel keeps one piece of state,
 * refusedFace_, so that a refused face is reported once.
 */
#include "PagePropertiesPanel.h"

#include "AppState.h"
#include "CardLinkField.h"
#include "ColorText.h"
#include "Dialogs.h"
#include "Document.h"
#include "EditHistory.h"
#include "FaceList.h"
#include "ModFileOps.h"
#include "PageBody.h"
#include "PictureFile.h"
#include "PictureImport.h"
#include "PictureWindow.h"
#include "QtText.h"
#include "SpellingLanguageBox.h"
#include "Swatch.h"
#include "ToolHost.h"
#include "WBUC.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

using pls::page::BodyStyle;
using pls::page::PageBody;

namespace {

// Index 0 doubles as the face used when the face box is left blank.
const QStringList kFaces = {"Arial, Helvetica", "Verdana, Arial, Helvetica",
                            "Times New Roman",  "Comic Sans MS",
                            "Courier New",      "Tahoma"};
// These words are both the radio captions and the TextAlign values written into the body style,
// and their order matches the option index.
const QString kAlignments[] = {"Left", "Center", "Right"};

} // namespace

PagePropertiesPanel::PagePropertiesPanel(QWidget* parent, ToolContext context)
    : QGroupBox("  Page Properties  ", parent), context_(context), tTitle_(new QLineEdit(this)),
      bTitle_(new QPushButton("OK", this)), boxFace_(new QComboBox(this)), boxSize_(new QComboBox(this)),
      bOKProps_(new QPushButton("OK", this)) {
    setObjectName("FrTool_2");
    BuildControls();
    // The title reaches the page only when this OK is pressed; typing in the field changes nothing
    // yet.
    connect(bTitle_, &QPushButton::clicked, this, [this] { context_.surface.SetTitle(tTitle_->text()); });
    for (int i = 0; i < 3; ++i) {
        connect(boxColor_[i], &QPushButton::clicked, this,
                [this, i] { context_.tools.Guarded([this, i] { ChooseColor(i); }); });
        connect(opBod_[i], &QRadioButton::clicked, this, [this, i] { Align(i); });
    }
    connect(boxFace_, &QComboBox::activated, this, &PagePropertiesPanel::ChooseFace);
    connect(boxFace_->lineEdit(), &QLineEdit::returnPressed, this, &PagePropertiesPanel::ChooseFace);
    connect(boxSize_, &QComboBox::activated, this,
            [this](int index) { context_.surface.SetBodyFontSize(QString::number(index + 1)); });
    connect(bBackPic_[0], &QPushButton::clicked, this,
            [this] { context_.tools.Guarded([this] { BrowseBackPicture(); }); });
    connect(bBackPic_[1], &QPushButton::clicked, this,
            [this] { context_.tools.Guarded([this] { context_.surface.SetBackPic(""); }); });
    connect(bOKProps_, &QPushButton::clicked, this, [this] { context_.tools.HideTools(); });
}

void PagePropertiesPanel::BuildControls() {
    tTitle_->setObjectName("TTitle");
    bTitle_->setObjectName("bTitle");
    boxFace_->setObjectName("BoxFace");
    boxFace_->setEditable(true);
    boxFace_->setInsertPolicy(QComboBox::NoInsert);
    boxFace_->addItems(kFaces);
    boxSize_->setObjectName("BoxSize");
    for (int size = 1; size <= 6; ++size)
        boxSize_->addItem(QString::number(size));
    bOKProps_->setObjectName("bOKProps");

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Page title:", this), 0, 0);
    layout->addWidget(tTitle_, 0, 1, 1, 2);
    layout->addWidget(bTitle_, 0, 3);
    const char* colorCaptions[] = {"Select link color:", "Select back color:", "Body text color:"};
    for (int row = 0; row < 3; ++row) {
        // Row 1 gets index 0, the link swatch with its "Select link color:" caption. The array
        // thus stays 0 link, 1 back, 2 text, which ChooseColor and ShowPageProperties rely on.
        const int index = row == 0 ? 1 : row == 1 ? 0 : 2; // back, link, text: the order the panel lists them
        boxColor_[index] = new Swatch(this, QString("BoxColor_%1").arg(index));
        layout->addWidget(new QLabel(colorCaptions[index], this), 1 + row, 0);
        layout->addWidget(boxColor_[index], 1 + row, 1);
    }
    layout->addWidget(new QLabel("Body text face:", this), 4, 0);
    layout->addWidget(boxFace_, 4, 1, 1, 2);
    layout->addWidget(new QLabel("Body text size:", this), 5, 0);
    layout->addWidget(boxSize_, 5, 1);

    auto* alignment = new QGroupBox(" General Page Alignment ", this);
    auto* alignLayout = new QHBoxLayout(alignment);
    for (int i = 0; i < 3; ++i) {
        opBod_[i] = new QRadioButton(kAlignments[i], alignment);
        opBod_[i]->setObjectName(QString("OpBod_%1").arg(i));
        alignLayout->addWidget(opBod_[i]);
    }
    // Left is checked from the start so that one option is always set before the page is first
    // read.
    opBod_[0]->setChecked(true);
    layout->addWidget(alignment, 6, 0, 1, 4);

    const char* backCaptions[][2] = {{"Select back picture:", "Browse"}, {"Remove back picture:", "Remove"}};
    for (int i = 0; i < 2; ++i) {
        bBackPic_[i] = new QPushButton(backCaptions[i][1], this);
        bBackPic_[i]->setObjectName(QString("bBackPic_%1").arg(i));
        layout->addWidget(new QLabel(backCaptions[i][0], this), 7 + i, 0);
        layout->addWidget(bBackPic_[i], 7 + i, 1);
    }
    layout->addWidget(bOKProps_, 8, 3);
    tCardLink_ = new CardLinkField(context_.state, this);
    layout->addWidget(new QLabel("Link to the next page:", this), 9, 0);
    layout->addWidget(tCardLink_, 9, 1, 1, 3);
    boxSpelling_ = new SpellingLanguageBox(context_.surface, context_.state, context_.dialogs, this);
    layout->addWidget(new QLabel("Spelling:", this), 10, 0);
    layout->addWidget(boxSpelling_, 10, 1, 1, 3);
}

void PagePropertiesPanel::ShowPageProperties() {
    WBUC& surface = context_.surface;
    tTitle_->setText(surface.Title());
    boxColor_[1]->SetColor(HexToColor(surface.BGColor()));
    boxColor_[0]->SetColor(HexToColor(surface.LinkColor()));
    boxColor_[2]->SetColor(HexToColor(surface.BodyFontColor()));
    // A stored size of "3" selects index 2. A missing or non-numeric size gives toInt 0, so index
    // -1, and the box keeps its previous choice.
    const int size = surface.BodyFontSize().toInt() - 1;
    if (size >= 0 && size < boxSize_->count())
        boxSize_->setCurrentIndex(size);
    QString align;
    // Without a document the alignment stays empty, and the empty value falls to Left below.
    if (pls::page::Document* document = surface.WBDocument())
        align = ToQString(PageBody(*document).style(BodyStyle::TextAlign)).toUpper();
    // The comparison is on the upper-cased value, so "center" and "Center" both check option 1.
    // Any other value checks Left.
    opBod_[align == "CENTER" ? 1 : align == "RIGHT" ? 2 : 0]->setChecked(true);
    tCardLink_->ShowCardText();
    boxSpelling_->ShowCardLanguage();
    context_.tools.ShowToolPanel(2, "");
}

void PagePropertiesPanel::ChooseColor(int index) {
    // The current swatch colour is the dialog's starting colour, and the custom colours are shared
    // through the application state.
    const qint32 color = context_.dialogs.ChooseColorDialog(
        context_.tools.Window(), boxColor_[index]->Color(), context_.state.CustColors);
    // A result of -1 leaves both the swatch and the page unchanged.
    if (color == -1)
        return;
    boxColor_[index]->SetColor(color);
    const QString hex = ColorToHex(color);
    // Each index goes to its own setter: 0 link, 1 background, any other text colour.
    if (index == 0)
        context_.surface.SetLinkColor(hex);
    else if (index == 1)
        context_.surface.SetBGColor(hex);
    else
        context_.surface.SetBodyFontColor(hex);
}

void PagePropertiesPanel::ChooseFace() {
    const QString typed = boxFace_->currentText().trimmed();
    // A blank entry falls back to "Arial, Helvetica" rather than clearing the face.
    const QString face = typed.isEmpty() ? kFaces[0] : typed;
    if (!IsFaceList(face)) {
        // Return reaches the line edit twice, directly and through the box: one refusal is told once.
        if (std::exchange(refusedFace_, face) == face)
            return;
        context_.dialogs.MessageBox(
            "\u201C" + face +
                "\u201D is not a list of font names. Type the names of fonts separated "
                "by commas, for example: Verdana, Arial, Helvetica",
            MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    // Clearing after an accepted face means that typing the same bad face again later is reported
    // again.
    refusedFace_.clear();
    context_.surface.SetBodyFontName(face);
}

void PagePropertiesPanel::Align(int option) {
    // The object OneStep returns lives until the method ends, so it spans the style change below.
    const auto step = context_.surface.OneStep();
    if (pls::page::Document* document = context_.surface.WBDocument())
        PageBody(*document).setStyle(BodyStyle::TextAlign, ToStdString(kAlignments[option]));
}

void PagePropertiesPanel::BrowseBackPicture() {
    const QString path = context_.dialogs.OpenFileDialog(context_.tools.Window(), "Select Picture",
                                                         kWebGraphicsName, kWebGraphicsPattern);
    // A cancelled dialog returns before the picture window is hidden.
    if (path.isEmpty())
        return;
    // A path that no longer exists is passed over silently, but the picture window is still hidden
    // below.
    if (FileExists(path)) {
        // The picture is imported only if it decodes, so a damaged file and a failed copy both end
        // with an empty name and the same warning.
        const QString name =
            DecodePicture(path).isNull() ? QString() : ImportPicture(context_.state.ProjectFolder, path);
        if (name.isEmpty())
            context_.dialogs.MessageBox(
                FileNameOf(path) + " cannot be used as the background: it is damaged or not a picture, "
                                   "or it could not be copied into the project folder.",
                MessageButtons::Ok, MessageIcon::Warning);
        else
            context_.surface.SetBackPic(name);
    }
    // Reached on every path except a cancelled dialog.
    context_.picture.HidePicture();
}
