#pragma once

#include <QGroupBox>
#include <array>

class QListWidget;
class QPushButton;
class SavedProjects;

// The Open Saved Project frame: the list of saved projects, the newest saved first, each with its date and a
// small picture of its page 1, and OK, Cancel and Delete Project.
class OpenProjectFrame : public QGroupBox {
    Q_OBJECT

public:
    OpenProjectFrame(SavedProjects& projects, QWidget* parent);

    // Fills the list; false when there are no saved projects (the user has been told).
    bool Open();

    QListWidget* BoxProj() const { return boxProj_; }
    QPushButton* bOpenProj(int index) const { return bOpenProj_[index]; }

signals:
    // A saved project was opened: the main window shows its page 1 and its name.
    void projectOpened();
    // The frame is done: the host window hides.
    void closeRequested();

private:
    // Runs a command of the frame unless another one is still running.
    void Guarded(void (OpenProjectFrame::*command)());
    void OpenSelected();
    void DeleteSelected();
    QString Selected() const;

    SavedProjects& projects_;
    bool busy_ = false;
    QListWidget* boxProj_;
    std::array<QPushButton*, 3> bOpenProj_{};
};
