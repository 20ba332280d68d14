#pragma once

#include "AddressLists.h"
#include "AppState.h"
#include "CardMail.h"
#include "Dialogs.h"
#include "MailUC.h"
#include "PasswordStore.h"
#include "ServerTrust.h"
#include "SettingsStore.h"

#include <QGroupBox>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The e-mail window's frame: recipient, sender, server, subject and login, a status line, and Send, Close,
// Save Copy, "Send a test to myself" and "Sent Mail". It sends the current page or the whole card through its
// mail control `MUC`, remembers recent addresses and the account after a successful send, and keeps a record
// of what was sent. A known provider's server is filled in from the sender's address. The password never
// goes unencrypted unless the user allowed it for that server, and a certificate that cannot be verified is
// used only once the user trusts it by its fingerprint.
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
    // What Send mails now.
    MailScope Scope() const;

    MailUC& MUC() { return muc_; }
    // Where the password is kept when the desktop has a secret store (tests name their own entry).
    void SetPasswordStore(const PasswordStore& store) { passwords_ = store; }
    QComboBox* ComboMail(int index) const { return comboMail_[index]; }
    QLineEdit* TMail(int index) const { return tMail_[index]; }
    QLabel* TStat() const { return tStat_; }
    // 0 Send, 1 Close, 2 Save Copy, 3 "Send a test to myself", 4 "Sent Mail".
    QPushButton* bEmail(int index) const { return bEmail_[index]; }
    // 0 "This page", 1 "The whole card (N pages)".
    QRadioButton* OpScope(int index) const { return opScope_[index]; }
    // "Allow sending my password unencrypted to this server", for the server in the box.
    QCheckBox* CkUnencrypted() const { return ckUnencrypted_; }
    // What the password must be for the sender's provider.
    QLabel* LabPassword() const { return labPassword_; }
    // The one-line message of "Send a test to myself".
    MailUC& TestMUC() { return testMuc_; }
    // "Will it arrive?": the message's size as sent against what mail services take.
    QLabel* LabArrive() const { return labArrive_; }

signals:
    // Close was clicked: the host window hides.
    void closeRequested();

private:
    enum class Kind { Card, Test };

    void Click(int index);
    void Send();
    void SendTest();
    void SaveCopy();
    void Close();
    void ShowSentMail();
    // Hands the sender, server, login and the user's trust for the server to `muc`.
    void TakeAccount(MailUC& muc);
    void StartSending(MailUC& muc);
    void SendComplete(MailUC& muc, Kind kind, bool success, const QString& message);
    // After a certificate stopped the send: asks whether to trust it, and sends again when the user does.
    bool TrustAndResend(MailUC& muc);
    void Record(const MailUC& muc);
    void SaveAccount();
    void FillFromProvider(const QString& address);
    void ShowServerTrust();
    void ShowScopes();
    void SetStatus(const QString& text);
    // The head of the card's message as the boxes show it.
    QList<HeadText> ShownHead() const;
    // Tells the person why `head` cannot go out; true when it can.
    bool HeadUsable(const QList<HeadText>& head);
    QString PrepareCurrentPage(MailUC& muc) const;
    QString ArrivalLine() const;
    static void ReplaceItems(QComboBox* box, const QStringList& items);
    static QStringList Entries(const QComboBox* box);

    const AppState& state_;
    SettingsStore& store_;
    Dialogs& dialogs_;
    std::function<bool()> saveCurrentPage_;
    MailUC muc_;
    MailUC testMuc_;
    PasswordStore passwords_;
    ServerTrust trust_;
    bool busy_ = false;
    std::array<QComboBox*, 2> comboMail_{};
    std::array<QLineEdit*, 6> tMail_{};
    QLabel* tStat_;
    std::array<QPushButton*, 5> bEmail_{};
    std::array<QRadioButton*, 2> opScope_{};
    QCheckBox* ckUnencrypted_;
    QLabel* labPassword_;
    QLabel* labArrive_;
};
