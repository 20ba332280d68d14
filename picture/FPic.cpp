/*
 * Builds the picture editor window and its toolbar frame, and wires the buttons and the picture
 * window's mouse signals to FPicFlows. Every button is made by Button, which runs its flow and
 * then ShowTexts, so the figures and labels show flows_'s texts after each click. The mouse
 * handlers pass the outline that FPicFlows returns to fBitmap::ShowCropOutline. The toolbar frame
 * is in no layout of the window: resizeEvent keeps it at the bottom centre, and its height is what
 * flows_ keeps free below the picture.
 */
#include "FPic.h"

#include "WindowHelpers.h"
#include "fBitmap.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// setFixedWidth sets both the minimum and maximum width, so the boxes do not stretch with their
// grid columns.
QLineEdit* Box(QWidget* parent, const char* name, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFixedWidth(width);
    return box;
}

// The flows fill these; with no focus policy they can be neither clicked into nor reached with
// Tab.
QLineEdit* Figure(QWidget* parent, const char* name) {
    QLineEdit* box = Box(parent, name, 64);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// Three characters allow up to 999; Resize and Compress check the range themselves.
QLineEdit* Typed(QWidget* parent, const char* name) {
    QLineEdit* box = Box(parent, name, 40);
    box->setText("100");
    box->setMaxLength(3);
    return box;
}

QGroupBox* Group(QWidget* parent, const char* name, const QString& caption) {
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    return group;
}

} // namespace

// The reserved-height lambda reads frPicEdit_ only when called. frPicEdit_ is still null after
// member initialization, so flows_ must not call it before BuildToolbar below has run.
FPic::FPic(QWidget* owner, ModPics& pics, fBitmap& picture, Dialogs& dialogs, std::function<void()> openHelp)
    : QWidget(owner, Qt::Window), picture_(picture),
      flows_(pics, picture, dialogs, this, [this] { return frPicEdit_->height(); }),
      openHelp_(std::move(openHelp)) {
    setObjectName("FPic");
    setWindowTitle("Pageloft Picture Editor");
    // The platform's application-workspace colour: the dark shade of its palette.
    setBackgroundRole(QPalette::Dark);
    setAutoFillBackground(true);
    // adjustSize gives the frame its layout's size hint before anything reads its height.
    frPicEdit_ = BuildToolbar();
    frPicEdit_->adjustSize();
    // The flows' texts start empty, so the figures and labels start blank.
    ShowTexts();

    // A press starts a new drag. Its view has no outline and an empty size text, so the old
    // outline is removed and the crop size label is cleared.
    connect(&picture_, &fBitmap::picturePressed, this, [this](QPointF at) {
        picture_.ShowCropOutline(flows_.PicMouseDown(at));
        ShowTexts();
    });
    connect(&picture_, &fBitmap::pictureMoved, this, [this](QPointF at) {
        // The outer optional is empty while no drag runs, and then nothing on screen changes;
        // otherwise the inner value is the outline to draw, or none.
        if (const std::optional<std::optional<QRect>> outline = flows_.PicMouseMove(at)) {
            picture_.ShowCropOutline(*outline);
            ShowTexts();
        }
    });
    // The release calls no ShowTexts, so the size label keeps the value from the last move.
    connect(&picture_, &fBitmap::pictureReleased, this,
            [this](QPointF at) { picture_.ShowCropOutline(flows_.PicMouseUp(at)); });
}

QPushButton* FPic::Button(QWidget* parent, const char* name, const QString& text, const QString& tooltip,
                          const std::function<void()>& flow) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setToolTip(tooltip);
    // flow is captured by value, so the function outlives the reference passed in. ShowTexts runs
    // even when the flow returned early or was dropped as busy.
    connect(button, &QPushButton::clicked, this, [this, flow] {
        flow();
        ShowTexts();
    });
    return button;
}

