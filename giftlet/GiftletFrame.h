#pragma once

#include "AppState.h"
#include "Dialogs.h"
#include "GiftletBuilder.h"
#include "SettingsStore.h"

#include <QGroupBox>
#include <array>
#include <functional>

class CardLinkField;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

// The Giftlet window's frame: the folder and file name of the Giftlet, with OK, Browse and Close.
class GiftletFrame : public QGroupBox {
    Q_OBJECT

public:
    // OK first saves the page being edited with `saveCurrentPage` (false: not saved, already told), so the
    // Giftlet holds what the user sees at that moment.
    GiftletFrame(AppState& state, SettingsStore& store, Dialogs& dialogs,
                 std::function<bool()> saveCurrentPage, QWidget* parent);

    // Fills the Giftlet folder and the last Giftlet file name; the host window then shows it.
    void Open();

    QLineEdit* tMakePath() const { return tMakePath_; }
    QLineEdit* tMakeFileName() const { return tMakeFileName_; }
    QPushButton* bCreate(int index) const { return bCreate_[index]; }
    // "Will it arrive?": the Giftlet's size and what mail services do with .exe files. The size follows the
    // project folder while the window is open.
    QLabel* LabArrive() const { return labArrive_; }
    // Shown while a Giftlet is being built.
    QProgressBar* PrgBuild() const { return prgBuild_; }
    QPushButton* bCancelBuild() const { return bCancelBuild_; }

signals:
    // Close was clicked: the host window hides.
    void closeRequested();
    // Browse made `folder` the Giftlet folder; the settings window shows it too.
    void giftletFolderChosen(const QString& folder);

private:
    // Runs a command of the frame unless another one is still running.
    void Guarded(void (GiftletFrame::*command)());
    void MakeGiftlet();
    void BrowseGiftletFolder();
    void TestGiftlet(const QString& folder, const QString& name);
    // The name to build, or empty when the typed one cannot be used (the user has been told).
    QString NameToBuild();
    // Builds with the progress bar and Cancel; the window answers the user all the while.
    GiftletOutcome BuildWithProgress(const QString& folder, const QString& name);
    void WatchProject();
    void UpdateArrivalLine();

    AppState& state_;
    SettingsStore& store_;
    Dialogs& dialogs_;
    std::function<bool()> saveCurrentPage_;
    GiftletBuilder builder_;
    bool busy_ = false;
    QLineEdit* tMakePath_;
    QLineEdit* tMakeFileName_;
    CardLinkField* tCardLink_ = nullptr;
    std::array<QPushButton*, 3> bCreate_{};
    QLabel* labArrive_;
    QProgressBar* prgBuild_;
    QPushButton* bCancelBuild_;
    bool cancelRequested_ = false;
    QFileSystemWatcher* projectWatcher_;
    QTimer* arrivalUpdate_;
};
