/*
 * Drives the e-mail window inside a shown host widget: tests fill its boxes, click its buttons and
 * read its status line. Dialogs are answered from a script, and local SMTP servers record commands
 * and messages. The fixture gives each test a one-page project, its own settings file and its own
 * password store. Sends end asynchronously, so helpers wait for the send-complete signal before
 * reading results.
 */
#include "EmailFrame.h"

#include "FileSizeLimit.h"
#include "MailTestPage.h"
#include "ModFileOps.h"
#include "NumberedTexts.h"
#include "ScriptedDialogs.h"
#include "ScriptedSmtpServer.h"
#include "SentRecord.h"
#include "TestPictures.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The QString is built from exactly the bytes NumberedText reports, read as UTF-8.
QString Text(int id) {
    return QString::fromUtf8(NumberedText(id).data(), qsizetype(NumberedText(id).size()));
}

// Quoted-printable lines joined again at their soft breaks.
QByteArray Unfolded(QByteArray text) {
    // The argument is a copy, so the caller's bytes stay folded.
    return text.replace("=\r\n", "");
}

// The e-mail frame in a shown window over a project folder with one page, with scripted dialogs and a
// settings file of its own.
class EmailWindow : public testing::Test {
protected:
    // The page holds "Grüße 🎂" in UTF-8; later tests look for its quoted-printable form in sent
    // messages.
    EmailWindow() : state_(dir_.path()), store_(dir_.filePath("settings.ini")) {
        EnsureFolder(state_.ProjectFolder);
        QFile page(state_.CurrentPageFile);
        page.open(QIODevice::WriteOnly);
        page.write("<HTML><BODY>Grüße 🎂</BODY></HTML>");
        page.close();
        // The callback reads savePage_ when Send calls it, so a test that reassigns savePage_
        // after construction changes what Send does.
        frame_ = new EmailFrame(
            state_, store_, dialogs_, [this] { return savePage_(); }, &host_);
        // A store name unique to this temporary folder keeps tests from reading each other's
        // passwords.
        frame_->SetPasswordStore(PasswordStore("KVPLS2-test-" + QFileInfo(dir_.path()).fileName()));
        host_.show();
        frame_->Open();
    }

    QString Setting(const char* key) const { return store_.read(SettingsStore::kSettings, key, "<none>"); }

    // The recipient goes into ComboMail(0), the sender into ComboMail(1) and the server, with an
    // optional port, into TMail(2).
    void Fill(const QString& to, const QString& from, const QString& server) {
        frame_->ComboMail(0)->setEditText(to);
        frame_->ComboMail(1)->setEditText(from);
        frame_->TMail(2)->setText(server);
    }

