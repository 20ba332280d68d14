#pragma once

#include "SettingsStore.h"

#include <QByteArray>
#include <QSslCertificate>
#include <QString>

// What the user has said about the security of each server, kept in the settings under the server's
// "host:port" (MailUC::ServerKey): whether its password may go unencrypted, and the one certificate trusted
// for it though nobody vouches for it.
class ServerTrust {
public:
    explicit ServerTrust(SettingsStore& store) : store_(store) {}

    bool AllowsUnencryptedPassword(const QString& server) const;
    void SetAllowsUnencryptedPassword(const QString& server, bool allow);

    // The SHA-256 digest of the certificate trusted for the server; empty when none is.
    QByteArray PinnedCertificate(const QString& server) const;
    void Pin(const QString& server, const QSslCertificate& certificate);

private:
    SettingsStore& store_;
};

// A digest as people compare it: pairs of upper-case hexadecimal digits joined by ":".
QString Fingerprint(const QByteArray& digest);

// The question before a certificate that cannot be verified is trusted for `server`: who it claims to be, who
// says so, how long it is valid and its SHA-256 fingerprint. `changed` when another one was trusted before.
QString CertificateQuestion(const QString& server, const QSslCertificate& certificate, bool changed);
