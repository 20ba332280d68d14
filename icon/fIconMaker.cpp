/*
 * Builds the icon editor window around one IconMaker. Each control forwards its click to the
 * maker: the tool column, the magnified IconView with its real-size preview, undo and clear, the
 * colour row, and the menus. The control then calls Refresh, which repaints every control from the
 * maker's state instead of keeping a copy. Tool buttons, width radios and labels, move buttons and
 * palette cells sit in fixed arrays, and the position of each is the value it selects. Closing
 * only hides the window, and ShowEditor resets the maker before showing it again.
 */
#include "fIconMaker.h"

#include "IconView.h"
#include "PixelMap.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One shape tool. Its position in kTools is the IconTool value it selects, because SelectTool
// casts the button index straight to IconTool.
struct ToolButton {
    const char* cursor; // also names the button's picture
    const char* tooltip;
};

// Order matters: Refresh and SetToolCursor compare maker_.Tool() with these positions. The cursor
// name also picks the tool's cursor map under ":/cursors/".
constexpr ToolButton kTools[] = {{"LIN", "line or dot."},
                                 {"REC", "outline rectangle."},
                                 {"BOX", "solid rectangle."},
                                 {"CIR", "outline ellipse."},
                                 {"GLO", "solid ellipse."}};

// The selected tool's back colour, the colour number 0xFF9B99.
constexpr qint32 kSelectedTool = 0xFF9B99;
// The crosshair's centre in the cursor pictures.
constexpr QPoint kCursorHotSpot(7, 7);
// The view's grey square, 3600 twips.
constexpr int kViewFrame = 240;
// The move buttons' labels. Index i is cast to MoveDirection i, so this order must follow that
// enum's order.
constexpr const char* kArrows[] = {"\u2192", "\u2193", "\u2190", "\u2191"};

// The style-sheet colour name ("#rrggbb") of a colour number, through RgbOf.
QString ColourStyle(qint32 colour) {
    return QColor(RgbOf(colour)).name();
}

QLabel* Swatch(const QString& name, QWidget* parent) {
    auto* swatch = new QLabel(parent);
    swatch->setObjectName(name);
    swatch->setFixedSize(17, 17);
    return swatch;
}

void ShowColour(QLabel* swatch, qint32 colour) {
    swatch->setStyleSheet(
        QString("QLabel { background: %1; border: 1px solid black; }").arg(ColourStyle(colour)));
}

} // namespace

fIconMaker::fIconMaker(Dialogs& dialogs, std::function<void()> openHelp, QWidget* owner)
    : QMainWindow(owner, Qt::Window), maker_(dialogs), openHelp_(std::move(openHelp)) {
    setObjectName("fIconMaker");
    auto* client = new QWidget(this);
    auto* rows = new QVBoxLayout(client);
    auto* top = new QHBoxLayout;
    top->addWidget(BuildTools());
    top->addWidget(BuildView());
    rows->addLayout(top);
    rows->addWidget(BuildColours());
    setCentralWidget(client);
    BuildMenus();
    // This must come after the Build calls, because Refresh dereferences bOps_, OpW_, PicBig_,
    // Pic1_, PicColor_ and bUndo_.
    ResetIconEditor();
    // SetFixedSize holds the window at its layout's size hint, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* fIconMaker::BuildTools() {
    auto* frTools = new QGroupBox("TOOLS");
    frTools->setObjectName("FrTools");
    auto* column = new QVBoxLayout(frTools);

    auto* frame6 = new QGroupBox("Shapes");
    frame6->setObjectName("Frame6");
    auto* shapes = new QHBoxLayout(frame6);
    // Five buttons, one per entry of kTools and slot of bOps_.
    for (int index = 0; index < 5; ++index) {
        auto* button = new QToolButton(frame6);
        button->setObjectName(QString("bOps_%1").arg(index));
        button->setToolTip(kTools[index].tooltip);
        button->setIcon(
            QPixmap::fromImage(PixelMapImage(QString(":/icon/tool-%1.txt").arg(kTools[index].cursor))));
        button->setIconSize(QSize(20, 20));
        button->setFixedSize(28, 28);
        connect(button, &QToolButton::clicked, this, [this, index] { SelectTool(index); });
        shapes->addWidget(button);
        bOps_[index] = button;
    }
    column->addWidget(frame6);

    auto* frame1 = new QGroupBox("Line width");
    frame1->setObjectName("Frame1");
    auto* widths = new QGridLayout(frame1);
    for (int index = 0; index < 4; ++index) {
        OpW_[index] = new QRadioButton(frame1);
        OpW_[index]->setObjectName(QString("OpW_%1").arg(index));
        connect(OpW_[index], &QRadioButton::clicked, this, [this, index] { SelectWidth(index); });
        LabLine_[index] = new QLabel(frame1);
        LabLine_[index]->setObjectName(QString("LabLine_%1").arg(index));
        // Each label is a black bar 4, 8, 12 or 16 pixels high that shows its width. Its mouse
        // releases reach eventFilter, which selects the same width as the radio button beside it.
        LabLine_[index]->setFixedSize(60, 4 * (index + 1));
        LabLine_[index]->setStyleSheet("QLabel { background: black; }");
        LabLine_[index]->installEventFilter(this);
        widths->addWidget(OpW_[index], index, 0);
        widths->addWidget(LabLine_[index], index, 1);
    }
    column->addWidget(frame1);

    auto* frame3 = new QGroupBox("Move image");
    frame3->setObjectName("Frame3");
    auto* moves = new QHBoxLayout(frame3);
    for (int index = 0; index < 4; ++index) {
        bMoveIm_[index] = new QPushButton(QString::fromUtf8(kArrows[index]), frame3);
        bMoveIm_[index]->setObjectName(QString("bMoveIm_%1").arg(index));
        bMoveIm_[index]->setFixedWidth(32);
        connect(bMoveIm_[index], &QPushButton::clicked, this, [this, index] {
            // The button index becomes the direction as it is, and the preview and view are then
            // redrawn.
            maker_.Move(static_cast<MoveDirection>(index));
            Refresh();
        });
        moves->addWidget(bMoveIm_[index]);
    }
    column->addWidget(frame3);
    column->addStretch();
    return frTools;
}

