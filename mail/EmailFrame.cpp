/*
 * Builds the e-mail frame's widgets and connects them, so that the From box drives the provider
 * lookup for the server and the password advice, the server box drives the unencrypted-password
 * check box, and the scope buttons refresh the size line. Sending goes through two mail controls:
 * muc_ for the card and testMuc_ for the one-line test. Each reports back later through
 * OnSendComplete to SendComplete, which is told which kind of message it was. Before a send,
 * TakeAccount copies the boxes and the server's stored trust into the control. Open must run
 * first, because ConnectAndSend refuses a control that was not started.
 */
#include "EmailFrame.h"

#include "ArrivalCheck.h"
#include "MailProviders.h"
#include "ModFileOps.h"
#include "NumberedTexts.h"
#include "SaveTarget.h"
#include "SentRecord.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Uses the view's size rather than a terminator, since a string_view need not end in a null.
QString Text(int id) {
    const std::string_view text = NumberedText(id);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Indexes into tMail_. The two name fields sit beside the address boxes, and Server to Password
// follow two to a row below them.
enum Field { ToName = 0, FromName = 1, Server = 2, Subject = 3, UserName = 4, Password = 5 };
enum Address { To = 0, From = 1 };

// Reads a key of the settings section with an empty default, so a missing key and an empty one
// look the same to the callers.
QString Setting(const SettingsStore& store, const char* key) {
    return store.read(SettingsStore::kSettings, key, {});
}

const QString kTestSubject = "Pageloft Studio test message";
const QString kTestLine = "This is a test message from Pageloft Studio: your e-mail settings work.";
// The most entries of the sent record that ShowSentMail lists.
constexpr int kSentMailShown = 30;

} // namespace

