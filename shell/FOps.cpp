/*
 * Holds the giftlet, saved-project and e-mail frames in one top-level window. All three are
 * created up front and stay hidden until a Show method picks one. ShowOpsWindow sets the title,
 * size and visible frame, and places the window only the first time. A frame's close request only
 * hides the window, so the frames keep their contents between openings. Two frame signals are
 * passed on as this window's own.
 */
#include "FOps.h"

#include "EmailFrame.h"
#include "GiftletFrame.h"
#include "OpenProjectFrame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

FOps::FOps(AppState& state, SettingsStore& store, Dialogs& dialogs, SavedProjects& projects,
           const std::function<bool()>& saveCurrentPage) {
    setObjectName("FOps");
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    frGiftlet_ = new GiftletFrame(state, store, dialogs, saveCurrentPage, this);
    frOpenProject_ = new OpenProjectFrame(projects, this);
    frEmail_ = new EmailFrame(state, store, dialogs, saveCurrentPage, this);
    for (QGroupBox* frame : std::initializer_list<QGroupBox*>{frGiftlet_, frOpenProject_, frEmail_})
        frame->hide();
    connect(frGiftlet_, &GiftletFrame::closeRequested, this, &QWidget::hide);
    connect(frGiftlet_, &GiftletFrame::giftletFolderChosen, this, &FOps::giftletFolderChosen);
    connect(frOpenProject_, &OpenProjectFrame::closeRequested, this, &QWidget::hide);
    connect(frOpenProject_, &OpenProjectFrame::projectOpened, this, &FOps::projectOpened);
    connect(frEmail_, &EmailFrame::closeRequested, this, &QWidget::hide);
}

QListWidget* FOps::BoxProj() const {
    return frOpenProject_->BoxProj();
}

QPushButton* FOps::bOpenProj(int index) const {
    return frOpenProject_->bOpenProj(index);
}

QLineEdit* FOps::tMakePath() const {
    return frGiftlet_->tMakePath();
}

QLineEdit* FOps::tMakeFileName() const {
    return frGiftlet_->tMakeFileName();
}

QPushButton* FOps::bCreate(int index) const {
    return frGiftlet_->bCreate(index);
}

// `mode` indexes both arrays, so it must be 0, 1 or 2.
void FOps::ShowOpsWindow(Mode mode) {
    // Sizes from the designed 6780 x 4140 twips; the e-mail frame needs more.
    static constexpr const char* kCaptions[] = {"Make Giftlet File", "Open Saved Project",
                                                "Email Current Page"};
    QGroupBox* const frames[] = {frGiftlet_, frOpenProject_, frEmail_};
    QGroupBox* frame = frames[mode];
    setWindowTitle(kCaptions[mode]);
    // The window is at least 452 x 276, so a frame whose size hint is 400 x 500 gets 452 x 500.
    const QSize size = frame->sizeHint().expandedTo(QSize(452, 276));
    resize(size);
    frame->setGeometry(QRect(QPoint(0, 0), size));
    // The frames share the window's area: only the mode's own shows.
    for (QGroupBox* each : frames)
        each->setVisible(each == frame);
    // It first opens in the middle of the screen; later it keeps the place the user gave it.
    if (!placed_) {
        // The window's centre is moved onto the centre of the primary screen's free area. With no
        // screen it stays where it is, but it still counts as placed.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        placed_ = true;
    }
    show();
    raise();
}

void FOps::ShowGiftletWindow() {
    frGiftlet_->Open();
    ShowOpsWindow(Giftlet);
}

void FOps::ShowSavedProjects() {
    // The window shows only when Open returns true.
    if (frOpenProject_->Open())
        ShowOpsWindow(OpenProject);
}

void FOps::ShowEmailWindow() {
    frEmail_->Open();
    ShowOpsWindow(Email);
}

void FOps::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the widget and its frames alive, while hide() makes the window look
    // closed.
    event->ignore();
    hide();
}
