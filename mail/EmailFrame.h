#pragma once

#include "AppState.h"
#include "Dialogs.h"
#include "MailUC.h"
#include "PasswordStore.h"
#include "SettingsStore.h"

#include <QGroupBox>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The e-mail window's frame: recipient, sender, server, subject and login, a status line, and Send, Close and
// Save Copy. It sends the current page file through its mail control `MUC` and remembers recent addresses
// and the account after a successful send.
class EmailFrame : public QGroupBox {
    Q_OBJECT

public:
    // Send first saves the page being edited with `saveCurrentPage` (false: not saved, already told), so the
    // message holds what the user sees at that moment.
    EmailFrame(const AppState& state, SettingsStore& store, Dialogs& dialogs,
               std::function<bool()> saveCurrentPage, QWidget* parent);

    // Fills the fields, empties the status line and starts the mail control; the host window then shows it.
    void Open();
    void LoadEmailFields();
    void SaveEmailFields();
    // An error text, "" when the message is prepared.
    QString PrepareCurrentPage();

    MailUC& MUC() { return muc_; }
    // Where the password is kept when the desktop has a secret store (tests name their own entry).
    void SetPasswordStore(const PasswordStore& store) { passwords_ = store; }
    QComboBox* ComboMail(int index) const { return comboMail_[index]; }
    QLineEdit* TMail(int index) const { return tMail_[index]; }
    QLabel* TStat() const { return tStat_; }
    QPushButton* bEmail(int index) const { return bEmail_[index]; }
    // "Will it arrive?": the message's size as sent against what mail services take.
    QLabel* LabArrive() const { return labArrive_; }

signals:
    // Close was clicked: the host window hides.
    void closeRequested();

private:
    void Click(int index);
    void Send();
    void SaveCopy();
    void Close();
    void SendComplete(bool success, const QString& message);
    void SetStatus(const QString& text);
    QString PrepareCurrentPage(MailUC& muc) const;
    QString ArrivalLine() const;
    static void ReplaceItems(QComboBox* box, const QStringList& items);
    static QStringList Entries(const QComboBox* box);

    const AppState& state_;
    SettingsStore& store_;
    Dialogs& dialogs_;
    std::function<bool()> saveCurrentPage_;
    MailUC muc_;
    PasswordStore passwords_;
    bool busy_ = false;
    std::array<QComboBox*, 2> comboMail_{};
    std::array<QLineEdit*, 6> tMail_{};
    QLabel* tStat_;
    std::array<QPushButton*, 3> bEmail_{};
    QLabel* labArrive_;
};
