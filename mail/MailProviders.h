#pragma once

#include <QString>
#include <QtGlobal>

// The large mail providers' outgoing servers, as they publish them, so that a person who knows only their
// address and password can send: the server and port for the address's domain and what the password must be.

enum class TlsKind { StartTls, Implicit };

struct MailProvider {
    const char* name;    // as its users call it
    const char* domains; // the address domains it serves, separated by blanks
    const char* host;
    quint16 port;
    TlsKind tls;
    bool appPassword;         // the usual password is refused: one made for mail programs is needed
    const char* passwordPage; // where that password is made; "" when the provider names no such page
    const char* note;         // what must be done first; "" for nothing
};

// The provider of the address's domain (without regard to case), or null for any other domain.
const MailProvider* MailProviderFor(const QString& address);

// "host:port", as the server box takes it.
QString ServerText(const MailProvider& provider);

// What the password box must hold for this provider, for the line under it.
QString PasswordAdvice(const MailProvider& provider);
