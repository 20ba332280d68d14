/*
 * Checks ServerTrust, which keeps per-server settings in a SettingsStore: whether a password may
 * go unencrypted, and which certificate digest is pinned. Keys ignore the case of the host and
 * take port 25 when none is given. A fresh ServerTrust over the same store sees what an earlier
 * one wrote. The file also checks the wording CertificateQuestion builds and the hex form
 * Fingerprint gives.
 */
#include "ServerTrust.h"

#include <QCryptographicHash>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ServerTrust, IsKeptPerServerAndPort) {
    QTemporaryDir dir;
    SettingsStore store(dir.filePath("settings.ini"));
    ServerTrust trust(store);
    EXPECT_FALSE(trust.AllowsUnencryptedPassword("mail.example.org"));
    trust.SetAllowsUnencryptedPassword("Mail.Example.org", true);
    EXPECT_TRUE(trust.AllowsUnencryptedPassword("mail.example.org:25"));
    EXPECT_FALSE(trust.AllowsUnencryptedPassword("mail.example.org:587"));
    // A new ServerTrust over the same store finds nothing for an unrelated host.
    EXPECT_FALSE(ServerTrust(store).AllowsUnencryptedPassword("other.example.org"));
    trust.SetAllowsUnencryptedPassword("mail.example.org", false);
    EXPECT_FALSE(trust.AllowsUnencryptedPassword("mail.example.org"));
}

TEST(ServerTrust, PinsOneCertificatePerServerAndAsksByItsFingerprint) {
    const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
    // A real certificate is borrowed from the system store because none is built here; without one
    // the test cannot run.
    if (system.isEmpty())
        GTEST_SKIP() << "no certificates on this machine";
    const QSslCertificate certificate = system.first();
    QTemporaryDir dir;
    SettingsStore store(dir.filePath("settings.ini"));
    ServerTrust trust(store);
    EXPECT_TRUE(trust.PinnedCertificate("home.example.org:587").isEmpty());
    trust.Pin("home.example.org:587", certificate);
    const QByteArray digest = certificate.digest(QCryptographicHash::Sha256);
    // The stored value is the SHA-256 digest, and a fresh ServerTrust finds it even with the host
    // in upper case.
    EXPECT_EQ(ServerTrust(store).PinnedCertificate("HOME.example.org:587"), digest);
    EXPECT_TRUE(trust.PinnedCertificate("home.example.org:465").isEmpty());

    const QString question = CertificateQuestion("home.example.org:587", certificate, false);
    EXPECT_TRUE(
        question.startsWith("The server home.example.org:587 shows a certificate that cannot be verified"));
    EXPECT_TRUE(question.contains("SHA-256 fingerprint:\n" + Fingerprint(digest) + "\n"))
        << question.toStdString();
    const QStringList names = certificate.subjectInfo(QSslCertificate::CommonName) +
                              certificate.subjectInfo(QSslCertificate::Organization);
    // The claim line is only checked when the certificate has a common name or organisation,
    // taking the first one found.
    if (!names.isEmpty()) {
        EXPECT_TRUE(question.contains("It claims to be: " + names.first())) << question.toStdString();
    }
    EXPECT_TRUE(question.endsWith("Trust this certificate for this server?"));
    // The last argument marks a certificate that differs from one already pinned, which changes
    // the question's wording.
    EXPECT_TRUE(CertificateQuestion("home.example.org:587", certificate, true)
                    .contains("now shows another certificate"));
}

TEST(ServerTrust, FingerprintIsPairsOfHexDigits) {
    // Each byte becomes two upper-case hex digits, joined by colons: bytes 0x00, 0xAB, 0x10 and
    // 0xFF give 00:AB:10:FF.
    EXPECT_EQ(Fingerprint(QByteArray::fromHex("00ab10ff")), "00:AB:10:FF");
}

} // namespace
