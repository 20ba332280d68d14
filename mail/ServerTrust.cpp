/*
 * Stores what the user decided about each server in the settings store, under two groups keyed by
 * MailUC::ServerKey of the server. It also builds the question shown before an unverified
 * certificate is trusted. Permission for an unencrypted password is kept as "1" or an empty value.
 * A pinned certificate is kept as the hexadecimal SHA-256 digest, which PinnedCertificate turns
 * back into bytes.
 */
#include "ServerTrust.h"

#include "MailUC.h"

#include <QCryptographicHash>
#include <QStringList>

namespace {

constexpr const char* kUnencrypted = "settings/UnencryptedPasswordServers";
constexpr const char* kCertificates = "settings/TrustedCertificates";

// Collects the common names and organizations of the subject or, with `issuer`, of the issuer;
// when there are none the text is "(no name)".
QString Names(const QSslCertificate& certificate, bool issuer) {
    QStringList names;
    for (const auto attribute : {QSslCertificate::CommonName, QSslCertificate::Organization}) {
        const QStringList values =
            issuer ? certificate.issuerInfo(attribute) : certificate.subjectInfo(attribute);
        names += values;
    }
    return names.isEmpty() ? QString("(no name)") : names.join(", ");
}

} // namespace

bool ServerTrust::AllowsUnencryptedPassword(const QString& server) const {
    return store_.read(kUnencrypted, MailUC::ServerKey(server), {}) == "1";
}

void ServerTrust::SetAllowsUnencryptedPassword(const QString& server, bool allow) {
    // Turning it off writes an empty value, which AllowsUnencryptedPassword reads as not "1".
    store_.write(kUnencrypted, MailUC::ServerKey(server), allow ? "1" : "");
}

QByteArray ServerTrust::PinnedCertificate(const QString& server) const {
    // An absent entry reads as empty text, which decodes to an empty digest, meaning nothing is
    // pinned.
    return QByteArray::fromHex(store_.read(kCertificates, MailUC::ServerKey(server), {}).toLatin1());
}

void ServerTrust::Pin(const QString& server, const QSslCertificate& certificate) {
    store_.write(kCertificates, MailUC::ServerKey(server),
                 QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex()));
}

QString Fingerprint(const QByteArray& digest) {
    // For the digest bytes 0xab 0x01 the result is "AB:01".
    return QString::fromLatin1(digest.toHex(':').toUpper());
}

QString CertificateQuestion(const QString& server, const QSslCertificate& certificate, bool changed) {
    QString text = changed ? "The server " + MailUC::ServerKey(server) +
                                 " now shows another certificate than the one you trusted, and it cannot be "
                                 "verified. That is what someone who stands between you and the server would "
                                 "show.\n\n"
                           : "The server " + MailUC::ServerKey(server) +
                                 " shows a certificate that cannot be verified: no authority that this "
                                 "computer knows vouches for it.\n\n";
    // The subject alternative names, each as text; their line is shown only when there is at least
    // one.
    const QStringList alternatives = [&] {
        QStringList names;
        for (const QString& name : certificate.subjectAlternativeNames().values())
            names.append(name);
        return names;
    }();
    text += "It claims to be: " + Names(certificate, false) + "\n";
    if (!alternatives.isEmpty())
        text += "For the names: " + alternatives.join(", ") + "\n";
    text += "Issued by: " + Names(certificate, true) + "\n";
    text += "Valid from " + certificate.effectiveDate().toString("yyyy-MM-dd") + " to " +
            certificate.expiryDate().toString("yyyy-MM-dd") + "\n";
    text += "SHA-256 fingerprint:\n" + Fingerprint(certificate.digest(QCryptographicHash::Sha256)) + "\n\n";
    text += "Compare the fingerprint with the one your mail provider or administrator gives you. Nothing has "
            "been sent.\n\nTrust this certificate for this server?";
    return text;
}
