// Sends real messages to aiosmtpd on 127.0.0.1 (logins, STARTTLS, implicit TLS with a certificate made here)
// and parses each one back with Python's email package.
#include "AiosmtpdServer.h"
#include "CardMail.h"
#include "CardProject.h"
#include "MailTestPage.h"
#include "TestPictures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Umlauts and an emoji make the subject need header encoding, and it must come back as the same
// text.
const QString kSubject = "Grüße 🎂";

// A written card page and the full paths of its pictures, in the order they are passed to
// PrepareEmail.
struct Card {
    QString page;
    QStringList pictures;
};

// Writes a one-page card next to a 6000-byte JPEG and a 300-byte PNG, seeded anew each run. Its
// UTF-8 text with an emoji and an "=" sign stresses transfer. So do a line opening with a dot,
// which SMTP must escape, and a line past 76 characters, which quoted-printable must fold. The IMG
// tags name the pictures relative to the page's folder.
Card WriteTwoPictureCard(const QString& folder) {
    Card card{folder + "/wgcard.html", {folder + "/rose.jpg", folder + "/logo.png"}};
    const std::pair<const char*, int> kinds[] = {{"JPEG", 6000}, {"PNG", 300}};
    for (int i = 0; i < 2; ++i) {
        QFile file(card.pictures[i]);
        // Open results are not checked here; check_message.py later compares the received parts
        // against these files.
        file.open(QIODevice::WriteOnly);
        file.write(NoiseStartingAs(kinds[i].first, kinds[i].second, QRandomGenerator::global()->generate()));
    }
    QFile page(card.page);
    page.open(QIODevice::WriteOnly);
    page.write("<HTML><HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\"></HEAD>\n"
               "<BODY BGCOLOR=\"#FFFFFF\"><FONT FACE=\"Arial\" SIZE=\"4\">Grüße 🎂 an alle, 1+1=2</FONT>\n"
               ".a line that starts with a dot\n"
               "<IMG SRC=\"rose.jpg\" WIDTH=\"120\"> and <IMG SRC=\"logo.png\">"
               "<P>" +
               QByteArray(200, 'x') + "</P>\n</BODY></HTML>");
    return card;
}

// How the client stands to the server's certificate.
enum class Trust {
    Authority,   // an authority that the client knows vouches for it
    Pinned,      // the user trusted exactly this one
    OtherPinned, // the user trusted another one for this server, which it no longer shows
    Unknown      // nobody vouches for it
};

struct TlsCase {
    const char* name;
    QStringList options; // for the server; the certificate is added where a mode needs it
    bool useTlsPort;     // the client is told port 465, which the server is reached through
    Trust trust;
    QString password;
    // When false, the send must fail with `failure` in its message and leave no message file on
    // the server.
    bool success;
    QString login;        // the mechanism and name the server must have accepted
    QString failure = {}; // a part of the message of a failed send
    bool allowUnencrypted = false;
};

class RealServer : public testing::TestWithParam<TlsCase> {};

