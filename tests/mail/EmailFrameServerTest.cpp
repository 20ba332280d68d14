// The e-mail window against aiosmtpd with a certificate that nobody vouches for: the user is asked, by the
// certificate's fingerprint, before anything is sent.
#include "AiosmtpdServer.h"
#include "EmailFrame.h"
#include "MailTestPage.h"
#include "ModFileOps.h"
#include "ScriptedDialogs.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Waits until the status line shows `status`, at most 20 seconds.
bool WaitForStatus(const EmailFrame& frame, const QString& status) {
    // 200 polls of 100 ms while the event loop runs; the final comparison also counts a status
    // that arrives with the last poll.
    for (int waited = 0; waited < 200 && frame.TStat()->text() != status; ++waited)
        QTest::qWait(100);
    return frame.TStat()->text() == status;
}

// The fingerprint in the form the window's question prints it, from the SHA-256 digest of the PEM
// file's first certificate.
QString FingerprintOf(const Certificate& certificate) {
    return Fingerprint(
        QSslCertificate::fromPath(certificate.cert).value(0).digest(QCryptographicHash::Sha256));
}

// One window and one port through four sends: refused, then trusted and sent, then sent again
// without a question, then refused again once the server restarts on the same port with a new
// certificate.
TEST(EmailWindowCertificate, IsTrustedOnceByItsFingerprintAndAskedAgainWhenItChanges) {
    ASSERT_TRUE(QFile::exists(kPython));
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    AppState state(dir.filePath("program"));
    EnsureFolder(state.ProjectFolder);
    ASSERT_TRUE(WriteTextFile(state.CurrentPageFile, "<HTML><BODY>Grüße</BODY></HTML>"));
    SettingsStore store(dir.filePath("settings.ini"));
    ScriptedDialogs dialogs;
    QWidget host;
    // The host widget owns the frame, and saving the page always succeeds here.
    auto* frame = new EmailFrame(
        state, store, dialogs, [] { return true; }, &host);
    // A password store named after this temporary folder, so separate runs never share one.
    frame->SetPasswordStore(PasswordStore("KVPLS2-test-" + QFileInfo(dir.path()).fileName()));
    host.show();
    frame->Open();

    const Certificate first(dir.filePath("first"));
    ASSERT_TRUE(first.made);
    // Held by pointer so it can be torn down and started again on the same port.
    auto server = std::make_unique<AiosmtpdServer>(
        out, QStringList{"--mode", "starttls", "--cert", first.cert, "--key", first.key});
    const quint16 port = server->port();
    ASSERT_NE(port, 0) << server->errors().toStdString();
    frame->ComboMail(0)->setEditText("ben@example.org");
    frame->ComboMail(1)->setEditText("anna@example.org");
    frame->TMail(2)->setText(QString("127.0.0.1:%1").arg(port));
    frame->TMail(5)->setText("secret");

    // Refused: nothing is sent, not even the login.
    dialogs.Answer(MessageAnswer::No);
    QSignalSpy ended(&frame->MUC(), &MailUC::OnSendComplete);
    frame->bEmail(0)->click();
    ASSERT_TRUE(ended.wait(20'000));
    // Exactly one question, naming the claimed host and the first certificate's fingerprint.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    const QString question = dialogs.asked().back().text;
    EXPECT_TRUE(question.contains("It claims to be: 127.0.0.1")) << question.toStdString();
    EXPECT_TRUE(question.contains("SHA-256 fingerprint:\n" + FingerprintOf(first))) << question.toStdString();
    EXPECT_TRUE(question.endsWith("Trust this certificate for this server?"));
    EXPECT_TRUE(frame->TStat()->text().contains("cannot be verified; nothing was sent"))
        << frame->TStat()->text().toStdString();
    EXPECT_FALSE(QFile::exists(out + "/message1.eml"));
    // No logins.txt shows that the refusal came before any login.
    EXPECT_FALSE(QFile::exists(out + "/logins.txt"));

    // Trusted: sent at once, and the next send asks no more.
    dialogs.Answer(MessageAnswer::Yes);
    frame->bEmail(0)->click();
    ASSERT_TRUE(WaitForStatus(*frame, " Email sent.")) << frame->TStat()->text().toStdString();
    // Yes sends at once, and the question count stays at two.
    EXPECT_EQ(dialogs.asked().size(), 2u);
    EXPECT_TRUE(QFile::exists(out + "/message1.eml"));
    frame->bEmail(0)->click();
    ASSERT_TRUE(WaitForStatus(*frame, " Email sent.")) << frame->TStat()->text().toStdString();
    EXPECT_EQ(dialogs.asked().size(), 2u);
    EXPECT_TRUE(QFile::exists(out + "/message2.eml"));

    // The same server with another certificate: refused again with the same question.
    server.reset();
    const Certificate second(dir.filePath("second"));
    ASSERT_TRUE(second.made);
    server = std::make_unique<AiosmtpdServer>(out, QStringList{"--mode", "starttls", "--cert", second.cert,
                                                               "--key", second.key, "--port",
                                                               QString::number(port)});
    ASSERT_EQ(server->port(), port) << server->errors().toStdString();
    dialogs.Answer(MessageAnswer::No);
    QSignalSpy refused(&frame->MUC(), &MailUC::OnSendComplete);
    frame->bEmail(0)->click();
    ASSERT_TRUE(refused.wait(20'000));
    ASSERT_EQ(dialogs.asked().size(), 3u);
    const QString again = dialogs.asked().back().text;
    EXPECT_TRUE(again.contains("now shows another certificate")) << again.toStdString();
    EXPECT_TRUE(again.contains(FingerprintOf(second))) << again.toStdString();
    EXPECT_TRUE(again.endsWith("Trust this certificate for this server?"));
    // Only the two earlier messages and their login record exist, so the refused send wrote
    // nothing.
    EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList({"logins.txt", "message1.eml", "message2.eml"}));
}

} // namespace
