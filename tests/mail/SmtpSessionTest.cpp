/*
 * Drives MailUC through whole SMTP sends against ScriptedSmtpServer on the loopback address. Each
 * test checks both how the send ends and what the server recorded. Parameterised tables cover
 * server replies, the rule that a password goes out unencrypted only where allowed, header text
 * that must be refused before any connection, and the order of input checks. Single tests cover
 * login names, dot stuffing, size limits, timeouts, refused and unknown hosts, and the offline
 * path. Each send test expects kConnected from ConnectAndSend and then waits for the outcome with
 * WaitForSendEnd.
 */
#include "MailTestPage.h"
#include "NumberedTexts.h"
#include "ScriptedSmtpServer.h"

#include <QHostInfo>
#include <gtest/gtest.h>

namespace {

// One row of the reply table: the server script, the password given to MailUC, whether the send
// should succeed, and the exact failure text when it should not.
struct DialogueCase {
    const char* name;
    ScriptedSmtpServer::Script script;
    QString password;
    bool success;
    QString message;      // what OnSendComplete reports on failure
    QByteArray sent;      // a command the client must have sent ("" for none)
    QByteArray neverSent; // a command the client must not have sent
    // These servers offer no STARTTLS: the user allowed the password to go unencrypted to them.
    bool allowUnencrypted = true;
};

// Default script with only the EHLO reply replaced, so the server advertises just the listed
// extensions.
ScriptedSmtpServer::Script WithEhlo(const QByteArray& reply) {
    ScriptedSmtpServer::Script script;
    script.ehloReply = reply;
    return script;
}

// Offers PLAIN and LOGIN like the first reply row but sends the EHLO reply in two pieces, so the
// client must make the same AUTH LOGIN choice.
ScriptedSmtpServer::Script Split() {
    ScriptedSmtpServer::Script script = WithEhlo("250-test.local\r\n250-AUTH PLAIN LOGIN\r\n250 HELP\r\n");
    script.splitEhloReply = true;
    return script;
}

ScriptedSmtpServer::Script RcptRefused() {
    ScriptedSmtpServer::Script script;
    script.rcptReply = 550;
    return script;
}

ScriptedSmtpServer::Script MessageRefused() {
    ScriptedSmtpServer::Script script;
    script.messageReply = 552;
    return script;
}

ScriptedSmtpServer::Script Closing() {
    ScriptedSmtpServer::Script script;
    script.closeAfterEhlo = true;
    return script;
}

// SIZE 100 declares a 100-byte limit, below the built message, so the test expects the send to
// fail.
ScriptedSmtpServer::Script SmallSize() {
    return WithEhlo("250-test.local\r\n250-SIZE 100\r\n250 HELP\r\n");
}

class SmtpDialogue : public testing::TestWithParam<DialogueCase> {};

// On success the body and the expected and forbidden commands are checked; on failure the reported
// text must match exactly.
TEST_P(SmtpDialogue, EndsAsTheServerAnswers) {
    const DialogueCase& row = GetParam();
    ScriptedSmtpServer server(row.script);
    MailUC mail;
    FillMessage(mail, QString("127.0.0.1:%1").arg(server.port()));
    mail.SetPassword(row.password);
    mail.SetAllowUnencryptedPassword(row.allowUnencrypted);
    QString error;
    // kConnected only means the send has started; the outcome arrives later through
    // WaitForSendEnd.
    ASSERT_EQ(mail.ConnectAndSend(error), MailUC::kConnected) << error.toStdString();
    const SendEnd end = WaitForSendEnd(mail);
    ASSERT_TRUE(end.finished);
    EXPECT_EQ(end.success, row.success) << end.message.toStdString();
    if (!row.success) {
        EXPECT_EQ(end.message.toStdString(), row.message.toStdString());
    }
    const QByteArray commands = server.commands().join('\n');
    // row.sent must equal one whole recorded line, while neverSent is searched for in all lines
    // joined together, so "AUTH" rules out every AUTH command.
    if (!row.sent.isEmpty()) {
        EXPECT_TRUE(server.commands().contains(row.sent)) << commands.toStdString();
    }
    if (!row.neverSent.isEmpty()) {
        EXPECT_FALSE(commands.contains(row.neverSent)) << commands.toStdString();
    }
    if (row.success) {
        // The body the server collected must hold the subject header "Subject: Card".
        EXPECT_TRUE(server.message().contains("Subject: Card\r\n"));
    }
}

// When both mechanisms are offered LOGIN wins, and PLAIN is used when it is offered alone. No AUTH
// offer means no login at all. An AUTH offer with an empty password stops before MAIL FROM. A 550
// to RCPT or a 552 after the body is reported by its bare code. A server hanging up after EHLO
// gives its own message. Test names come from the name field.
INSTANTIATE_TEST_SUITE_P(
    Replies, SmtpDialogue,
    testing::Values(
        DialogueCase{"PlainAndLoginOfferedLogsInWithLogin",
                     WithEhlo("250-test.local\r\n250-AUTH PLAIN LOGIN\r\n250 HELP\r\n"),
                     "secret",
                     true,
                     {},
                     "AUTH LOGIN",
                     "AUTH PLAIN"},
        DialogueCase{"PlainOnlyLogsInWithPlain",
                     WithEhlo("250-test.local\r\n250-AUTH PLAIN\r\n250 HELP\r\n"),
                     "secret",
                     true,
                     {},
                     "AUTH PLAIN",
                     "AUTH LOGIN"},
        DialogueCase{"NoAuthOfferedSendsWithoutLogin",
                     {},
                     "secret",
                     true,
                     {},
                     "MAIL FROM: <anna@example.org>",
                     "AUTH"},
        DialogueCase{"AuthWithoutPasswordStops", WithEhlo("250-test.local\r\n250-AUTH LOGIN\r\n250 HELP\r\n"),
                     "", false, "Password required.", "", "MAIL FROM"},
        DialogueCase{"RecipientRefusedGivesTheCode", RcptRefused(), "", false, "550",
                     "RCPT TO: <ben@example.org>", "DATA"},
        DialogueCase{
            "ReplySplitInTwoBlocksIsOneReply", Split(), "secret", true, {}, "AUTH LOGIN", "AUTH PLAIN"},
        DialogueCase{"MessageRefusedIsNoSuccess", MessageRefused(), "", false, "552", "DATA", "QUIT"},
        DialogueCase{"ServerClosingEndsTheSend", Closing(), "", false, "The server closed the connection.",
                     "", ""}),
    [](const testing::TestParamInfo<DialogueCase>& info) { return std::string(info.param.name); });

// A row for servers without STARTTLS: the EHLO reply, the user's permission, and whether a login
// is then expected.
struct UnprotectedCase {
    const char* name;
    QByteArray ehloReply;
    bool allowed; // the user's tick for this server
    bool loggedIn;
};

class UnprotectedServer : public testing::TestWithParam<UnprotectedCase> {};

// Anyone on the way reads a login without TLS, and can strike STARTTLS out of the server's reply.
TEST_P(UnprotectedServer, GetsNoPasswordUnlessTheUserAllowedIt) {
    const UnprotectedCase& row = GetParam();
    ScriptedSmtpServer server(WithEhlo(row.ehloReply));
    MailUC mail;
    FillMessage(mail, QString("127.0.0.1:%1").arg(server.port()));
    mail.SetPassword("secret");
    mail.SetAllowUnencryptedPassword(row.allowed);
    QString error;
    ASSERT_EQ(mail.ConnectAndSend(error), MailUC::kConnected);
    const SendEnd end = WaitForSendEnd(mail);
    ASSERT_TRUE(end.finished);
    const QByteArray commands = server.commands().join('\n');
    EXPECT_EQ(commands.contains("AUTH"), row.loggedIn) << commands.toStdString();
    // When the login is refused, neither the AUTH verb nor the password's base64 form may appear;
    // when it is allowed, both must.
    EXPECT_EQ(commands.contains(QByteArray("secret").toBase64()), row.loggedIn) << commands.toStdString();
    EXPECT_EQ(end.success, row.loggedIn) << end.message.toStdString();
    if (!row.loggedIn) {
        // A refused login ends the send before any body is sent, so the server's message stays
        // empty.
        EXPECT_TRUE(end.message.startsWith("This server does not protect your password"))
            << end.message.toStdString();
        EXPECT_TRUE(server.message().isEmpty());
    }
}

// Both AUTH offers are refused without the user's permission; with it, the login goes ahead.
INSTANTIATE_TEST_SUITE_P(
    Rows, UnprotectedServer,
    testing::Values(UnprotectedCase{"LoginOfferedWithoutStartTlsStopsBeforeAuth",
                                    "250-test.local\r\n250-AUTH PLAIN LOGIN\r\n250 HELP\r\n", false, false},
                    UnprotectedCase{"PlainOnlyWithoutStartTlsStopsBeforeAuth",
                                    "250-test.local\r\n250-AUTH PLAIN\r\n250 HELP\r\n", false, false},
                    UnprotectedCase{"TickedServerGetsTheLogin",
                                    "250-test.local\r\n250-AUTH PLAIN LOGIN\r\n250 HELP\r\n", true, true}),
    [](const testing::TestParamInfo<UnprotectedCase>& info) { return std::string(info.param.name); });

// Surrounding spaces are trimmed, the host is lower-cased, and port 25 is added only when no port
// is given.
TEST(SmtpSession, ServerKeyIsHostInLowerCaseAndPort) {
    EXPECT_EQ(MailUC::ServerKey(" SMTP.Example.org "), "smtp.example.org:25");
    EXPECT_EQ(MailUC::ServerKey("smtp.gmail.com:587"), "smtp.gmail.com:587");
}

TEST(SmtpSession, LoginNameIsTheSenderBeforeTheAtWhenNoneIsGiven) {
    ScriptedSmtpServer server(WithEhlo("250-test.local\r\n250-AUTH LOGIN\r\n250 HELP\r\n"));
    MailUC mail;
    FillMessage(mail, QString("127.0.0.1:%1").arg(server.port()));
    mail.SetPassword("pässword");
    mail.SetAllowUnencryptedPassword(true);
    QString error;
    ASSERT_EQ(mail.ConnectAndSend(error), MailUC::kConnected);
    ASSERT_TRUE(WaitForSendEnd(mail).success);
    const QByteArrayList& sent = server.commands();
    EXPECT_EQ(sent.value(0), "EHLO " + QHostInfo::localHostName().toUtf8()) << "the machine, not the login";
    // Command 0 is EHLO and command 1 is AUTH LOGIN, so commands 2 and 3 are the base64 name and
    // password; with no user name set, the name is the sender address up to the @.
    EXPECT_EQ(sent.value(2), QByteArray("anna").toBase64());
    // The password is encoded from UTF-8, so its non-ASCII letter must come through intact.
    EXPECT_EQ(sent.value(3), QString("pässword").toUtf8().toBase64());
}

TEST(SmtpSession, LinesStartingWithADotAreStuffedOnTheWireButNotInTheEmlFile) {
    ScriptedSmtpServer server({});
    MailUC mail;
    FillMessage(mail, QString("127.0.0.1:%1").arg(server.port()), "<P>one\n.two\n..three</P>");
    QString error;
    ASSERT_EQ(mail.ConnectAndSend(error), MailUC::kConnected);
    ASSERT_TRUE(WaitForSendEnd(mail).success);
    // On the wire each line starting with a dot gets one more dot, so ".two" becomes "..two" and
    // "..three" becomes "...three"; both the wire copy and the saved .eml text carry CRLF line
    // ends.
    EXPECT_TRUE(server.message().contains("<P>one\r\n..two\r\n...three</P>\r\n"))
        << server.message().toStdString();
    const QByteArray eml = mail.EmailFileText();
    EXPECT_TRUE(eml.contains("<P>one\r\n.two\r\n..three</P>\r\n")) << eml.toStdString();
}

TEST(SmtpSession, PlainLoginCarriesNameNameAndPassword) {
    MailUC mail;
    mail.SetFromEmail("anna@example.org");
    mail.SetUserName("login");
    mail.SetPassword("pw");
    // The PLAIN token is the login name twice with NUL bytes between, then the password: 5+1+5+1+2
    // = 14 bytes, and the explicit length keeps the embedded NULs in the QByteArray.
    EXPECT_EQ(QByteArray::fromBase64(mail.PlainLogin()), QByteArray("login\0login\0pw", 14));
    EXPECT_EQ(mail.UserNameBase64(), "bG9naW4=");
}

TEST(SmtpSession, DeclaredSizeTooSmallGivesBothSizes) {
    ScriptedSmtpServer server(SmallSize());
    MailUC mail;
    FillMessage(mail, QString("127.0.0.1:%1").arg(server.port()));
    // The SMTP rendering is built first so that its byte count can be looked for in the error
    // text, next to the server's 100-byte limit.
    const qsizetype size = mail.BuildMessageText(MailUC::Rendering::Smtp).size();
    QString error;
    ASSERT_EQ(mail.ConnectAndSend(error), MailUC::kConnected);
    const SendEnd end = WaitForSendEnd(mail);
    EXPECT_FALSE(end.success);
    EXPECT_TRUE(end.message.contains(QString::number(size))) << end.message.toStdString();
    EXPECT_TRUE(end.message.contains("100 bytes")) << end.message.toStdString();
}

TEST(SmtpSession, SilentServerTimesOut) {
    ScriptedSmtpServer::Script script;
    script.silent = true;
    ScriptedSmtpServer server(script);
    MailUC mail;
    // With a 500 ms timeout the expected text reports 1 seconds, and the 10 s wait leaves room for
    // the timeout to end the send first.
    mail.SetTimeout(500);
    FillMessage(mail, QString("127.0.0.1:%1").arg(server.port()));
    QString error;
    ASSERT_EQ(mail.ConnectAndSend(error), MailUC::kConnected);
    const SendEnd end = WaitForSendEnd(mail, 10'000);
    ASSERT_TRUE(end.finished);
    EXPECT_FALSE(end.success);
    EXPECT_EQ(end.message.toStdString(), "The server did not answer within 1 seconds.");
    // After the timeout the session must no longer report that it is sending.
    EXPECT_FALSE(mail.Sending());
}

TEST(SmtpSession, RefusedConnectionGivesTextAndNumber) {
    // Listening and then closing at once leaves a port that nothing listens on, so the connect is
    // refused.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    MailUC mail;
    FillMessage(mail, QString("127.0.0.1:%1").arg(port));
    QString error;
    ASSERT_EQ(mail.ConnectAndSend(error), MailUC::kConnected);
    const SendEnd end = WaitForSendEnd(mail);
    EXPECT_FALSE(end.success);
    // The expected text is numbered text 163 followed by the system's error number.
    EXPECT_EQ(end.message.toStdString(), std::string(NumberedText(163)) + "10061");
}

TEST(SmtpSession, UnknownHostGives162) {
    MailUC mail;
    // The .invalid domain is reserved and never resolves; the longer timeout and wait allow for a
    // slow name lookup.
    mail.SetTimeout(15'000);
    FillMessage(mail, "no-such-host.invalid");
    QString error;
    ASSERT_EQ(mail.ConnectAndSend(error), MailUC::kConnected);
    const SendEnd end = WaitForSendEnd(mail, 30'000);
    ASSERT_TRUE(end.finished);
    EXPECT_FALSE(end.success);
    EXPECT_EQ(end.message.toStdString(), std::string(NumberedText(162)));
}

TEST(SmtpSession, OfflineGives152WithoutTouchingTheNetwork) {
    ScriptedSmtpServer server({});
    MailUC mail;
    // The probe reports no network, so ConnectAndSend returns 152 at once instead of kConnected.
    mail.SetOnlineProbe([] { return false; });
    FillMessage(mail, QString("127.0.0.1:%1").arg(server.port()));
    QString error;
    EXPECT_EQ(mail.ConnectAndSend(error), 152);
    EXPECT_EQ(error.toStdString(), std::string(NumberedText(152)));
    // The short wait gives any stray connection time to reach the server before the count is
    // checked.
    QTest::qWait(200);
    EXPECT_EQ(server.connections(), 0);
    EXPECT_FALSE(mail.EmailAvailable());
}

// A header field setter, the hostile text to give it, and the exact refusal MailUC must report.
struct HeadCase {
    const char* name;
    // Pointer to the MailUC setter under test, called through .* on the test's MailUC.
    void (MailUC::*set)(const QString&);
    QString text;
    QString said;
};

class SmtpHead : public testing::TestWithParam<HeadCase> {};

// The control refuses on its own too, whoever hands it the text: the server never hears of it.
TEST_P(SmtpHead, HostileTextReachesNoServer) {
    const HeadCase& row = GetParam();
    ScriptedSmtpServer server({});
    MailUC mail;
    FillMessage(mail, QString("127.0.0.1:%1").arg(server.port()));
    (mail.*row.set)(row.text);
    QString error;
    // kHeadRefused comes straight from ConnectAndSend, before any connection, so the server sees
    // no connection or command and no .eml text exists.
    EXPECT_EQ(mail.ConnectAndSend(error), MailUC::kHeadRefused);
    EXPECT_EQ(error.toStdString(), row.said.toStdString());
    QTest::qWait(200);
    EXPECT_EQ(server.connections(), 0);
    EXPECT_TRUE(server.commands().isEmpty());
    EXPECT_FALSE(mail.Sending());
    EXPECT_TRUE(mail.EmailFileText().isEmpty()) << "no copy of it may be saved";
}

// Each row puts one forbidden character into one field: CR/LF, LF, NUL or tab give the
// control-character message, and an angle bracket with spaces in an address gives the other
// message.
INSTANTIATE_TEST_SUITE_P(
    Rows, SmtpHead,
    testing::Values(
        HeadCase{
            "LineBreakInTo", &MailUC::SetToEmail, "ben@example.org\r\nRCPT TO: <spy@example.net>",
            "The \"To\" address holds a line break or another control character. Remove it and try again."},
        HeadCase{
            "LineBreakInFrom", &MailUC::SetFromEmail, "anna@example.org\nBcc: spy@example.net",
            "The \"From\" address holds a line break or another control character. Remove it and try again."},
        HeadCase{"LineBreakInToName", &MailUC::SetToName, "Ben\r\nBcc: spy@example.net",
                 "The \"To\" name holds a line break or another control character. Remove it and try again."},
        HeadCase{
            "NulInFromName", &MailUC::SetFromName, QString("Anna") + QChar(0) + "Lee",
            "The \"From\" name holds a line break or another control character. Remove it and try again."},
        HeadCase{"TabInSubject", &MailUC::SetSubject, "Card\tBcc: spy@example.net",
                 "The subject holds a line break or another control character. Remove it and try again."},
        HeadCase{"AngleInTo", &MailUC::SetToEmail, "ben@example.org> <spy@example.net",
                 "The \"To\" address holds a space, \"<\" or \">\". Write the address alone, like "
                 "friend@example.org, and try again."}),
    [](const testing::TestParamInfo<HeadCase>& info) { return std::string(info.param.name); });

// A row for the input checks: server, sender, recipient and page, and the numbered text id
// expected both as the return value and as the error text.
struct InputCase {
    const char* name;
    QString server, from, to;
    QByteArray page;
    int id;
};

class SmtpInput : public testing::TestWithParam<InputCase> {};

TEST_P(SmtpInput, IsCheckedInOrder) {
    const InputCase& row = GetParam();
    MailUC mail;
    QString error;
    // StartUp runs before the setters, and its error string is reused for ConnectAndSend.
    mail.StartUp(error);
    mail.SetServer(row.server);
    mail.SetFromEmail(row.from);
    mail.SetToEmail(row.to);
    // Each row breaks exactly one input, so the returned id names the check that fails.
    mail.PrepareEmail(row.page, {});
    EXPECT_EQ(mail.ConnectAndSend(error), row.id);
    EXPECT_EQ(error.toStdString(), std::string(NumberedText(row.id)));
}

// The rows follow the order of the checks: server, sender, sender form, recipient, recipient form,
// page.
INSTANTIATE_TEST_SUITE_P(
    Checks, SmtpInput,
    testing::Values(InputCase{"NoServer", "", "a@b.cd", "c@d.ef", "<P>x</P>", 154},
                    InputCase{"NoSender", "h", "", "c@d.ef", "<P>x</P>", 156},
                    InputCase{"SenderWithoutAt", "h", "ab.cd", "c@d.ef", "<P>x</P>", 157},
                    InputCase{"NoRecipient", "h", "a@b.cd", "", "<P>x</P>", 158},
                    InputCase{"RecipientWithoutAt", "h", "a@b.cd", "cd.ef", "<P>x</P>", 159},
                    InputCase{"NoPage", "h", "a@b.cd", "c@d.ef", "", 160}),
    [](const testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

} // namespace
