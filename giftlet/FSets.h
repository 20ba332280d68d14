#pragma once

#include "AppState.h"
#include "Dialogs.h"
#include "GiftletSettings.h"
#include "SettingsStore.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// The settings window: the Giftlet folder, the link text and the compatibility switch on its general panel;
// the Giftlet icon and the custom icons on its icon panel. Every choice is stored at once. Its close box only
// hides it.
class FSets : public QWidget {
    Q_OBJECT

public:
    FSets(AppState& state, SettingsStore& store, Dialogs& dialogs, QWidget* parent = nullptr);

    // Shows what the settings read at start-up hold: the Giftlet folder, the link text, the icon option, the
    // custom icon and the compatibility box.
    void TakeOverSettings();
    // Shows the window (modeless) in front.
    void ShowWindow();

    QPushButton* bSetWins(int index) const { return bSetWins_[index]; }
    QGroupBox* FrSets(int index) const { return FrSets_[index]; }
    QLineEdit* tPath() const { return tPath_; }
    QPushButton* bSets(int index) const { return bSets_[index]; }
    QLineEdit* tLink() const { return tLink_; }
    QCheckBox* Ck4() const { return Ck4_; }
    QRadioButton* OpIco(int index) const { return OpIco_[index]; }
    QLabel* ImIco(int index) const { return ImIco_[index]; }
    QLabel* ImCustom() const { return ImCustom_; }
    QPushButton* bIcoSets(int index) const { return bIcoSets_[index]; }
    QLineEdit* tIcoPath() const { return tIcoPath_; }
    QPushButton* bCustomIco(int index) const { return bCustomIco_[index]; }
    QListWidget* BoxIcons() const { return BoxIcons_; }

signals:
    // The compatibility box was ticked or cleared; cleared, the edit surface stops its compatibility hook.
    void compat4Changed(bool on);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* MakeGeneralPanel();
    QWidget* MakeIconPanel();
    QGroupBox* MakeIconOptions();
    QGroupBox* MakeCustomIcons();
    QPushButton* MakeButton(const QString& caption, const QString& tip, const QString& name);
    // Runs a button's command unless another one is still running.
    void Guarded(void (FSets::*command)());
    void ShowPanel(int index);
    // Shows a message of a choice, if it has one.
    void Tell(const SettingsOutcome& outcome);
    void ShowCustomIcon(const QString& path);
    // The window grows for the custom icons and shrinks again after them.
    void FitToContents();

    void BrowseGiftletFolder();
    void ApplyGiftletFolder();
    void ApplyLinkText();
    void ApplyIconChoice();
    void OpenCustomIcons();
    void RefreshCustomIcons();
    void BrowseIconFile();
    void AddToCustomIcons();
    void UseSelectedIcon();
    void CloseCustomIcons();

    AppState& state_;
    Dialogs& dialogs_;
    GiftletSettings settings_;
    bool busy_ = false;
    bool placed_ = false;

    std::array<QPushButton*, 2> bSetWins_{};
    std::array<QGroupBox*, 3> FrSets_{};
    QStackedWidget* panels_ = nullptr;
    QLineEdit* tPath_ = nullptr;
    std::array<QPushButton*, 3> bSets_{};
    QLineEdit* tLink_ = nullptr;
    QCheckBox* Ck4_ = nullptr;
    std::array<QRadioButton*, GiftletSettings::kIconOptions> OpIco_{};
    std::array<QLabel*, GiftletSettings::kCustomOption> ImIco_{};
    QLabel* ImCustom_ = nullptr;
    std::array<QPushButton*, 2> bIcoSets_{};
    QLineEdit* tIcoPath_ = nullptr;
    std::array<QPushButton*, 4> bCustomIco_{};
    QListWidget* BoxIcons_ = nullptr;
};
