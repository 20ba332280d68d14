/*
 * Lists the saved projects that `SavedProjects` offers and opens or deletes the chosen one. `Open`
 * rebuilds the list, and each row shows a sketch of page 1, the name and the saved time. The
 * project name is kept in the item's data, and `Selected` reads it back. OK, Delete and a
 * double-click all run through `Guarded`, so one command cannot start while another is running.
 * Cancel only asks the host to close.
 */
#include "OpenProjectFrame.h"

#include "PageSketch.h"
#include "RecentCards.h"
#include "SavedProjects.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPixmap>

namespace {

// The small picture of each project's page 1.
constexpr QSize kSketchSize(64, 48);

} // namespace
#include <QPushButton>

OpenProjectFrame::OpenProjectFrame(SavedProjects& projects, QWidget* parent)
    : QGroupBox("  Open Existing Project  ", parent), projects_(projects) {
    setObjectName("FrOps_1");
    boxProj_ = new QListWidget(this);
    boxProj_->setObjectName("BoxProj");
    // The icons match the 64×48 sketches drawn for them.
    boxProj_->setIconSize(kSketchSize);
    // The array's order fixes each button's index: 0 is OK, 1 is Cancel and 2 is Delete. The
    // connects below and `bOpenProj(index)` rely on that order.
    const std::pair<const char*, const char*> buttons[] = {{"OK", "Open selected project."},
                                                           {"Cancel", "Cancel and close window."},
                                                           {"Delete Project", "Delete selected project."}};
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Select project to open and click OK.", this), 0, 0, 1, 2);
    // The list spans grid rows 1–4 of column 0 beside the buttons, which fill rows 1–3 of column
    // 1.
    grid->addWidget(boxProj_, 1, 0, 4, 1);
    for (int i = 0; i < 3; ++i) {
        bOpenProj_[i] = new QPushButton(buttons[i].first, this);
        bOpenProj_[i]->setObjectName(QString("bOpenProj_%1").arg(i));
        bOpenProj_[i]->setToolTip(buttons[i].second);
        grid->addWidget(bOpenProj_[i], 1 + i, 1);
    }
    connect(bOpenProj_[0], &QPushButton::clicked, this, [this] { Guarded(&OpenProjectFrame::OpenSelected); });
    // Cancel is not guarded; it only emits `closeRequested`.
    connect(bOpenProj_[1], &QPushButton::clicked, this, &OpenProjectFrame::closeRequested);
    connect(bOpenProj_[2], &QPushButton::clicked, this,
            [this] { Guarded(&OpenProjectFrame::DeleteSelected); });
    connect(boxProj_, &QListWidget::itemDoubleClicked, this,
            [this] { Guarded(&OpenProjectFrame::OpenSelected); });
}

// `busy_` is set for as long as the command runs. A request that arrives in that time is dropped,
// not queued.
void OpenProjectFrame::Guarded(void (OpenProjectFrame::*command)()) {
    if (busy_)
        return;
    busy_ = true;
    (this->*command)();
    busy_ = false;
}

bool OpenProjectFrame::Open() {
    const QStringList names = projects_.ProjectsToOpen();
    // When there is nothing to open, the list is left as it was.
    if (names.isEmpty())
        return false;
    boxProj_->clear();
    for (const QString& name : names) {
        const QString folder = projects_.FolderOf(name);
        auto* item = new QListWidgetItem(
            QIcon(QPixmap::fromImage(PageSketch(folder + "/wgcard.html", kSketchSize))),
            name + '\n' + QLocale().toString(SavedAt(folder), QLocale::ShortFormat), boxProj_);
        // The name is kept apart from the shown text, which also carries the date; `Selected`
        // reads it from here.
        item->setData(Qt::UserRole, name);
    }
    return true;
}

QString OpenProjectFrame::Selected() const {
    const QListWidgetItem* item = boxProj_->currentItem();
    // Gives an empty name when there is no current item or when the current item is not selected.
    return item && item->isSelected() ? item->data(Qt::UserRole).toString() : QString();
}

void OpenProjectFrame::OpenSelected() {
    if (projects_.OpenProject(Selected()) != OpenProjectResult::Opened)
        return;
    // The host hides the frame before the main window reacts to the opened project.
    emit closeRequested();
    emit projectOpened();
}

void OpenProjectFrame::DeleteSelected() {
    if (projects_.DeleteProject(Selected()) == DeleteProjectResult::Deleted)
        delete boxProj_->takeItem(boxProj_->currentRow());
}
