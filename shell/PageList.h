#pragma once

#include <QDialog>

class ProjectWorkspace;
class QListWidget;
class QPushButton;

// Page > Pages...: the card's pages as small pictures in their order. The chosen page is shown, and moved up
// or down with the next-page links following (they are made from the order).
class PageList : public QDialog {
    Q_OBJECT

public:
    PageList(ProjectWorkspace& workspace, QWidget* owner);

    // Fills the list afresh and shows the window with the current page chosen.
    void ShowPages();

    QListWidget* BoxPages() const { return boxPages_; }
    QPushButton* bMove(int index) const { return index == 0 ? bUp_ : bDown_; }

signals:
    // The current page or the order changed: the main window shows it.
    void pagesChanged();

private:
    void Fill();
    void Choose(int row);
    void Move(int direction);

    ProjectWorkspace& workspace_;
    QListWidget* boxPages_;
    QPushButton* bUp_;
    QPushButton* bDown_;
};