    // Clicks Send and waits for the status line to leave " Sending email...".
    QString SendAndWait() {
        // The wait happens only while the status still says it is sending, so a click refused at
        // once returns its status without waiting.
        frame_->bEmail(0)->click();
        QSignalSpy ended(&frame_->MUC(), &MailUC::OnSendComplete);
        if (frame_->TStat()->text() == " Sending email...")
            ended.wait(20'000);
        return frame_->TStat()->text();
    }

    QTemporaryDir dir_;
    AppState state_;
    SettingsStore store_;
    ScriptedDialogs dialogs_;
    QWidget host_;
    // What the main window does when Send asks for the page being edited to be saved.
    std::function<bool()> savePage_ = [] {
        return true;
    };
    EmailFrame* frame_;
};

// "Will it arrive?" as the window opens: the message's size as sent against the mail services' limits.
struct ArrivalCase {
    const char* name;
    QByteArray body;     // of the page
    qint64 pictureBytes; // of its one picture; 0 for none
    QStringList said;    // parts the line must hold
    QStringList notSaid; // parts it must not hold
};

class EmailArrival : public EmailWindow, public testing::WithParamInterface<ArrivalCase> {};

TEST_P(EmailArrival, TellsBeforeSendingWhetherItWillArrive) {
    const ArrivalCase& c = GetParam();
    // The body goes in unchanged, and Open runs again after the page is rewritten, so the line
    // measures this row's page and picture.
    QByteArray page = "<HTML><BODY>" + c.body;
    if (c.pictureBytes > 0) {
        QFile picture(state_.ProjectFolder + "/big.jpg");
        picture.open(QIODevice::WriteOnly);
        picture.write(NoiseStartingAs("JPEG", c.pictureBytes));
        page += R"(<IMG SRC="big.jpg">)";
    }
    WriteTextFile(state_.CurrentPageFile, page + "</BODY></HTML>");
    frame_->Open();
    const QString line = frame_->LabArrive()->text();
    EXPECT_TRUE(line.startsWith("Will it arrive? This e-mail is ")) << line.toStdString();
    for (const QString& part : c.said)
        EXPECT_TRUE(line.contains(part)) << line.toStdString();
    for (const QString& part : c.notSaid)
        EXPECT_FALSE(line.contains(part)) << line.toStdString();
    EXPECT_FALSE(frame_->MUC().EmailAvailable()) << "measuring prepares no message to save";
}

// Base64 makes 4 bytes of every 3: 15 MB of picture become 20 MB, within 25 MB. The long page
// repeats a 35-byte paragraph 3500 times, 122,500 bytes, past the 102 KB of the line.
INSTANTIATE_TEST_SUITE_P(
    Rows, EmailArrival,
    testing::Values(
        ArrivalCase{"SmallPageArrives", "Grüße 🎂", 0, {"within the 25 MB"}, {"102 KB", "smaller"}},
        // 19.5 MB of picture grow by a third in base64: more than 25 MB as sent.
        ArrivalCase{"LargePictureIsTooMuch",
                    "Grüße",
                    19'500'000,
                    {"more than the 25 MB", "Make it smaller for sending"},
                    {"within"}},
        ArrivalCase{
            "PictureOfThreeQuartersArrives", "Grüße", 15'000'000, {"within the 25 MB"}, {"more than"}},
        ArrivalCase{"LongPageIsClippedByWebmail",
                    QByteArray("<P>Happy birthday, dear friend!</P>").repeated(3500),
                    0,
                    {"within the 25 MB", "more than the 102 KB", "shorten the page"},
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EmailWindow, OpensWithEmptyFieldsWithoutSettings) {
    // Without stored settings every box and the status start empty, and Save Copy already carries
    // its tooltip.
    EXPECT_EQ(frame_->title(), "  Send Page as HTML Email  ");
    EXPECT_EQ(frame_->ComboMail(1)->currentText(), "");
    EXPECT_EQ(frame_->TMail(1)->text(), "");
    EXPECT_EQ(frame_->TMail(2)->text(), "");
    EXPECT_EQ(frame_->TMail(4)->text(), "");
    EXPECT_EQ(frame_->TStat()->text(), "");
    EXPECT_EQ(frame_->bEmail(2)->toolTip(), "Save a copy of this email as a file.");
}

TEST_F(EmailWindow, OpensWithTheStoredAccountAndLists) {
    // DefPass holds byte codes, which decode to "pä" in the password box; To10 is a "*"-separated
    // list that fills the recipient combo in stored order.
    store_.write(SettingsStore::kSettings, "DefServ", "smtp.example.org");
    store_.write(SettingsStore::kSettings, "DefPass", "112.195.164");
    store_.write(SettingsStore::kSettings, "To10", "ben@x.de*cy@x.de");
    frame_->Open();
    EXPECT_EQ(frame_->TMail(2)->text(), "smtp.example.org");
    EXPECT_EQ(frame_->TMail(5)->text(), "pä");
    EXPECT_EQ(frame_->ComboMail(0)->count(), 2);
    EXPECT_EQ(frame_->ComboMail(0)->itemText(1), "cy@x.de");
}

TEST_F(EmailWindow, SaveCopyBeforeAnySendGives136) {
    // Nothing has been prepared yet, so Save Copy only shows text 136.
    frame_->bEmail(2)->click();
    EXPECT_EQ(dialogs_.askedTexts(), QStringList{Text(136)});
}

TEST_F(EmailWindow, OfflineGives152AndSendsNothing) {
    ScriptedSmtpServer server({});
    // The probe replaces the online check; reporting offline stops the send before any connection.
    frame_->MUC().SetOnlineProbe([] { return false; });
    Fill("ben@example.org", "anna@example.org", QString("127.0.0.1:%1").arg(server.port()));
    frame_->bEmail(0)->click();
    EXPECT_EQ(dialogs_.askedTexts(), QStringList{Text(152)});
    // A short wait gives any stray connection time to reach the server before connections are
    // counted.
    QTest::qWait(100);
    EXPECT_EQ(server.connections(), 0);
}

struct AddressCase {
    const char* name;
    QString to, from, server;
};

class EmailAddresses : public EmailWindow, public testing::WithParamInterface<AddressCase> {};

// The rule is checked before any connection: the dialog shows text 168 and the status line stays
// empty. A server box holding only a blank counts as no server.
TEST_P(EmailAddresses, FailingTheRuleGives168) {
    Fill(GetParam().to, GetParam().from, GetParam().server);
    frame_->bEmail(0)->click();
    EXPECT_EQ(dialogs_.askedTexts(), QStringList{Text(168)});
    EXPECT_EQ(frame_->TStat()->text(), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, EmailAddresses,
                         testing::Values(AddressCase{"OneLetterAfterLastDot", "ben@host.d", "anna@x.de", "h"},
                                         AddressCase{"NoAt", "ben.host.de", "anna@x.de", "h"},
                                         AddressCase{"AtFirst", "@host.de", "anna@x.de", "h"},
                                         AddressCase{"BadSender", "ben@host.de", "anna", "h"},
                                         AddressCase{"NoServer", "ben@host.de", "anna@x.de", " "}),
                         [](const testing::TestParamInfo<AddressCase>& info) { return info.param.name; });

// A text pasted into one of the boxes that make the message's head.
struct HostileCase {
    const char* name;
    // Picks which of the window's line edits receives the pasted text.
    QLineEdit* (*box)(EmailFrame&);
    QString text;
    QString said;
    QList<int> refusing; // the buttons that carry the box: 0 Send, 2 Save Copy, 3 "Send a test to myself"
};

QLineEdit* ToBox(EmailFrame& frame) {
    return frame.ComboMail(0)->lineEdit();
}
QLineEdit* FromBox(EmailFrame& frame) {
    return frame.ComboMail(1)->lineEdit();
}
QLineEdit* ToNameBox(EmailFrame& frame) {
    return frame.TMail(0);
}
QLineEdit* FromNameBox(EmailFrame& frame) {
    return frame.TMail(1);
}
QLineEdit* SubjectBox(EmailFrame& frame) {
    return frame.TMail(3);
}

QString ControlRefusal(const QString& field) {
    return field + " holds a line break or another control character. Remove it and try again.";
}

QString AddressRefusal(const QString& field) {
    return field +
           " holds a space, \"<\" or \">\". Write the address alone, like friend@example.org, and try again.";
}

class EmailHead : public EmailWindow, public testing::WithParamInterface<HostileCase> {};

// A message is prepared first, so a Save Copy that let the text through would write a file.
TEST_P(EmailHead, HostileTextIsRefusedAndNothingGoesOut) {
    const HostileCase& row = GetParam();
    // The first server takes the preparing send; the second only counts connections made after the
    // paste.
    ScriptedSmtpServer first({});
    Fill("ben@example.org", "anna@example.org", QString("127.0.0.1:%1").arg(first.port()));
    ASSERT_EQ(SendAndWait(), " Email sent.");
    ScriptedSmtpServer server({});
    frame_->TMail(2)->setText(QString("127.0.0.1:%1").arg(server.port()));
    // The text goes in through the clipboard, so the line edit receives the control characters the
    // way a user's paste would deliver them.
    QGuiApplication::clipboard()->setText(row.text);
    row.box(*frame_)->clear();
    row.box(*frame_)->paste();
    ASSERT_EQ(row.box(*frame_)->text(), row.text) << "the box holds what was pasted";
    const QString eml = dir_.filePath("card.eml");
    // The save dialog is answered in advance with this path, so any Save Copy that slipped through
    // would create it.
    dialogs_.Answer(eml);
    for (const int button : row.refusing)
        frame_->bEmail(button)->click();
    // Each clicked button must show the same refusal once, in click order.
    EXPECT_EQ(dialogs_.askedTexts().join('\n').toStdString(),
              QStringList(row.refusing.size(), row.said).join('\n').toStdString());
    QTest::qWait(200);
    EXPECT_EQ(server.connections(), 0);
    EXPECT_FALSE(QFileInfo::exists(eml));
}

// Rows for the sender's boxes add button 3, which also carries them.
INSTANTIATE_TEST_SUITE_P(
    Rows, EmailHead,
    testing::Values(
        HostileCase{"LineBreakInTo",
                    ToBox,
                    "ben@example.org\r\nBcc: spy@example.net",
                    ControlRefusal("The \"To\" address"),
                    {0, 2}},
        HostileCase{"LineBreakInFrom",
                    FromBox,
                    "anna@example.org\nBcc: spy@example.net",
                    ControlRefusal("The \"From\" address"),
                    {0, 2, 3}},
        HostileCase{"LineBreakInToName",
                    ToNameBox,
                    "Ben\r\nBcc: spy@example.net",
                    ControlRefusal("The \"To\" name"),
                    {0, 2}},
        HostileCase{"LineBreakInFromName",
                    FromNameBox,
                    "Anna\rBcc: spy@example.net",
                    ControlRefusal("The \"From\" name"),
                    {0, 2, 3}},
        HostileCase{"LineBreakInSubject",
                    SubjectBox,
                    "Hello\r\nBcc: spy@example.net",
                    ControlRefusal("The subject"),
                    {0, 2}},
        HostileCase{"TabInSubject", SubjectBox, "Hello\tthere", ControlRefusal("The subject"), {0, 2}},
        HostileCase{"NulInFromName",
                    FromNameBox,
                    QString("Anna") + QChar(0) + "Lee",
                    ControlRefusal("The \"From\" name"),
                    {0, 2, 3}},
        HostileCase{"DeleteInToName",
                    ToNameBox,
                    QString("Ben") + QChar(0x7F),
                    ControlRefusal("The \"To\" name"),
                    {0, 2}},
        HostileCase{"BlankInTo", ToBox, "ben @example.org", AddressRefusal("The \"To\" address"), {0, 2}},
        HostileCase{"AnglesAroundFrom",
                    FromBox,
                    "<anna@example.org>",
                    AddressRefusal("The \"From\" address"),
                    {0, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only control characters are refused: names and subjects of every script go out as typed.
TEST_F(EmailWindow, NamesAndSubjectsOfEveryScriptGoOut) {
    ScriptedSmtpServer server({});
    Fill("ben@example.org", "anna@example.org", QString("127.0.0.1:%1").arg(server.port()));
    frame_->TMail(0)->setText("Zoë 李明");
    frame_->TMail(3)->setText("Grüße 🎂 مرحبا");
    ASSERT_EQ(SendAndWait(), " Email sent.");
    // Non-ASCII header text goes as an encoded-word: UTF-8 bytes in base64 between "=?utf-8?B?"
    // and the closing marker.
    EXPECT_TRUE(
        server.message().contains("Subject: =?utf-8?B?" + QString("Grüße 🎂 مرحبا").toUtf8().toBase64()))
        << server.message().toStdString();
    EXPECT_TRUE(server.message().contains("To: =?utf-8?B?" + QString("Zoë 李明").toUtf8().toBase64()));
}

TEST_F(EmailWindow, MissingPageFileIsReportedInTheStatusLine) {
    QFile::remove(state_.CurrentPageFile);
    Fill("ben@example.org", "anna@example.org", "127.0.0.1");
    frame_->bEmail(0)->click();
    // The error goes to the status line with a trailing blank.
    EXPECT_EQ(frame_->TStat()->text(), "Error. Current page file not found. ");
}

TEST_F(EmailWindow, SuccessfulSendRemembersAndSaveCopyWritesTheEml) {
    ScriptedSmtpServer server({});
    // A stored sender that differs only in case from the one about to send.
    store_.write(SettingsStore::kSettings, "From10", "x@y.de*ANNA@example.org");
    frame_->Open();
    Fill("ben@example.org", "anna@example.org", QString("127.0.0.1:%1").arg(server.port()));
    frame_->TMail(3)->setText("First subject");
    EXPECT_EQ(SendAndWait(), " Email sent.");
    EXPECT_TRUE(server.message().contains("Subject: First subject\r\n"));
    EXPECT_TRUE(frame_->bEmail(2)->isEnabled());
    EXPECT_EQ(Setting("To10"), "ben@example.org");
    // After the send the typed form leads and the case variant is gone; the recipient list holds
    // the one address.
    EXPECT_EQ(Setting("From10"), "anna@example.org*x@y.de");
    EXPECT_EQ(Setting("DefServ"), QString("127.0.0.1:%1").arg(server.port()));
    // No password was typed, so DefPass is written empty, while DefName, never set, stays absent.
    EXPECT_EQ(Setting("DefPass"), "");
    EXPECT_EQ(Setting("DefName"), "<none>");
    // The settings file must not be readable by group or others.
    EXPECT_EQ(QFile::permissions(dir_.filePath("settings.ini")) & (QFile::ReadOther | QFile::ReadGroup), 0);

    const QString eml = dir_.filePath("card.eml");
    dialogs_.Answer(eml);
    frame_->bEmail(2)->click();
    QFile saved(eml);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    // A saved copy opens with FROM and TO envelope lines, and its body holds the page in
    // quoted-printable form.
    EXPECT_TRUE(text.startsWith("FROM: <anna@example.org>\r\nTO: <ben@example.org>\r\n"));
    EXPECT_TRUE(text.contains("Gr=C3=BC=C3=9Fe =F0=9F=8E=82"));

    // An emptied subject keeps the first one in the next message from the same window.
    ScriptedSmtpServer second({});
    frame_->TMail(2)->setText(QString("127.0.0.1:%1").arg(second.port()));
    frame_->TMail(3)->clear();
    EXPECT_EQ(SendAndWait(), " Email sent.");
    EXPECT_TRUE(second.message().contains("Subject: First subject\r\n"));
}

TEST_F(EmailWindow, SendTakesThePageAsItStandsWhenSendIsClicked) {
    ScriptedSmtpServer server({});
    Fill("ben@example.org", "anna@example.org", QString("127.0.0.1:%1").arg(server.port()));
    // Typed into the page while the window was open: Send saves it first.
    savePage_ = [this] {
        return WriteTextFile(state_.CurrentPageFile, "<HTML><BODY>Hello EXTRA</BODY></HTML>");
    };
    EXPECT_EQ(SendAndWait(), " Email sent.");
    // The message carries what the save callback wrote, not the page as it stood on Open.
    EXPECT_TRUE(server.message().contains("Hello EXTRA")) << server.message().toStdString();
}

TEST_F(EmailWindow, TwoSendsFromOneOpenWindowRememberBothRecipients) {
    for (const char* to : {"ben@example.org", "cara@example.org"}) {
        ScriptedSmtpServer server({});
        Fill(to, "anna@example.org", QString("127.0.0.1:%1").arg(server.port()));
        ASSERT_EQ(SendAndWait(), " Email sent.");
    }
    // Each successful send puts its recipient in front, so the later one leads.
    EXPECT_EQ(Setting("To10"), "cara@example.org*ben@example.org");
}

TEST_F(EmailWindow, AnEmptiedNameBoxSendsNoName) {
    ScriptedSmtpServer first({});
    Fill("ben@example.org", "anna@example.org", QString("127.0.0.1:%1").arg(first.port()));
    frame_->TMail(0)->setText("Smith, Ben");
    ASSERT_EQ(SendAndWait(), " Email sent.");
    // A display name with a comma goes in quotes; once the box is emptied, the header carries the
    // bare angle address.
    EXPECT_TRUE(first.message().contains("To: \"Smith, Ben\" <ben@example.org>\r\n"))
        << first.message().toStdString();

    ScriptedSmtpServer second({});
    frame_->TMail(2)->setText(QString("127.0.0.1:%1").arg(second.port()));
    frame_->TMail(0)->clear();
    ASSERT_EQ(SendAndWait(), " Email sent.");
    EXPECT_TRUE(second.message().contains("To: <ben@example.org>\r\n")) << second.message().toStdString();
}

TEST_F(EmailWindow, SendStopsWhenThePageCannotBeSaved) {
    ScriptedSmtpServer server({});
    Fill("ben@example.org", "anna@example.org", QString("127.0.0.1:%1").arg(server.port()));
    savePage_ = [] {
        return false;
    };
    frame_->bEmail(0)->click();
    // A failed save stops Send before any connection; the wait gives a wrongly started send time
    // to reach the server.
    QTest::qWait(200);
    EXPECT_TRUE(server.message().isEmpty());
    EXPECT_NE(frame_->TStat()->text(), " Sending email...");
}

// Runs where the desktop offers a secret store (CTest starts one for mail_secret_store_test).
TEST_F(EmailWindow, PasswordGoesToTheSecretStoreWhereOneRuns) {
    // Writing under a probe name tells whether a secret store answers here; this test and the next
    // skip on opposite results, so on one machine one runs and the other skips.
    const PasswordStore probe("KVPLS2-test-probe");
    if (!probe.Write("probe"))
        GTEST_SKIP() << "no secret store runs here";
    ScriptedSmtpServer server({});
    Fill("ben@example.org", "anna@example.org", QString("127.0.0.1:%1").arg(server.port()));
    frame_->TMail(5)->setText("pässword");
    ASSERT_EQ(SendAndWait(), " Email sent.");
    EXPECT_EQ(Setting("DefPass"), "") << "the settings file holds no trace of it";
    frame_->TMail(5)->clear();
    // Reopening fills the cleared box from the secret store.
    frame_->Open();
    EXPECT_EQ(frame_->TMail(5)->text(), "pässword");
}

TEST_F(EmailWindow, PasswordIsEncodedInTheSettingsWithoutASecretStore) {
    if (PasswordStore("KVPLS2-test-probe").Write("probe"))
        GTEST_SKIP() << "a secret store runs here";
    ScriptedSmtpServer server({});
    Fill("ben@example.org", "anna@example.org", QString("127.0.0.1:%1").arg(server.port()));
    frame_->TMail(5)->setText("pä");
    ASSERT_EQ(SendAndWait(), " Email sent.");
    // Without a store the password goes into the settings as byte codes: "pä" gives 112, then 195
    // and 164 for the two UTF-8 bytes of ä.
    EXPECT_EQ(Setting("DefPass"), "112.195.164");
}

TEST_F(EmailWindow, SaveCopyAsksBeforeReplacingAndCancelKeepsTheFile) {
    ScriptedSmtpServer server({});
    Fill("ben@example.org", "anna@example.org", QString("127.0.0.1:%1").arg(server.port()));
    ASSERT_EQ(SendAndWait(), " Email sent.");
    const QString eml = dir_.filePath("old.eml");
    QFile old(eml);
    old.open(QIODevice::WriteOnly);
    old.write("keep me");
    old.close();
    dialogs_.Answer(eml);
    // The second scripted answer meets the question about replacing the file; Cancel must leave
    // the old contents.
    dialogs_.Answer(MessageAnswer::Cancel);
    frame_->bEmail(2)->click();
    EXPECT_EQ(dialogs_.askedTexts().last(), "File exists. Replace it?");
    QFile kept(eml);
    kept.open(QIODevice::ReadOnly);
    EXPECT_EQ(kept.readAll(), "keep me");
}

// A full disk stops the copy, says so, and leaves the file it was to replace.
TEST_F(EmailWindow, SaveCopyOnAFullDiskSaysSoAndKeepsTheOldFile) {
    ScriptedSmtpServer server({});
    Fill("ben@example.org", "anna@example.org", QString("127.0.0.1:%1").arg(server.port()));
    ASSERT_EQ(SendAndWait(), " Email sent.");
    const QString eml = dir_.filePath("old.eml");
    ASSERT_TRUE(WriteTextFile(eml, "keep me"));
    dialogs_.Answer(eml);
    dialogs_.Answer(MessageAnswer::Ok);
    {
        // The size limit holds only inside this block, so only the copy's write runs into it.
        const FileSizeLimit fullDisk(100);
        frame_->bEmail(2)->click();
    }
    EXPECT_EQ(dialogs_.askedTexts().last().toStdString(),
              ("The email could not be saved as " + eml + ".").toStdString());
    EXPECT_EQ(ReadWholeFile(eml).text, "keep me");
    // No other file whose name starts with old.eml, hidden or not, is left beside the kept one.
    EXPECT_EQ(QDir(dir_.path()).entryList({"old.eml*"}, QDir::Files | QDir::Hidden), QStringList{"old.eml"});
}

struct ScopeCase {
    const char* name;
    int pages;
    QString wholeCard; // the second choice's caption
    int chosen;        // 0 this page, 1 the whole card
};

class EmailScope : public EmailWindow, public testing::WithParamInterface<ScopeCase> {};

// Pages 2 up to the row's count are added beside the fixture's page before reopening; with one
// page the loop writes nothing.
TEST_P(EmailScope, TheWholeCardIsChosenWhenItHasSeveralPages) {
    for (int number = 2; number <= GetParam().pages; ++number)
        ASSERT_TRUE(
            WriteTextFile(state_.ProjectFolder + QString("/Page%1.html").arg(number), "<BODY>more</BODY>"));
    frame_->Open();
    EXPECT_EQ(frame_->OpScope(0)->text(), "This page");
    EXPECT_EQ(frame_->OpScope(1)->text(), GetParam().wholeCard);
    EXPECT_TRUE(frame_->OpScope(GetParam().chosen)->isChecked());
}

// One page keeps "This page" chosen; three pages choose the whole card, and its caption counts the
// pages.
INSTANTIATE_TEST_SUITE_P(Rows, EmailScope,
                         testing::Values(ScopeCase{"OnePage", 1, "The whole card (1 page)", 0},
                                         ScopeCase{"ThreePages", 3, "The whole card (3 pages)", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EmailWindow, SendMailsTheChosenPagesAndSaveCopyWritesTheSame) {
    ASSERT_TRUE(WriteTextFile(state_.ProjectFolder + "/Page2.html", "<HTML><BODY>Second page</BODY></HTML>"));
    frame_->Open();
    ScriptedSmtpServer whole({});
    Fill("ben@example.org", "anna@example.org", QString("127.0.0.1:%1").arg(whole.port()));
    ASSERT_EQ(SendAndWait(), " Email sent.");
    // With two pages the whole card is chosen on Open, so each page's text appears once in the
    // HTML part and once in the plain part.
    for (const QByteArray& text : {QByteArray("Gr=C3=BC=C3=9Fe =F0=9F=8E=82"), QByteArray("Second page")})
        EXPECT_EQ(Unfolded(whole.message()).count(text), 2) << "HTML and text part: " << text.toStdString();
    const QString eml = dir_.filePath("card.eml");
    dialogs_.Answer(eml);
    frame_->bEmail(2)->click();
    EXPECT_EQ(Unfolded(ReadWholeFile(eml).text).count("Second page"), 2);

    ScriptedSmtpServer one({});
    frame_->TMail(2)->setText(QString("127.0.0.1:%1").arg(one.port()));
    // Choosing this page drops page 2 from the next message.
    frame_->OpScope(0)->click();
    ASSERT_EQ(SendAndWait(), " Email sent.");
    EXPECT_EQ(Unfolded(one.message()).count("Gr=C3=BC=C3=9Fe"), 2);
    EXPECT_FALSE(Unfolded(one.message()).contains("Second page"));
}

TEST_F(EmailWindow, TheSendersProviderFillsTheServer) {
    frame_->TMail(2)->setText("mail.example.org");
    // Typing the sender's address key by key triggers the preset for its provider: the server with
    // its port, the login name and a password hint.
    QTest::keyClicks(frame_->ComboMail(1)->lineEdit(), "anna@gmail.com");
    EXPECT_EQ(frame_->TMail(2)->text(), "smtp.gmail.com:587");
    EXPECT_EQ(frame_->TMail(4)->text(), "anna@gmail.com");
    EXPECT_TRUE(frame_->LabPassword()->text().contains("app password"))
        << frame_->LabPassword()->text().toStdString();
    EXPECT_TRUE(frame_->LabPassword()->text().contains("https://myaccount.google.com/apppasswords"));

    // Another domain leaves the fields as they are.
    frame_->TMail(2)->setText("mail.example.org");
    frame_->TMail(4)->setText("anna");
    // The sender box is cleared first, so the typed address replaces the old one.
    frame_->ComboMail(1)->lineEdit()->clear();
    QTest::keyClicks(frame_->ComboMail(1)->lineEdit(), "anna@example.org");
    EXPECT_EQ(frame_->TMail(2)->text(), "mail.example.org");
    EXPECT_EQ(frame_->TMail(4)->text(), "anna");
    EXPECT_EQ(frame_->LabPassword()->text(), "");
}

TEST_F(EmailWindow, AStoredAccountIsNotReplacedWhenTheWindowOpens) {
    // The provider's hint shows even though the stored server differs from its preset.
    store_.write(SettingsStore::kSettings, "DefEmail", "anna@gmail.com");
    store_.write(SettingsStore::kSettings, "DefServ", "smtp-relay.example.org");
    frame_->Open();
    EXPECT_EQ(frame_->TMail(2)->text(), "smtp-relay.example.org");
    EXPECT_TRUE(frame_->LabPassword()->text().contains("app password"));
}

TEST_F(EmailWindow, ThePasswordGoesUnencryptedOnlyToATickedServer) {
    ScriptedSmtpServer::Script script;
    // The server offers AUTH LOGIN and no STARTTLS, so a password could only go unprotected.
    script.ehloReply = "250-test.local\r\n250-AUTH LOGIN\r\n250 HELP\r\n";
    ScriptedSmtpServer refused(script);
    const QString server = QString("127.0.0.1:%1").arg(refused.port());
    Fill("ben@example.org", "anna@example.org", server);
    frame_->TMail(5)->setText("secret");
    EXPECT_FALSE(frame_->CkUnencrypted()->isChecked());
    EXPECT_TRUE(SendAndWait().startsWith("This server does not protect your password"));
    // The send is refused before AUTH, so the password never reached the server.
    EXPECT_FALSE(refused.commands().join('\n').contains("AUTH"));

    frame_->CkUnencrypted()->click();
    ScriptedSmtpServer ticked(script);
    const QString tickedServer = QString("127.0.0.1:%1").arg(ticked.port());
    // The tick belongs to the server it was given for.
    frame_->TMail(2)->setText(tickedServer);
    EXPECT_FALSE(frame_->CkUnencrypted()->isChecked());
    frame_->CkUnencrypted()->click();
    frame_->TMail(2)->setText(server);
    EXPECT_TRUE(frame_->CkUnencrypted()->isChecked());
    frame_->TMail(2)->setText(tickedServer);
    EXPECT_TRUE(frame_->CkUnencrypted()->isChecked());
    EXPECT_EQ(SendAndWait(), " Email sent.");
    EXPECT_TRUE(ticked.commands().contains("AUTH LOGIN"));
    // The tick is saved as "1" under the server's key in a settings group of its own.
    EXPECT_EQ(store_.read("settings/UnencryptedPasswordServers", MailUC::ServerKey(tickedServer), {}), "1");
}

TEST_F(EmailWindow, ATestGoesToTheSenderAndEverySendIsRecorded) {
    ScriptedSmtpServer server({});
    Fill("ben@example.org", "anna@example.org", QString("127.0.0.1:%1").arg(server.port()));
    // Button 3 sends a test to the sender through a separate MailUC, so the spy watches TestMUC.
    frame_->bEmail(3)->click();
    QSignalSpy ended(&frame_->TestMUC(), &MailUC::OnSendComplete);
    ASSERT_TRUE(ended.wait(20'000));
    EXPECT_EQ(frame_->TStat()->text(), " Test message sent to anna@example.org.");
    EXPECT_TRUE(server.commands().contains("RCPT TO: <anna@example.org>"));
    EXPECT_TRUE(server.message().contains("This is a test message from Pageloft Studio"));
    EXPECT_EQ(Setting("To10"), "<none>") << "the sender is no recipient to remember";
    EXPECT_EQ(Setting("DefServ"), QString("127.0.0.1:%1").arg(server.port()));

    ScriptedSmtpServer second({});
    frame_->TMail(2)->setText(QString("127.0.0.1:%1").arg(second.port()));
    frame_->TMail(3)->setText("Für Ana");
    ASSERT_EQ(SendAndWait(), " Email sent.");
    frame_->bEmail(4)->click();
    const QString shown = dialogs_.askedTexts().last();
    const QStringList lines = shown.split('\n');
    // The record dialog has four lines, and the last two are the sends, the later one first.
    ASSERT_EQ(lines.size(), 4) << shown.toStdString();
    EXPECT_TRUE(lines[2].contains("to ben@example.org") && lines[2].contains("\"Für Ana\""))
        << shown.toStdString();
    EXPECT_TRUE(lines[3].contains("to anna@example.org") &&
                lines[3].contains("Pageloft Studio test message"));
    // The record file in the program folder holds both sends, the test included.
    EXPECT_EQ(SentRecord(SentRecord::FileIn(state_.ProgramFolder)).Entries().size(), 2);
}

TEST_F(EmailWindow, ServerFailureShowsItsTextAndCloseHides) {
    ScriptedSmtpServer::Script script;
    script.rcptReply = 550;
    ScriptedSmtpServer server(script);
    Fill("ben@example.org", "anna@example.org", QString("127.0.0.1:%1").arg(server.port()));
    // The rejected recipient leaves the reply code as the status and nothing remembered.
    EXPECT_EQ(SendAndWait(), "550 ");
    EXPECT_EQ(Setting("To10"), "<none>");
    bool closed = false;
    QObject::connect(frame_, &EmailFrame::closeRequested, [&] { closed = true; });
    // Close signals closeRequested and drops the prepared message, which leaves Save Copy
    // disabled.
    frame_->bEmail(1)->click();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(frame_->bEmail(2)->isEnabled());
    EXPECT_FALSE(frame_->MUC().EmailAvailable());
}

} // namespace