QFrame* FPic::BuildToolbar() {
    auto* frame = new QFrame(this);
    frame->setObjectName("FrPicEdit");
    frame->setAccessibleName("Picture Selection:");
    SetFrameStyle(frame, "framed");
    // The Window role with autofill gives the toolbar an opaque background over the dark workspace
    // set in the constructor.
    frame->setBackgroundRole(QPalette::Window);
    frame->setAutoFillBackground(true);

    auto* label10 = new QLabel("   Picture Editor Toolbar", frame);
    label10->setObjectName("Label10");
    // The title strip in the colours of an active window's caption.
    label10->setBackgroundRole(QPalette::Highlight);
    label10->setForegroundRole(QPalette::HighlightedText);
    label10->setAutoFillBackground(true);
    // Help also goes through Button, so a ShowTexts follows it as with every other button.
    QPushButton* bQPicEdit = Button(frame, "bQPicEdit", "?", "Open Help.", [this] { openHelp_(); });
    bQPicEdit->setFixedWidth(28);

    QGroupBox* frame2 = Group(frame, "Frame2", "  Options:  ");
    auto* options = new QVBoxLayout(frame2);
    options->addWidget(Button(frame2, "bGetPic", "Open File", "Open picture file for conversion to JPG.",
                              [this] { flows_.GetPic(); }));
    options->addWidget(
        Button(frame2, "bSaveJPG", "Save as JPG", "Save image as JPG file.", [this] { flows_.SaveJPG(); }));
    options->addWidget(
        Button(frame2, "bClosePicEdit", "Close", "Close Picture Editor", [this] { ClosePicEdit(); }));

    QGroupBox* frame1 = Group(frame, "Frame1", "  Image:");
    auto* image = new QGridLayout(frame1);
    image->addWidget(
        Button(frame1, "bCloseIm", "Close Image Window", "Close Image Window.", [this] { flows_.CloseIm(); }),
        0, 0, 1, 4);
    tWd_ = Figure(frame1, "tWd");
    tHt_ = Figure(frame1, "tHt");
    tSz_ = Figure(frame1, "tSz");
    tKVz_ = Figure(frame1, "tKVz");
    image->addWidget(new QLabel(" Image Width:", frame1), 1, 0);
    image->addWidget(tWd_, 1, 1);
    image->addWidget(new QLabel(" Image Height:", frame1), 1, 2);
    image->addWidget(tHt_, 1, 3);
    image->addWidget(new QLabel("Orig. File Size(KB):", frame1), 2, 0);
    image->addWidget(tSz_, 2, 1);
    image->addWidget(new QLabel("JPG File Size(KB):", frame1), 2, 2);
    image->addWidget(tKVz_, 2, 3);

    QGroupBox* frPicOps = Group(frame, "FrPicOps", "  Operations:");
    auto* operations = new QGridLayout(frPicOps);
    // These boxes only hold text; the number is parsed and checked in FPicFlows.
    tPercSize_ = Typed(frPicOps, "tPercSize");
    tPercComp_ = Typed(frPicOps, "tPercComp");
    operations->addWidget(new QLabel("Resize:", frPicOps), 0, 0);
    operations->addWidget(tPercSize_, 0, 1);
    operations->addWidget(new QLabel("% Original Size", frPicOps), 0, 2);
    // tPercSize_ is read when the button is clicked, so the value typed last is used.
    operations->addWidget(
        Button(frPicOps, "bResize", "Resize", "Resize image.", [this] { flows_.Resize(tPercSize_->text()); }),
        0, 3);
    operations->addWidget(new QLabel("JPG Compress:", frPicOps), 1, 0);
    operations->addWidget(tPercComp_, 1, 1);
    operations->addWidget(new QLabel("Quality: 5 - 100", frPicOps), 1, 2);
    operations->addWidget(Button(frPicOps, "bCompress", "Compress", "Compress image in JPG format.",
                                 [this] { flows_.Compress(tPercComp_->text()); }),
                          1, 3);
    operations->addWidget(new QLabel("Crop:", frPicOps), 2, 0);
    operations->addWidget(Button(frPicOps, "bCrop", "Crop", "Crop picture.", [this] { flows_.Crop(); }), 2, 1,
                          1, 2);
    operations->addWidget(
        Button(frPicOps, "bUndo", "Undo", "Undo last operation.", [this] { flows_.Undo(); }), 2, 3);
    operations->addWidget(new QLabel("Turn:", frPicOps), 3, 0);
    operations->addWidget(Button(frPicOps, "bRotateLeft", "Rotate left",
                                 "Turn the picture a quarter to the left.",
                                 [this] { flows_.Turn(PictureTurn::Left); }),
                          3, 1);
    operations->addWidget(Button(frPicOps, "bRotateRight", "Rotate right",
                                 "Turn the picture a quarter to the right.",
                                 [this] { flows_.Turn(PictureTurn::Right); }),
                          3, 2);
    operations->addWidget(Button(frPicOps, "bFlip", "Flip", "Mirror the picture left to right.",
                                 [this] { flows_.Turn(PictureTurn::Flip); }),
                          3, 3);

    // The label is filled only by ShowTexts; its minimum width keeps room for a size such as "1200
    // X 800".
    labCropSize_ = new QLabel(frame);
    labCropSize_->setObjectName("LabCropSize");
    labCropSize_->setMinimumWidth(90);
    auto* selection = new QLabel("Picture Selection:", frame);

    auto* title = new QHBoxLayout;
    title->addWidget(label10, 1);
    title->addWidget(bQPicEdit);
    auto* frames = new QHBoxLayout;
    frames->addWidget(frame2);
    frames->addWidget(frame1);
    frames->addWidget(frPicOps);
    // Filled from LabZoom by ShowTexts; it sits in the bottom row between the "Zoom:" caption and
    // the two zoom buttons.
    labZoom_ = new QLabel(frame);
    labZoom_->setObjectName("LabZoom");
    labZoom_->setMinimumWidth(40);
    auto* crop = new QHBoxLayout;
    crop->addWidget(selection);
    crop->addWidget(labCropSize_);
    crop->addStretch();
    crop->addWidget(new QLabel("Zoom:", frame));
    crop->addWidget(labZoom_);
    crop->addWidget(Button(frame, "bZoom100", "100%", "Show the picture's own pixels.",
                           [this] { flows_.Zoom(PictureWindow::Zoom::Actual); }));
    crop->addWidget(Button(frame, "bZoomFit", "Fit", "Show the whole picture on the screen.",
                           [this] { flows_.Zoom(PictureWindow::Zoom::Fit); }));
    // The frame's vertical layout stacks the title strip, the three group boxes side by side, and
    // the crop and zoom row, with a 4-pixel margin on each side.
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(4, 4, 4, 4);
    column->addLayout(title);
    column->addLayout(frames);
    column->addLayout(crop);
    return frame;
}