QWidget* fIconMaker::BuildView() {
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    auto* label1 = new QLabel(area);
    label1->setObjectName("Label1");
    label1->setFixedSize(kViewFrame, kViewFrame);
    label1->setStyleSheet("QLabel { background: #D0D0D0; }");
    // The view reads and edits maker_ itself. Its changed signal runs Refresh, so the preview,
    // undo button and caption follow each edit.
    PicBig_ = new IconView(maker_, label1);
    // Centred in the grey square by the view's own size. For example, a 224-pixel view sits (240 -
    // 224) / 2 = 8 pixels in from each edge.
    PicBig_->move((kViewFrame - PicBig_->width()) / 2, (kViewFrame - PicBig_->height()) / 2);
    connect(PicBig_, &IconView::changed, this, &fIconMaker::Refresh);
    row->addWidget(label1, 0, Qt::AlignTop);

    auto* side = new QVBoxLayout;
    Pic1_ = new QLabel(area);
    Pic1_->setObjectName("Pic1");
    Pic1_->setFixedSize(kIconSize, kIconSize);
    side->addWidget(Pic1_, 0, Qt::AlignHCenter);
    bUndo_ = new QPushButton("Undo", area);
    bUndo_->setObjectName("bUndo");
    bUndo_->setToolTip("Undo last drawing action.");
    // After each of these buttons, focus goes back to the view, so the button does not keep the
    // keyboard focus.
    connect(bUndo_, &QPushButton::clicked, this, [this] {
        maker_.Undo();
        Refresh();
        PicBig_->setFocus();
    });
    side->addWidget(bUndo_);
    auto* bclear = new QPushButton("Clear", area);
    bclear->setObjectName("bclear");
    bclear->setToolTip("Clear editor image.");
    connect(bclear, &QPushButton::clicked, this, [this] {
        maker_.ClearIcon();
        Refresh();
        PicBig_->setFocus();
    });
    side->addWidget(bclear);
    side->addStretch();
    row->addLayout(side);
    return area;
}

QWidget* fIconMaker::BuildColours() {
    auto* frame2 = new QGroupBox("Color Menu");
    frame2->setObjectName("Frame2");
    auto* row = new QHBoxLayout(frame2);
    auto* bTrans = new QPushButton("T", frame2);
    bTrans->setObjectName("bTrans");
    bTrans->setToolTip("Use transparent color.");
    bTrans->setFixedWidth(24);
    connect(bTrans, &QPushButton::clicked, this, [this] {
        maker_.SelectColour(TransparentColour);
        Refresh();
        PicBig_->setFocus();
    });
    row->addWidget(bTrans);
    PicColor_ = Swatch("PicColor", frame2);
    PicColor_->setFixedSize(28, 22);
    PicColor_->setToolTip("Current color");
    row->addWidget(PicColor_);
    row->addSpacing(8);
    // Cell `cell` shows kPaletteCells[cell], and eventFilter maps a release on that label back to
    // the same entry.
    for (int cell = 0; cell < kPaletteSize; ++cell) {
        PCols_[cell] = Swatch(QString("PCols_%1").arg(cell), frame2);
        ShowColour(PCols_[cell], kPaletteCells[cell]);
        PCols_[cell]->installEventFilter(this);
        row->addWidget(PCols_[cell]);
    }
    row->addStretch();
    return frame2;
}