// Rows 0 and 1 each hold an address box in columns 0–1 and its optional name field in columns 2–3.
EmailFrame::EmailFrame(const AppState& state, SettingsStore& store, Dialogs& dialogs,
                       std::function<bool()> saveCurrentPage, QWidget* parent)
    : QGroupBox("  Send Page as HTML Email  ", parent), state_(state), store_(store), dialogs_(dialogs),
      saveCurrentPage_(std::move(saveCurrentPage)), trust_(store) {
    setObjectName("FrOps_2");
    auto* grid = new QGridLayout(this);
    const char* addressLabels[] = {"To:", "From:"};
    const char* fieldLabels[] = {"Optional \"To\" name:",
                                 "Optional \"From\" name:",
                                 "Server:",
                                 "Subject:",
                                 "Username if not same as \"From\" email name:",
                                 "Password if necessary:"};
    int row = 0;
    for (int i = 0; i < 2; ++i) {
        comboMail_[i] = new QComboBox(this);
        comboMail_[i]->setObjectName(QString("ComboMail_%1").arg(i));
        comboMail_[i]->setEditable(true);
        comboMail_[i]->setInsertPolicy(QComboBox::NoInsert);
        tMail_[i] = new QLineEdit(this);
        tMail_[i]->setObjectName(QString("TMail_%1").arg(i));
        grid->addWidget(new QLabel(addressLabels[i], this), row, 0);
        grid->addWidget(comboMail_[i], row, 1);
        grid->addWidget(new QLabel(fieldLabels[i], this), row, 2);
        grid->addWidget(tMail_[i], row, 3);
        ++row;
    }
    // Fields 2 to 5 go two to a row. For i = 2, 3, 4, 5 the row offset (i - 2) / 2 is 0, 0, 1, 1
    // and the label column (i % 2) * 2 is 0, 2, 0, 2. So Server and Subject share a row, and
    // Username and Password share the next.
    for (int i = 2; i < 6; ++i) {
        tMail_[i] = new QLineEdit(this);
        tMail_[i]->setObjectName(QString("TMail_%1").arg(i));
        grid->addWidget(new QLabel(fieldLabels[i], this), row + (i - 2) / 2, (i % 2) * 2);
        grid->addWidget(tMail_[i], row + (i - 2) / 2, (i % 2) * 2 + 1);
    }
    tMail_[Password]->setEchoMode(QLineEdit::Password);
    // Skips past the two rows that the loop above filled.
    row += 2;
    ckUnencrypted_ = new QCheckBox("Allow sending my password unencrypted to this server", this);
    ckUnencrypted_->setObjectName("CkUnencrypted");
    grid->addWidget(ckUnencrypted_, row++, 0, 1, 4);
    labPassword_ = new QLabel(this);
    labPassword_->setObjectName("LabPassword");
    labPassword_->setWordWrap(true);
    labPassword_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The window takes its size when it opens; the advice comes later, as the address is typed.
    labPassword_->setMinimumHeight(2 * fontMetrics().lineSpacing());
    grid->addWidget(labPassword_, row++, 0, 1, 4);
    auto* scopeRow = new QHBoxLayout;
    scopeRow->addWidget(new QLabel("Send:", this));
    auto* scopes = new QButtonGroup(this);
    // The group ids match the indexes of opScope_, and Scope reads index 1 as the whole card.
    for (int i = 0; i < 2; ++i) {
        opScope_[i] = new QRadioButton(this);
        opScope_[i]->setObjectName(QString("OpScope_%1").arg(i));
        scopes->addButton(opScope_[i], i);
        scopeRow->addWidget(opScope_[i]);
    }
    // Only the first label is fixed here; ShowScopes sets the second at each Open, because it
    // carries the page count.
    opScope_[0]->setText("This page");
    scopeRow->addStretch();
    grid->addLayout(scopeRow, row++, 0, 1, 4);
    tStat_ = new QLabel(this);
    tStat_->setObjectName("TStat");
    tStat_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    tStat_->setWordWrap(true);
    // Room for the longest refusals (the server's security) without squeezing the window.
    tStat_->setMinimumHeight(3 * fontMetrics().lineSpacing() + 4);
    grid->addWidget(tStat_, row++, 0, 1, 4);
    auto* note =
        new QLabel("Fill in relevant fields and click \"Send\". Note that large pictures are not suitable "
                   "for email. See Help for more info.",
                   this);
    note->setWordWrap(true);
    grid->addWidget(note, row, 0, 1, 3);
    // The index of each button is what Click switches on, and index 2 (Save Copy) is enabled and
    // disabled elsewhere, so the order must stay.
    const std::pair<const char*, const char*> buttons[] = {
        {"Send", "Send current page as email."},
        {"Close", "Close window."},
        {"Save Copy", "Save a copy of this email as a file."},
        {"Send a test to myself", "Send a one-line message to the From address."},
        {"Sent Mail", "Show what was sent from this program."}};
    auto* buttonRow = new QHBoxLayout;
    for (int i = 0; i < int(bEmail_.size()); ++i) {
        bEmail_[i] = new QPushButton(buttons[i].first, this);
        bEmail_[i]->setObjectName(QString("bEmail_%1").arg(i));
        bEmail_[i]->setToolTip(buttons[i].second);
        buttonRow->addWidget(bEmail_[i]);
        connect(bEmail_[i], &QPushButton::clicked, this, [this, i] { Click(i); });
    }
    // ++row moves below the note's row, and the arrival line goes one row further down.
    grid->addLayout(buttonRow, ++row, 0, 1, 4);
    labArrive_ = new QLabel(this);
    labArrive_->setObjectName("LabArrive");
    labArrive_->setWordWrap(true);
    grid->addWidget(labArrive_, row + 1, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // Each control's completion is routed with its own Kind, so SendComplete knows which settings
    // to keep.
    connect(&muc_, &MailUC::OnSendComplete, this, [this](bool success, const QString& message) {
        SendComplete(muc_, Kind::Card, success, message);
    });
    connect(&testMuc_, &MailUC::OnSendComplete, this, [this](bool success, const QString& message) {
        SendComplete(testMuc_, Kind::Test, success, message);
    });
    // The scope changes the message, so its size and the list of what is left out are measured
    // again.
    connect(scopes, &QButtonGroup::idClicked, this, [this] { labArrive_->setText(ArrivalLine()); });
    // Only what the user types or picks fills the server: the stored account stays as it was kept.
    connect(comboMail_[From]->lineEdit(), &QLineEdit::textEdited, this, &EmailFrame::FillFromProvider);
    connect(comboMail_[From], &QComboBox::textActivated, this, &EmailFrame::FillFromProvider);
    // textChanged also fires when LoadEmailFields fills the server, so the check box follows the
    // stored trust for whatever server is shown.
    connect(tMail_[Server], &QLineEdit::textChanged, this, &EmailFrame::ShowServerTrust);
    // clicked, unlike toggled, does not fire for ShowServerTrust's setChecked, so only the user's
    // own tick is stored for the server in the box.
    connect(ckUnencrypted_, &QCheckBox::clicked, this, [this](bool allow) {
        trust_.SetAllowsUnencryptedPassword(tMail_[Server]->text(), allow);
        store_.RestrictToOwner();
    });
}

// LoadEmailFields goes first, because the trust box and the password advice read what it puts in
// the boxes. ShowScopes must come before ArrivalLine, which depends on the chosen scope. Only the
// card control's start-up error reaches the status line.
void EmailFrame::Open() {
    LoadEmailFields();
    tStat_->clear();
    ShowScopes();
    ShowServerTrust();
    const MailProvider* provider = MailProviderFor(comboMail_[From]->currentText());
    labPassword_->setText(provider ? PasswordAdvice(*provider) : QString());
    labArrive_->setText(ArrivalLine());
    QString error;
    testMuc_.StartUp(error);
    if (muc_.StartUp(error) != MailUC::kConnected)
        SetStatus(error + " ");
}

void EmailFrame::ShowScopes() {
    // With 3 pages the second label reads "The whole card (3 pages)" and is checked. With 1 page
    // it reads "(1 page)" and "This page" is checked, which is also the choice for 0 pages.
    const int pages = CardPageCount(state_);
    opScope_[1]->setText(QString("The whole card (%1 %2)").arg(pages).arg(pages == 1 ? "page" : "pages"));
    // A card of several pages goes whole unless the user says otherwise.
    opScope_[pages > 1 ? 1 : 0]->setChecked(true);
}

MailScope EmailFrame::Scope() const {
    return opScope_[1]->isChecked() ? MailScope::WholeCard : MailScope::ThisPage;
}

void EmailFrame::ShowServerTrust() {
    ckUnencrypted_->setChecked(trust_.AllowsUnencryptedPassword(tMail_[Server]->text()));
}

// The advice follows every known domain. The server and username are replaced only when the whole
// text is an address: a known domain behind an incomplete address shows the advice but leaves both
// boxes as they were.
void EmailFrame::FillFromProvider(const QString& address) {
    const MailProvider* provider = MailProviderFor(address.trimmed());
    labPassword_->setText(provider ? PasswordAdvice(*provider) : QString());
    if (!provider || !IsEmailAddress(address.trimmed()))
        return;
    tMail_[Server]->setText(ServerText(*provider));
    // These providers know their users by the whole address.
    tMail_[UserName]->setText(address.trimmed());
}

void EmailFrame::SetStatus(const QString& text) {
    tStat_->setText(text);
}

// Each field falls back to the control's default when its setting is empty. The password comes
// from the secret store first and otherwise from the encoded setting; when neither has one, the
// box is left as it is.
void EmailFrame::LoadEmailFields() {
    comboMail_[To]->clear();
    comboMail_[From]->clear();
    const QString defEmail = Setting(store_, "DefEmail");
    comboMail_[From]->setEditText(defEmail.isEmpty() ? muc_.DefEmail() : defEmail);
    const QString defName = Setting(store_, "DefName");
    tMail_[FromName]->setText(defName.isEmpty() ? muc_.DefFrom() : defName);
    const QString defServ = Setting(store_, "DefServ");
    tMail_[Server]->setText(defServ.isEmpty() ? muc_.DefServer() : defServ);
    tMail_[UserName]->setText(Setting(store_, "DefUser"));
    const QString defPass = Setting(store_, "DefPass");
    if (const std::optional<QString> kept = passwords_.Read())
        tMail_[Password]->setText(*kept);
    else if (!defPass.isEmpty())
        tMail_[Password]->setText(DecodePassword(defPass));
    for (const auto& [box, key] :
         {std::pair{comboMail_[To], "To10"}, std::pair{comboMail_[From], "From10"}}) {
        const QString stored = Setting(store_, key);
        if (!stored.isEmpty())
            box->addItems(stored.split('*'));
    }
    // The lists must not replace what the boxes show.
    comboMail_[To]->setEditText(QString());
    comboMail_[From]->setEditText(defEmail.isEmpty() ? muc_.DefEmail() : defEmail);
}

// A click that arrives while an earlier one is still being handled is dropped. Each handler
// finishes before busy_ is cleared.
void EmailFrame::Click(int index) {
    if (busy_)
        return;
    busy_ = true;
    switch (index) {
    case 0:
        Send();
        break;
    case 1:
        Close();
        break;
    case 2:
        SaveCopy();
        break;
    case 3:
        SendTest();
        break;
    default:
        ShowSentMail();
        break;
    }
    busy_ = false;
}

// The order of steps is: online, then a usable head, then valid addresses and a server, then hand
// the values to the control, then save the page, then prepare and send. Save Copy is disabled
// because the message it would save is about to be replaced; SendComplete enables it again.
void EmailFrame::Send() {
    if (!muc_.IsOnline()) {
        dialogs_.MessageBox(Text(152), MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    if (!HeadUsable(ShownHead()))
        return;
    bEmail_[2]->setEnabled(false);
    const QString to = comboMail_[To]->currentText().trimmed();
    const QString from = comboMail_[From]->currentText().trimmed();
    const QString server = tMail_[Server]->text().trimmed();
    if (!IsEmailAddress(to) || !IsEmailAddress(from) || server.isEmpty()) {
        dialogs_.MessageBox(Text(168), MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    SetStatus(" Preparing to send email...");
    muc_.SetToEmail(to);
    // A name goes as the box shows it: an emptied box sends no name.
    muc_.SetToName(tMail_[ToName]->text().trimmed());
    // An emptied subject keeps what the control was given before.
    if (const QString subject = tMail_[Subject]->text().trimmed(); !subject.isEmpty())
        muc_.SetSubject(subject);
    TakeAccount(muc_);
    // The page is saved only after the head has passed, and before PrepareCurrentPage reads the
    // page files.
    if (!saveCurrentPage_())
        return;
    const QString prepared = PrepareCurrentPage();
    if (!prepared.isEmpty()) {
        SetStatus(prepared + " ");
        return;
    }
    StartSending(muc_);
}

// Trimmed, as Send and TakeAccount hand these values to the control.
QList<HeadText> EmailFrame::ShownHead() const {
    return {{HeadField::ToAddress, comboMail_[To]->currentText().trimmed()},
            {HeadField::FromAddress, comboMail_[From]->currentText().trimmed()},
            {HeadField::ToName, tMail_[ToName]->text().trimmed()},
            {HeadField::FromName, tMail_[FromName]->text().trimmed()},
            {HeadField::Subject, tMail_[Subject]->text().trimmed()}};
}

// HeadRefusal returns "" when the head may go out; otherwise its text is shown to the user.
bool EmailFrame::HeadUsable(const QList<HeadText>& head) {
    const QString refusal = HeadRefusal(head);
    if (!refusal.isEmpty())
        dialogs_.MessageBox(refusal, MessageButtons::Ok, MessageIcon::Information);
    return refusal.isEmpty();
}

void EmailFrame::TakeAccount(MailUC& muc) {
    // From, server and sender name are always overwritten, so the control never keeps an account
    // from an earlier send.
    const QString server = tMail_[Server]->text().trimmed();
    muc.SetFromEmail(comboMail_[From]->currentText().trimmed());
    muc.SetServer(server);
    muc.SetFromName(tMail_[FromName]->text().trimmed());
    // An emptied login box keeps what the control was given before.
    const std::pair<Field, void (MailUC::*)(const QString&)> optional[] = {{UserName, &MailUC::SetUserName},
                                                                           {Password, &MailUC::SetPassword}};
    for (const auto& [field, setter] : optional) {
        const QString text = tMail_[field]->text().trimmed();
        if (!text.isEmpty())
            (muc.*setter)(text);
    }
    // Both trust values are looked up by the trimmed server text that the control is given.
    muc.SetAllowUnencryptedPassword(trust_.AllowsUnencryptedPassword(server));
    muc.SetPinnedCertificate(trust_.PinnedCertificate(server));
}

// ConnectAndSend only starts the dialogue and its outcome arrives through OnSendComplete. Only
// failures found before connecting (start-up, input, head) come back here and are shown at once.
void EmailFrame::StartSending(MailUC& muc) {
    SetStatus(" Sending email...");
    QString error;
    if (muc.ConnectAndSend(error) != MailUC::kConnected)
        SetStatus(error + " ");
}

// Uses its own control, so the card's prepared message and its Save Copy stay as they were. Only
// the From head fields are checked, since the test goes to the sender and carries a fixed subject.
void EmailFrame::SendTest() {
    if (!testMuc_.IsOnline()) {
        dialogs_.MessageBox(Text(152), MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    const QString from = comboMail_[From]->currentText().trimmed();
    if (!HeadUsable(
            {{HeadField::FromAddress, from}, {HeadField::FromName, tMail_[FromName]->text().trimmed()}}))
        return;
    if (!IsEmailAddress(from) || tMail_[Server]->text().trimmed().isEmpty()) {
        dialogs_.MessageBox(Text(168), MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    TakeAccount(testMuc_);
    testMuc_.SetToEmail(from);
    testMuc_.SetToName(tMail_[FromName]->text().trimmed());
    testMuc_.SetSubject(kTestSubject);
    // There are no pictures, and the plain-text part is the same line as the HTML.
    testMuc_.PrepareEmail("<HTML><BODY><P>" + kTestLine.toUtf8() + "</P></BODY></HTML>", {}, kTestLine);
    StartSending(testMuc_);
}

QString EmailFrame::PrepareCurrentPage() {
    return PrepareCurrentPage(muc_);
}

// When the message cannot be prepared, the line is empty. The first size is the whole message as
// SMTP would send it; the second is the encoded HTML alone.
QString EmailFrame::ArrivalLine() const {
    // Measured on a message of its own, so the control's message and its Save Copy stay as they were.
    MailUC measured;
    if (!PrepareCurrentPage(measured).isEmpty())
        return {};
    const QString leftOut = LeftOutLine(CardMailLeftOut(state_, Scope()));
    return EmailArrivalLine(measured.BuildMessageText(MailUC::Rendering::Smtp).size(),
                            measured.HtmlBody().size()) +
           (leftOut.isEmpty() ? QString() : '\n' + leftOut);
}

QString EmailFrame::PrepareCurrentPage(MailUC& muc) const {
    return PrepareCardMail(state_, Scope(), muc);
}

// Settings are kept only while the window is visible, so a send that finishes after Close writes
// nothing. A card send keeps the address lists and the account, and a test keeps the account only.
// Save Copy depends on muc_ alone, whichever control finished.
void EmailFrame::SendComplete(MailUC& muc, Kind kind, bool success, const QString& message) {
    if (success) {
        SetStatus(kind == Kind::Test ? " Test message sent to " + muc.ToEmail() + "." : " Email sent.");
        Record(muc);
        if (window()->isVisible()) {
            if (kind == Kind::Card)
                SaveEmailFields();
            else
                SaveAccount();
        }
    } else if (!TrustAndResend(muc)) {
        SetStatus(message + " ");
    }
    if (muc_.EmailAvailable())
        bEmail_[2]->setEnabled(true);
}

// A null certificate means the failure had another cause. CertificateErrors lets a certificate
// that matches the pin through, so reaching here while a pin exists means the server now shows a
// different certificate, which is what `changed` tells the question.
bool EmailFrame::TrustAndResend(MailUC& muc) {
    const QSslCertificate certificate = muc.UnverifiedCertificate();
    if (certificate.isNull())
        return false;
    const bool changed = !trust_.PinnedCertificate(muc.Server()).isEmpty();
    if (dialogs_.MessageBox(CertificateQuestion(muc.Server(), certificate, changed), MessageButtons::YesNo,
                            MessageIcon::Warning, "Certificate") != MessageAnswer::Yes)
        return false;
    // The pin is stored first and then read back, so the control checks against the same value
    // that later sends will use.
    trust_.Pin(muc.Server(), certificate);
    store_.RestrictToOwner();
    muc.SetPinnedCertificate(trust_.PinnedCertificate(muc.Server()));
    StartSending(muc);
    return true;
}

// The time is in UTC. There is one recipient, and the size is the one the control counted as it
// sent.
void EmailFrame::Record(const MailUC& muc) {
    const SentMail mail{QDateTime::currentDateTimeUtc(), {muc.ToEmail()}, muc.Subject(), muc.SentSize()};
    if (!SentRecord(SentRecord::FileIn(state_.ProgramFolder)).Add(mail))
        SetStatus(tStat_->text() + " (The record of sent mail could not be written.)");
}

// Shows at most kSentMailShown entries, or a plain note when the record is empty.
void EmailFrame::ShowSentMail() {
    const QString text = SentRecord(SentRecord::FileIn(state_.ProgramFolder)).Text(kSentMailShown);
    dialogs_.MessageBox(text.isEmpty() ? "Nothing has been sent from this program yet."
                                       : "Sent mail, the newest first:\n\n" + text,
                        MessageButtons::Ok, MessageIcon::Information, "Sent Mail");
}

// clear and addItems change the edit text, so the text shown before is put back.
void EmailFrame::ReplaceItems(QComboBox* box, const QStringList& items) {
    const QString shown = box->currentText();
    box->clear();
    box->addItems(items);
    box->setEditText(shown);
}

QStringList EmailFrame::Entries(const QComboBox* box) {
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries.append(box->itemText(i));
    return entries;
}

// The new lists come from the helpers, given the current entries and the address just used. They
// are stored joined with '*' to match LoadEmailFields, then loaded into the boxes, and the account
// is kept last.
void EmailFrame::SaveEmailFields() {
    const QString to = comboMail_[To]->currentText().trimmed();
    const QString from = comboMail_[From]->currentText().trimmed();
    const QStringList recipients = RecipientListAfterSend(Entries(comboMail_[To]), to);
    const QStringList senders = SenderListAfterSend(Entries(comboMail_[From]), from);
    store_.write(SettingsStore::kSettings, "To10", recipients.join('*'));
    store_.write(SettingsStore::kSettings, "From10", senders.join('*'));
    // The next send from this window starts from these lists, so no recipient of this one is forgotten.
    ReplaceItems(comboMail_[To], recipients);
    ReplaceItems(comboMail_[From], senders);
    SaveAccount();
}

void EmailFrame::SaveAccount() {
    // A blank field does not overwrite a stored value.
    const std::pair<Field, const char*> kept[] = {
        {FromName, "DefName"}, {Server, "DefServ"}, {UserName, "DefUser"}};
    for (const auto& [field, key] : kept) {
        const QString text = tMail_[field]->text().trimmed();
        if (!text.isEmpty())
            store_.write(SettingsStore::kSettings, key, text);
    }
    // Kept in the desktop's secret store where there is one; only otherwise in the settings.
    const QString password = tMail_[Password]->text().trimmed();
    // When the secret store takes the password, the setting is emptied, so no encoded copy stays
    // behind.
    store_.write(SettingsStore::kSettings, "DefPass",
                 passwords_.Write(password) ? QString() : EncodePassword(password));
    // The password is only encoded: nobody but the user may read the file.
    store_.RestrictToOwner();
}

// Saves muc_'s last prepared message. EmailAvailable is set only once ConnectAndSend has passed
// its input and head checks, so a copy exists only after such a Send. The head is checked again
// against what the boxes show now.
void EmailFrame::SaveCopy() {
    if (!HeadUsable(ShownHead()))
        return;
    if (!muc_.EmailAvailable()) {
        dialogs_.MessageBox(Text(136), MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    const QString path =
        ConfirmSaveTarget(dialogs_, dialogs_.SaveEmailDialog(window()->parentWidget(), "Save Email"));
    if (path.isEmpty())
        return;
    // Written beside the target and swapped in when complete, so a failed write keeps the old file.
    if (!WriteTextFile(path, muc_.EmailFileText()))
        dialogs_.MessageBox("The email could not be saved as " + path + ".", MessageButtons::Ok,
                            MessageIcon::Information);
}

// CloseDown drops the prepared message, so Save Copy is disabled. Both controls are closed, so
// neither keeps a connection open while the window is hidden.
void EmailFrame::Close() {
    bEmail_[2]->setEnabled(false);
    muc_.CloseDown();
    testMuc_.CloseDown();
    emit closeRequested();
}