void FPic::ShowTexts() {
    // All six texts are copied each time, so a text emptied in flows_ is emptied on screen as
    // well.
    const PicToolbarTexts& texts = flows_.Texts();
    tWd_->setText(texts.tWd);
    tHt_->setText(texts.tHt);
    tSz_->setText(texts.tSz);
    tKVz_->setText(texts.tKVz);
    labCropSize_->setText(texts.LabCropSize);
    labZoom_->setText(texts.LabZoom);
}

void FPic::OpenEditor() {
    // The working files are deleted before the window appears.
    flows_.PrepareOpen();
    // Where no window manager maximizes it, the window still covers the screen.
    if (const QScreen* screen = this->screen())
        setGeometry(screen->availableGeometry());
    // raise lifts the window above the program's other windows even when it was already shown.
    showMaximized();
    raise();
}

void FPic::ClosePicEdit() {
    // CloseEditor::Yes hides the picture and deletes both working files. The window itself is only
    // hidden, so FPic and its flows keep their state.
    flows_.ClosePicture(CloseEditor::Yes);
    hide();
}

void FPic::closeEvent(QCloseEvent* event) {
    // The window is hidden, never closed: it lives as long as the program.
    event->ignore();
    ClosePicEdit();
}

void FPic::resizeEvent(QResizeEvent* event) {
    // After the base handler, adjustSize re-fits the frame and it is centred against the bottom
    // edge. Example: in a window 1280 by 1000, a frame 900 by 160 goes to (190, 840).
    QWidget::resizeEvent(event);
    frPicEdit_->adjustSize();
    frPicEdit_->move((width() - frPicEdit_->width()) / 2, height() - frPicEdit_->height());
}