// Each row gets a fresh server in its own temporary folder and sends the two-picture card through
// MailUC. It then checks the outcome, the login the server accepted and the certificate the client
// held back as unverified. A success is judged by check_message.py.
TEST_P(RealServer, MessageArrivesIntactOrNothingIsSent) {
    const TlsCase& row = GetParam();
    ASSERT_TRUE(QFile::exists(kPython));
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    Certificate certificate(dir.path());
    ASSERT_TRUE(certificate.made);
    QStringList options = row.options;
    // contains() compares whole elements, so only rows with "--mode plain" run without the
    // certificate made here.
    if (!options.contains("plain"))
        options << "--cert" << certificate.cert << "--key" << certificate.key;
    AiosmtpdServer server(out, options);
    ASSERT_NE(server.port(), 0) << server.errors().toStdString();

    const Card card = WriteTwoPictureCard(dir.path());
    QFile page(card.page);
    page.open(QIODevice::ReadOnly);
    MailUC mail;
    // The client then treats the server's own port as its implicit-TLS port, as it would 465.
    if (row.useTlsPort)
        mail.SetImplicitTlsPort(server.port());
    // The first certificate in the PEM file, or a null one if none could be read; compared later
    // with what the client refused.
    const QSslCertificate serverCertificate = QSslCertificate::fromPath(certificate.cert).value(0);
    if (row.trust == Trust::Authority)
        mail.AddTrustedCertificates({serverCertificate});
    if (row.trust == Trust::Pinned)
        mail.SetPinnedCertificate(serverCertificate.digest(QCryptographicHash::Sha256));
    if (row.trust == Trust::OtherPinned) {
        // A second certificate, made in a subfolder: its SHA-256 digest is pinned while the server
        // keeps showing the first, as after a certificate change.
        const Certificate other(dir.filePath("other"));
        mail.SetPinnedCertificate(
            QSslCertificate::fromPath(other.cert).value(0).digest(QCryptographicHash::Sha256));
    }
    mail.SetAllowUnencryptedPassword(row.allowUnencrypted);
    QString error;
    mail.StartUp(error);
    mail.SetFromEmail("anna@example.org");
    mail.SetFromName("Änne");
    mail.SetToEmail("ben@example.org");
    mail.SetSubject(kSubject);
    mail.SetPassword(row.password);
    mail.SetServer(QString("127.0.0.1:%1").arg(server.port()));
    // The picture paths travel as one string separated by "*".
    mail.PrepareEmail(page.readAll(), card.pictures.join('*'));
    // kConnected only says the send has begun; WaitForSendEnd waits for its end and reports
    // whether it finished at all.
    ASSERT_EQ(mail.ConnectAndSend(error), MailUC::kConnected) << error.toStdString();
    const SendEnd end = WaitForSendEnd(mail);
    ASSERT_TRUE(end.finished);
    EXPECT_EQ(end.success, row.success) << end.message.toStdString();
    // The server numbers what it receives, so the single message here is message1.eml.
    const QString received = out + "/message1.eml";
    QFile logins(out + "/logins.txt");
    logins.open(QIODevice::ReadOnly);
    // Without any login the file may be missing; the failed open then reads as empty, which
    // matches a row's empty login.
    EXPECT_EQ(QString::fromUtf8(logins.readAll()).trimmed(), row.login);
    const bool certificateRefused = row.trust == Trust::Unknown || row.trust == Trust::OtherPinned;
    // Only a refused certificate is kept for the user to inspect; accepted and plain connections
    // leave a null certificate.
    EXPECT_EQ(mail.UnverifiedCertificate(), certificateRefused ? serverCertificate : QSslCertificate());
    if (!row.success) {
        EXPECT_TRUE(end.message.contains(row.failure)) << end.message.toStdString();
        // A refused send must not have delivered the message.
        EXPECT_FALSE(QFile::exists(received));
        return;
    }
    QByteArray checked;
    // check_message.py gets the received file, the page, the subject and every picture, and its
    // printed findings are shown when it fails.
    EXPECT_TRUE(RunProgram(
        kPython, QStringList{kHere + "/check_message.py", received, card.page, kSubject} + card.pictures,
        &checked))
        << checked.toStdString();
}

