#pragma once

#include "AppState.h"
#include "Dialogs.h"
#include "SettingsStore.h"

#include <QWidget>

class EmailFrame;
class GiftletFrame;
class OpenProjectFrame;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class SavedProjects;

// The operations window. It shows one of its frames at a time: 0 the Giftlet window, 1 the list of saved
// projects, 2 the e-mail window. Each frame is its subsystem's own widget; this window only creates, switches
// and places them. Its close box only hides it.
class FOps : public QWidget {
    Q_OBJECT

public:
    enum Mode { Giftlet = 0, OpenProject = 1, Email = 2 };

    // `saveCurrentPage` writes the page being edited to its file, false (with a message) when it could not:
    // the Giftlet and the e-mail take the page as it stands when they are made.
    FOps(AppState& state, SettingsStore& store, Dialogs& dialogs, SavedProjects& projects,
         const std::function<bool()>& saveCurrentPage);

    // Shows the Giftlet window with the Giftlet folder and the last Giftlet file name.
    void ShowGiftletWindow();

    // Fills the list of saved projects and shows the window with it; tells the user when there are none.
    void ShowSavedProjects();

    // Shows the e-mail window for the current page file. The caller saves the page first.
    void ShowEmailWindow();

    GiftletFrame& GiftletWindow() const { return *frGiftlet_; }
    OpenProjectFrame& OpenProjectWindow() const { return *frOpenProject_; }
    EmailFrame& EmailWindow() const { return *frEmail_; }
    QListWidget* BoxProj() const;
    QPushButton* bOpenProj(int index) const;
    QLineEdit* tMakePath() const;
    QLineEdit* tMakeFileName() const;
    QPushButton* bCreate(int index) const;

signals:
    // A saved project was opened: the main window shows its page 1 and its name.
    void projectOpened();
    // The Giftlet window's Browse made `folder` the Giftlet folder.
    void giftletFolderChosen(const QString& folder);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowOpsWindow(Mode mode);

    bool placed_ = false;
    GiftletFrame* frGiftlet_;
    OpenProjectFrame* frOpenProject_;
    EmailFrame* frEmail_;
};
