// Sends real messages to aiosmtpd on 127.0.0.1 (logins, STARTTLS, implicit TLS with a certificate made here)
// and parses each one back with Python's email package.
#include "MailTestPage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kPython = "/usr/bin/python3";
const QString kHere = PLS_MAIL_TEST_DIR;
const QString kSubject = "Grüße 🎂";

bool RunProgram(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30'000)) {
        process.kill();
        process.waitForFinished(5'000);
        return false;
    }
    if (output)
        *output = process.readAll();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A certificate for 127.0.0.1, made at test time.
struct Certificate {
    explicit Certificate(const QString& folder) : cert(folder + "/cert.pem"), key(folder + "/key.pem") {
        made = RunProgram("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out",
                                      cert, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                                      "subjectAltName=IP:127.0.0.1,DNS:localhost"});
    }
    QString cert, key;
    bool made = false;
};

class AiosmtpdServer {
public:
    AiosmtpdServer(const QString& out, const QStringList& options) {
        process_.start(kPython, QStringList{kHere + "/smtp_test_server.py", "--out", out} + options);
        QByteArray line;
        for (int waited = 0; waited < 100 && !line.contains('\n'); ++waited) {
            process_.waitForReadyRead(100);
            line += process_.readAllStandardOutput();
        }
        if (line.startsWith("PORT "))
            port_ = quint16(line.mid(5).trimmed().toUInt());
    }
    ~AiosmtpdServer() {
        process_.kill();
        process_.waitForFinished(5'000);
    }
    quint16 port() const { return port_; }
    QString errors() { return QString::fromUtf8(process_.readAllStandardError()); }

private:
    QProcess process_;
    quint16 port_ = 0;
};

struct Card {
    QString page;
    QStringList pictures;
};

Card WriteTwoPictureCard(const QString& folder) {
    Card card{folder + "/wgcard.html", {folder + "/rose.jpg", folder + "/logo.png"}};
    for (const auto& [path, size] : {std::pair{card.pictures[0], 6000}, std::pair{card.pictures[1], 300}}) {
        QByteArray bytes(size, '\0');
        for (char& byte : bytes)
            byte = char(QRandomGenerator::global()->bounded(256));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    QFile page(card.page);
    page.open(QIODevice::WriteOnly);
    page.write("<HTML><HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\"></HEAD>\n"
               "<BODY BGCOLOR=\"#FFFFFF\"><FONT FACE=\"Arial\" SIZE=\"4\">Grüße 🎂 an alle, 1+1=2</FONT>\n"
               ".a line that starts with a dot\n"
               "<IMG SRC=\"rose.jpg\" WIDTH=\"120\"> and <IMG SRC=\"logo.png\">"
               "<P>" +
               QByteArray(200, 'x') + "</P>\n</BODY></HTML>\n");
    return card;
}

struct TlsCase {
    const char* name;
    QStringList options; // for the server; the certificate is added where a mode needs it
    bool useTlsPort;     // the client is told port 465, which the server is reached through
    bool trusted;        // whether the client trusts the certificate
    QString password;
    bool success;
    QString login; // the mechanism and name the server must have accepted
};

class RealServer : public testing::TestWithParam<TlsCase> {};

TEST_P(RealServer, MessageArrivesIntactOrNothingIsSent) {
    const TlsCase& row = GetParam();
    ASSERT_TRUE(QFile::exists(kPython));
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    Certificate certificate(dir.path());
    ASSERT_TRUE(certificate.made);
    QStringList options = row.options;
    if (!options.contains("plain"))
        options << "--cert" << certificate.cert << "--key" << certificate.key;
    AiosmtpdServer server(out, options);
    ASSERT_NE(server.port(), 0) << server.errors().toStdString();

    const Card card = WriteTwoPictureCard(dir.path());
    QFile page(card.page);
    page.open(QIODevice::ReadOnly);
    MailUC mail;
    if (row.useTlsPort)
        mail.SetImplicitTlsPort(server.port());
    if (row.trusted)
        mail.AddTrustedCertificates(QSslCertificate::fromPath(certificate.cert));
    QString error;
    mail.StartUp(error);
    mail.SetFromEmail("anna@example.org");
    mail.SetFromName("Änne");
    mail.SetToEmail("ben@example.org");
    mail.SetSubject(kSubject);
    mail.SetPassword(row.password);
    mail.SetServer(QString("127.0.0.1:%1").arg(server.port()));
    mail.PrepareEmail(page.readAll(), card.pictures.join('*'));
    ASSERT_EQ(mail.ConnectAndSend(error), MailUC::kConnected) << error.toStdString();
    const SendEnd end = WaitForSendEnd(mail);
    ASSERT_TRUE(end.finished);
    EXPECT_EQ(end.success, row.success) << end.message.toStdString();
    const QString received = out + "/message1.eml";
    QFile logins(out + "/logins.txt");
    logins.open(QIODevice::ReadOnly);
    EXPECT_EQ(QString::fromUtf8(logins.readAll()).trimmed(), row.login);
    if (!row.success) {
        EXPECT_TRUE(end.message.contains("certificate")) << end.message.toStdString();
        EXPECT_FALSE(QFile::exists(received));
        return;
    }
    QByteArray checked;
    EXPECT_TRUE(RunProgram(
        kPython, QStringList{kHere + "/check_message.py", received, card.page, kSubject} + card.pictures,
        &checked))
        << checked.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Security, RealServer,
    testing::Values(
        TlsCase{"PlainConnectionLoginMechanism",
                {"--mode", "plain", "--mechanism", "LOGIN"},
                false,
                true,
                "secret",
                true,
                "LOGIN anna"},
        TlsCase{"PlainConnectionPlainMechanism",
                {"--mode", "plain", "--mechanism", "PLAIN"},
                false,
                true,
                "secret",
                true,
                "PLAIN anna"},
        TlsCase{"StartTlsBeforeLogin", {"--mode", "starttls"}, false, true, "secret", true, "LOGIN anna"},
        TlsCase{"StartTlsWithUntrustedCertificateStops",
                {"--mode", "starttls"},
                false,
                false,
                "secret",
                false,
                ""},
        TlsCase{"ImplicitTls",
                {"--mode", "tls", "--mechanism", "PLAIN"},
                true,
                true,
                "secret",
                true,
                "PLAIN anna"},
        TlsCase{
            "ImplicitTlsWithUntrustedCertificateStops", {"--mode", "tls"}, true, false, "secret", false, ""}),
    [](const testing::TestParamInfo<TlsCase>& info) { return std::string(info.param.name); });

} // namespace