void fIconMaker::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    // Adds a named action and connects its trigger to `command`. The parameter is generic, so each
    // lambda keeps its own type.
    auto item = [this](QMenu* menu, const QString& text, const char* name, auto command) {
        QAction* action = menu->addAction(text);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, command);
    };
    item(file, "&Open", "mOpen", [this] {
        maker_.Open(this);
        Refresh();
    });
    file->addSeparator();
    item(file, "&Save", "mSavePlain", [this] {
        maker_.Save(this);
        Refresh();
    });
    item(file, "Save &As", "mSaveIco", [this] {
        maker_.SaveAs(this);
        Refresh();
    });
    file->addSeparator();
    // Exit only hides the window, like the close box. The maker keeps its icon until the next
    // ShowEditor resets it.
    item(file, "E&xit Icon Editor", "mExit", [this] { hide(); });
    item(menuBar()->addMenu("&Edit"), "&Paste Image from Clipboard", "mPaste", [this] {
        maker_.Paste();
        Refresh();
    });
    // openHelp_ must hold a callable: calling an empty std::function throws
    // std::bad_function_call.
    item(menuBar()->addMenu("&Help"), "Pageloft Studio &Help", "mIcoHelp", [this] { openHelp_(); });
}

void fIconMaker::ShowEditor() {
    ResetIconEditor();
    show();
    raise();
    activateWindow();
}

void fIconMaker::ResetIconEditor() {
    maker_.ResetIconEditor();
    Refresh();
}

void fIconMaker::SelectTool(int index) {
    maker_.SelectTool(static_cast<IconTool>(index));
    Refresh();
    PicBig_->setFocus();
}

void fIconMaker::SelectWidth(int index) {
    maker_.SelectLineWidth(index + 1);
    Refresh();
    PicBig_->setFocus();
}

void fIconMaker::SetToolCursor() {
    const int tool = static_cast<int>(maker_.Tool());
    // A tool value outside 0 to 4 falls back to the first entry's cursor, so kTools is never read
    // out of range.
    const char* name = tool >= 0 && tool < 5 ? kTools[tool].cursor : kTools[0].cursor;
    const QImage picture = PixelMapImage(QString(":/cursors/%1.txt").arg(name));
    // The hot spot is given separately, so the crosshair's centre, not the picture's corner, marks
    // the pixel clicked.
    PicBig_->setCursor(QCursor(QPixmap::fromImage(picture), kCursorHotSpot.x(), kCursorHotSpot.y()));
}

void fIconMaker::Refresh() {
    const int tool = static_cast<int>(maker_.Tool());
    // A style sheet paints a button's back colour only together with a border of its own.
    const QString selected =
        QString("QToolButton { background: %1; border: 1px solid gray; }").arg(ColourStyle(kSelectedTool));
    // Unselected buttons get the same 1-pixel border as the selected one, so selecting a tool
    // changes only a back colour, not a size.
    for (int index = 0; index < 5; ++index)
        bOps_[index]->setStyleSheet(
            index == tool ? selected
                          : "QToolButton { background: palette(button); border: 1px solid gray; }");
    // This assumes LineWidth is 1 to 4, as SelectWidth stores index + 1. Width 1 checks OpW_[0].
    OpW_[maker_.LineWidth() - 1]->setChecked(true);
    SetToolCursor();
    ShowColour(PicColor_, maker_.CurrentColour());
    Pic1_->setPixmap(QPixmap::fromImage(maker_.Planes().Pic1));
    bUndo_->setEnabled(maker_.UndoEnabled());
    setWindowTitle(maker_.Caption());
    // The magnified view paints itself from the maker, so it only needs a repaint scheduled.
    PicBig_->update();
}

void fIconMaker::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window and its maker alive, and hiding makes the close box act
    // like Exit.
    event->ignore();
    hide();
}

bool fIconMaker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease)
        return QMainWindow::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return QMainWindow::eventFilter(watched, event);
    // A width label is no part of its radio button, so a release on it checks the radio button by
    // hand and then selects width index + 1.
    for (int index = 0; index < 4; ++index)
        if (watched == LabLine_[index]) {
            OpW_[index]->setChecked(true);
            SelectWidth(index);
        }
    // A palette cell takes effect only when the button comes up over it.
    for (int cell = 0; cell < kPaletteSize; ++cell)
        if (watched == PCols_[cell] && PCols_[cell]->rect().contains(mouse->position().toPoint())) {
            maker_.SelectColour(kPaletteCells[cell]);
            Refresh();
        }
    // The filter never consumes the event: each path returns the base class's answer.
    return QMainWindow::eventFilter(watched, event);
}