// The whole card of three pages, whose photo shows on two of them, over STARTTLS with a login, to people
// whose names hold a comma, quotes and parentheses.
TEST(RealServerCard, GoesWholeWithEveryPictureOnceAndItsText) {
    // The system Python 3 runs both the server and the parser.
    ASSERT_TRUE(QFile::exists(kPython));
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    const Certificate certificate(dir.path());
    ASSERT_TRUE(certificate.made);
    AiosmtpdServer server(out, {"--mode", "starttls", "--cert", certificate.cert, "--key", certificate.key});
    ASSERT_NE(server.port(), 0) << server.errors().toStdString();
    // Project state under a program folder of its own; WriteCardProject fills it with the
    // three-page card, whose pages each hold kCardWords once.
    AppState state(dir.filePath("program"));
    // The caption of the links between pages, searched for below inside the rewritten links.
    state.LinkText = "Next Page";
    WriteCardProject(state);

    MailUC mail;
    // The server's certificate is trusted as if an authority vouched for it, so STARTTLS verifies
    // and the login goes ahead.
    mail.AddTrustedCertificates(QSslCertificate::fromPath(certificate.cert));
    QString error;
    mail.StartUp(error);
    mail.SetServer(QString("127.0.0.1:%1").arg(server.port()));
    mail.SetFromEmail("anna@example.org");
    // Quotes, an apostrophe and parentheses here, and the comma in the recipient's name, all need
    // quoting in an address header; the parsed message must give them back unchanged.
    mail.SetFromName(R"(O'Brien "Bob" (home))");
    mail.SetToEmail("ann@example.org");
    mail.SetToName("Smith, Ann");
    mail.SetSubject(kSubject);
    mail.SetPassword("secret");
    // An empty string means the card was prepared; anything else is the error to show.
    ASSERT_EQ(PrepareCardMail(state, MailScope::WholeCard, mail), "");
    ASSERT_EQ(mail.ConnectAndSend(error), MailUC::kConnected) << error.toStdString();
    const SendEnd end = WaitForSendEnd(mail);
    ASSERT_TRUE(end.success) << end.message.toStdString();

    const QJsonObject message = ParseMessage(out + "/message1.eml");
    // parse_message.py gives each address as a [name, address] pair.
    EXPECT_EQ(message["to"].toArray(), QJsonArray({QJsonArray{"Smith, Ann", "ann@example.org"}}));
    EXPECT_EQ(message["from"].toArray(),
              QJsonArray({QJsonArray{R"(O'Brien "Bob" (home))", "anna@example.org"}}));
    EXPECT_EQ(message["subject"].toString(), kSubject);
    EXPECT_EQ(message["charsets"].toObject(), QJsonObject({{"text/html", "utf-8"}, {"text/plain", "utf-8"}}));

    const QString html = message["html"].toString();
    // Each page is wrapped in an element with ID page-N, and the pages follow in order.
    const qsizetype first = html.indexOf(R"(ID="page-1")");
    ASSERT_GE(first, 0) << html.toStdString();
    EXPECT_LT(first, html.indexOf(R"(ID="page-2")"));
    EXPECT_LT(html.indexOf(R"(ID="page-2")"), html.indexOf(R"(ID="page-3")"));
    EXPECT_EQ(html.count(kCardWords), 3);
    // Page links point to anchors inside the one message. Each Next Page link appears once, and no
    // data: picture or link to an .html file is left.
    EXPECT_EQ(html.count(R"(HREF="#page-2">Next Page</A>)"), 1) << html.toStdString();
    EXPECT_EQ(html.count(R"(HREF="#page-3">Next Page</A>)"), 1);
    EXPECT_FALSE(html.contains("data:"));
    EXPECT_FALSE(html.contains(".html\"", Qt::CaseInsensitive));

    const QJsonArray pictures = message["pictures"].toArray();
    ASSERT_EQ(pictures.size(), 2);
    // photo.jpg is cited from two pages and paper tile.png from one, yet each travels as a single
    // part whose Content-ID the HTML cites that many times.
    const std::map<QString, std::pair<QString, int>> expected = {{"photo.jpg", {"image/jpeg", 2}},
                                                                 {"paper tile.png", {"image/png", 1}}};
    for (const QJsonValue& each : pictures) {
        const QJsonObject picture = each.toObject();
        const QString name = picture["name"].toString();
        ASSERT_TRUE(expected.count(name)) << name.toStdString();
        EXPECT_EQ(picture["type"].toString(), expected.at(name).first);
        // The attached bytes must equal the project's file exactly.
        EXPECT_EQ(QByteArray::fromBase64(picture["base64"].toString().toLatin1()),
                  ReadWholeFile(state.ProjectFolder + "/" + name).text);
        EXPECT_EQ(html.count("cid:" + picture["id"].toString()), expected.at(name).second)
            << name.toStdString();
    }

    const QString text = message["text"].toString();
    EXPECT_EQ(text.count(kCardWords), 3) << text.toStdString();
    // The plain part uses CRLF line ends and opens with the greeting, a blank line and the card
    // words; the later pages follow in order.
    const qsizetype dear = text.indexOf("Dear Ana,\r\n\r\n" + kCardWords + "\r\n");
    ASSERT_GE(dear, 0) << text.toStdString();
    EXPECT_LT(dear, text.indexOf("Page two"));
    EXPECT_LT(text.indexOf("Page two"), text.indexOf("The end " + kCardWords));
}

// Openings of the messages a refused send reports; rows match them as parts of the message.
const QString kUnprotected = "This server does not protect your password";
const QString kUnverified = "certificate cannot be verified; nothing was sent";

// Plain rows show a password going over an unprotected connection only with allowUnencrypted set,
// and then by the mechanism the server offers. TLS rows show an unknown or changed certificate
// stopping the send before any login. Rows without --mechanism expect a LOGIN.
INSTANTIATE_TEST_SUITE_P(Security, RealServer,
                         testing::Values(TlsCase{"PlainConnectionGetsNoPassword",
                                                 {"--mode", "plain", "--mechanism", "LOGIN"},
                                                 false,
                                                 Trust::Authority,
                                                 "secret",
                                                 false,
                                                 "",
                                                 kUnprotected},
                                         TlsCase{"PlainConnectionTickedLoginMechanism",
                                                 {"--mode", "plain", "--mechanism", "LOGIN"},
                                                 false,
                                                 Trust::Authority,
                                                 "secret",
                                                 true,
                                                 "LOGIN anna",
                                                 "",
                                                 true},
                                         TlsCase{"PlainConnectionTickedPlainMechanism",
                                                 {"--mode", "plain", "--mechanism", "PLAIN"},
                                                 false,
                                                 Trust::Authority,
                                                 "secret",
                                                 true,
                                                 "PLAIN anna",
                                                 "",
                                                 true},
                                         TlsCase{"StartTlsBeforeLogin",
                                                 {"--mode", "starttls"},
                                                 false,
                                                 Trust::Authority,
                                                 "secret",
                                                 true,
                                                 "LOGIN anna"},
                                         TlsCase{"StartTlsWithUnknownCertificateStops",
                                                 {"--mode", "starttls"},
                                                 false,
                                                 Trust::Unknown,
                                                 "secret",
                                                 false,
                                                 "",
                                                 kUnverified},
                                         TlsCase{"StartTlsWithPinnedCertificate",
                                                 {"--mode", "starttls"},
                                                 false,
                                                 Trust::Pinned,
                                                 "secret",
                                                 true,
                                                 "LOGIN anna"},
                                         TlsCase{"StartTlsWithChangedCertificateStops",
                                                 {"--mode", "starttls"},
                                                 false,
                                                 Trust::OtherPinned,
                                                 "secret",
                                                 false,
                                                 "",
                                                 kUnverified},
                                         TlsCase{"ImplicitTls",
                                                 {"--mode", "tls", "--mechanism", "PLAIN"},
                                                 true,
                                                 Trust::Authority,
                                                 "secret",
                                                 true,
                                                 "PLAIN anna"},
                                         TlsCase{"ImplicitTlsWithPinnedCertificate",
                                                 {"--mode", "tls"},
                                                 true,
                                                 Trust::Pinned,
                                                 "secret",
                                                 true,
                                                 "LOGIN anna"},
                                         TlsCase{"ImplicitTlsWithUnknownCertificateStops",
                                                 {"--mode", "tls"},
                                                 true,
                                                 Trust::Unknown,
                                                 "secret",
                                                 false,
                                                 "",
                                                 kUnverified}),
                         [](const testing::TestParamInfo<TlsCase>& info) {
                             // The row's name becomes the test's suffix; gtest wants it as a
                             // std::string.
                             return std::string(info.param.name);
                         });

} // namespace
