/*
 * A dialog that shows the project's pages as sketches from left to right, with the current page
 * chosen. `Fill` rebuilds the rows from `ProjectWorkspace` each time. A click goes through
 * `Choose` to switch pages. The move buttons first make the chosen row current, then move that
 * page. Each change ends with `pagesChanged` so the main window can catch up.
 */
#include "PageList.h"

#include "PageSketch.h"
#include "ProjectWorkspace.h"
#include "WindowHelpers.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kSketchSize(120, 90);

} // namespace

PageList::PageList(ProjectWorkspace& workspace, QWidget* owner) : QDialog(owner), workspace_(workspace) {
    setObjectName("PageList");
    setWindowTitle("Pages");
    boxPages_ = new QListWidget(this);
    boxPages_->setObjectName("BoxPages");
    boxPages_->setViewMode(QListView::IconMode);
    boxPages_->setFlow(QListView::LeftToRight);
    boxPages_->setMovement(QListView::Static);
    boxPages_->setIconSize(kSketchSize);
    // The minimum size fits four sketches across: 4 × 120 + 40 = 520 wide and 90 + 60 = 150 high.
    boxPages_->setMinimumSize(kSketchSize.width() * 4 + 40, kSketchSize.height() + 60);
    bUp_ = new QPushButton("Move &Up", this);
    bUp_->setObjectName("bMovePage_0");
    bUp_->setToolTip("Move the chosen page before the page in front of it.");
    bDown_ = new QPushButton("Move Do&wn", this);
    bDown_->setObjectName("bMovePage_1");
    bDown_->setToolTip("Move the chosen page after the page behind it.");
    const CloseButtonRow close = MakeCloseButtonRow(this);
    // The move buttons go in front of what the close row already holds.
    close.row->insertWidget(0, bUp_);
    close.row->insertWidget(1, bDown_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(boxPages_);
    layout->addLayout(close.row);
    // Close only hides the dialog; `ShowPages` refills it the next time it is opened.
    connect(close.button, &QPushButton::clicked, this, &QDialog::hide);
    connect(boxPages_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Choose(boxPages_->row(item)); });
    connect(bUp_, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(bDown_, &QPushButton::clicked, this, [this] { Move(+1); });
}

void PageList::ShowPages() {
    Fill();
    show();
    raise();
}

void PageList::Fill() {
    const int current = workspace_.CurrentPageNumber();
    boxPages_->clear();
    // There is at least one row per page up to the current page, even when its file was not
    // counted. For example, a count of 2 with current page 3 gives three rows. `CountPages` may
    // also rename files to close a gap.
    const int pages = std::max<int>(workspace_.CountPages().count, current);
    for (int page = 1; page <= pages; ++page) {
        const QPixmap sketch = QPixmap::fromImage(PageSketch(workspace_.PageFile(page), kSketchSize));
        boxPages_->addItem(new QListWidgetItem(QIcon(sketch), QString("Page %1").arg(page)));
    }
    // Rows are 0-based and pages are 1-based.
    boxPages_->setCurrentRow(current - 1);
}

void PageList::Choose(int row) {
    // A click on the current page's row does nothing.
    if (row + 1 == workspace_.CurrentPageNumber())
        return;
    workspace_.SwitchPage(row + 1);
    // The list is rebuilt after `SwitchPage`, which may land on a new page or stay put when the
    // save fails or the page limit is reached. `pagesChanged` is emitted either way.
    Fill();
    emit pagesChanged();
}

void PageList::Move(int direction) {
    // Makes the chosen row the current page first; `Choose` returns at once when it already is.
    Choose(boxPages_->currentRow());
    // A negative direction moves the page up and anything else moves it down. The workspace
    // refuses a move past either end.
    workspace_.MoveCurrentPage(direction < 0 ? ProjectWorkspace::Direction::Up
                                             : ProjectWorkspace::Direction::Down);
    Fill();
    emit pagesChanged();
}
