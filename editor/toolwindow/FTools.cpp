/*
 * Hosts five panels in one tool window, all stacked at its origin with one shown at a time. A mode
 * from 0 to 5 picks the caption, the designed size and the panel; modes 3 and 4 share the table
 * panel, for creating and for editing a table. Each showing sizes the window, centres it across
 * the main window near its bottom, and gives the panel's first field the keyboard.
 */
#include "FTools.h"

#include "PagePropertiesPanel.h"
#include "PageSourcePanel.h"
#include "PicturePanel.h"
#include "PictureSizePanel.h"
#include "TablePanel.h"
#include "WBUC.h"
#include "WindowFit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// A panel's caption and designed size in twips, turned into pixels by integer division by
// kTwipsPerPixel.
struct Panel {
    const char* caption;
    int widthTwips;
    int heightTwips;
};
constexpr Panel kPanels[] = {{"View Image", 5355, 2835},      {"Page Source", 9330, 7065},
                             {"Page Properties", 6525, 4845}, {"Tables", 6525, 4845},
                             {"Tables", 6525, 4845},          {"Picture Size", 4500, 2100}};
// The window's bottom edge stays this far above the main window's.
constexpr int kAboveBottom = 60 / kTwipsPerPixel;

} // namespace

FTools::FTools(QWidget* mainWindow, WBUC& surface, Dialogs& dialogs, AppState& state, ModPics& pics,
               PictureWindow& picture)
    : QWidget(mainWindow, Qt::Tool), mainWindow_(mainWindow), surface_(surface) {
    setObjectName("FTools");
    const ToolContext context{*this, surface, dialogs, state, pics, picture};
    picturePanel_ = new PicturePanel(this, context);
    sourcePanel_ = new PageSourcePanel(this, context);
    propertiesPanel_ = new PagePropertiesPanel(this, context);
    tablePanel_ = new TablePanel(this, context);
    sizePanel_ = new PictureSizePanel(this, context);
    for (QWidget* frame : Frames())
        frame->move(0, 0);
}

QSize FTools::PanelSize(int mode) {
    const Panel& panel = kPanels[mode];
    return {panel.widthTwips / kTwipsPerPixel, panel.heightTwips / kTwipsPerPixel};
}

void FTools::ShowToolPanel(int mode, const QString& text) {
    if (isVisible())
        HideTools();
    // Any other mode keeps the panel already shown and only places and shows the window again.
    if (mode >= 0 && mode <= 5) {
        setWindowTitle(kPanels[mode].caption);
        QWidget* frames[] = {picturePanel_, sourcePanel_, propertiesPanel_,
                             tablePanel_,   tablePanel_,  sizePanel_};
        QWidget* frame = frames[mode];
        // The desktop's faces may be wider than the designed size allows: no caption is ever cut off.
        setFixedSize(PanelSize(mode).expandedTo(frame->minimumSizeHint()));
        if (mode == 0)
            picturePanel_->TPicPath()->setText(text);
        // Modes 3 and 4 differ only in the title and in whether the new-table label shows.
        if (mode >= 3) {
            tablePanel_->setTitle(mode == 3 ? "  Create new table  " : "  Edit table properties  ");
            tablePanel_->LabNewTable()->setVisible(mode == 3);
        }
        frame->setGeometry(QRect(QPoint(0, 0), size()));
        frame->show();
        frame->raise();
        for (QWidget* other : Frames())
            other->setVisible(other == frame);
    }
    // For a main window at left 100 and 800 wide and a tool window 400 wide, x is 100 + 400 − 200
    // = 300; the bottom edge stays kAboveBottom pixels above the main window's.
    const QRect main = mainWindow_->geometry();
    setGeometry(main.left() + main.width() / 2 - width() / 2,
                main.top() + main.height() - height() - kAboveBottom, width(), height());
    show();
    raise();
    // The page behind keeps the keyboard otherwise, and what the user types for the panel lands in the card.
    activateWindow();
    if (mode == 0)
        picturePanel_->TSpec(0)->setFocus();
    else if (mode == 3 || mode == 4)
        tablePanel_->TTable(0)->setFocus();
    else if (mode == 5)
        sizePanel_->TPicSize(0)->setFocus();
}

// The table panel appears once, so modes 3 and 4 both show it.
std::array<QWidget*, 5> FTools::Frames() const {
    return {picturePanel_, sourcePanel_, propertiesPanel_, tablePanel_, sizePanel_};
}

void FTools::ShowPageProperties() {
    propertiesPanel_->ShowPageProperties();
}

void FTools::ShowPageSource() {
    sourcePanel_->T1()->setPlainText(QString::fromUtf8(surface_.Source()));
    ShowToolPanel(1, "");
}

void FTools::InsertPictureFromFile(QWidget* owner, int reservedHeight) {
    picturePanel_->InsertPictureFromFile(owner, reservedHeight);
}

void FTools::HideTools() {
    lower();
    hide();
}

// A command called while another runs through here is dropped rather than nested.
void FTools::Guarded(const std::function<void()>& command) {
    if (busy_)
        return;
    busy_ = true;
    command();
    busy_ = false;
}
