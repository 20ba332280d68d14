/*
 * Holds a table of known providers' outgoing servers and looks it up by the domain after the
 * address's last '@'. The frame turns the entry it finds into the server box's "host:port" text
 * and into the advice shown under the password box. The lookup scans the table in order, and the
 * first entry whose blank-separated domain list contains the domain wins.
 */
#include "MailProviders.h"

#include <QStringList>
#include <iterator>

namespace {

// A note shared by several entries, added after their advice.
constexpr const char* kAuthorizationCode =
    "The app password there is the authorization code made under Settings, Account, POP3/IMAP/SMTP service.";
// A note shared by entries that need a setting switched on before mail programs may log in.
constexpr const char* kPop3Imap = "Switch on POP3/IMAP access in the mail settings first.";

// From each provider's own help pages on settings for mail programs.
constexpr MailProvider kProviders[] = {
    {"Gmail", "gmail.com googlemail.com", "smtp.gmail.com", 587, TlsKind::StartTls, true,
     "https://myaccount.google.com/apppasswords", ""},
    {"Outlook.com", "outlook.com hotmail.com live.com msn.com outlook.de hotmail.de hotmail.co.uk hotmail.fr",
     "smtp-mail.outlook.com", 587, TlsKind::StartTls, true, "https://account.live.com/proofs/AppPassword",
     ""},
    {"Yahoo Mail", "yahoo.com ymail.com rocketmail.com yahoo.co.uk yahoo.de yahoo.fr", "smtp.mail.yahoo.com",
     465, TlsKind::Implicit, true, "https://login.yahoo.com/account/security", ""},
    {"AOL Mail", "aol.com", "smtp.aol.com", 465, TlsKind::Implicit, true,
     "https://login.aol.com/account/security", ""},
    {"iCloud Mail", "icloud.com me.com mac.com", "smtp.mail.me.com", 587, TlsKind::StartTls, true,
     "https://account.apple.com/account/manage", ""},
    {"GMX", "gmx.de gmx.net gmx.at gmx.ch", "mail.gmx.net", 587, TlsKind::StartTls, false, "", kPop3Imap},
    {"GMX", "gmx.com", "mail.gmx.com", 587, TlsKind::StartTls, false, "", kPop3Imap},
    {"WEB.DE", "web.de", "smtp.web.de", 587, TlsKind::StartTls, false, "", kPop3Imap},
    {"Telekom Mail", "t-online.de magenta.de", "securesmtp.t-online.de", 465, TlsKind::Implicit, true,
     "https://email.t-online.de/", ""},
    {"Mail.ru", "mail.ru inbox.ru list.ru bk.ru internet.ru", "smtp.mail.ru", 465, TlsKind::Implicit, true,
     "https://account.mail.ru/user/2-step-auth/passwords/", ""},
    {"Yandex Mail", "yandex.ru yandex.com ya.ru", "smtp.yandex.ru", 465, TlsKind::Implicit, true,
     "https://id.yandex.ru/security/app-passwords", ""},
    {"QQ Mail", "qq.com foxmail.com", "smtp.qq.com", 465, TlsKind::Implicit, true, "https://mail.qq.com/",
     kAuthorizationCode},
    {"NetEase 163 Mail", "163.com", "smtp.163.com", 465, TlsKind::Implicit, true, "https://mail.163.com/",
     kAuthorizationCode},
    {"NetEase 126 Mail", "126.com", "smtp.126.com", 465, TlsKind::Implicit, true, "https://mail.126.com/",
     kAuthorizationCode},
    {"Yahoo! JAPAN Mail", "yahoo.co.jp", "smtp.mail.yahoo.co.jp", 465, TlsKind::Implicit, false, "",
     "Switch on IMAP/POP/SMTP access in the mail settings first."},
    {"UOL Mail", "uol.com.br", "smtps.uol.com.br", 587, TlsKind::StartTls, false, "", ""},
    {"BOL Mail", "bol.com.br", "smtps.bol.com.br", 587, TlsKind::StartTls, false, "", ""},
    {"Zoho Mail", "zoho.com zohomail.com", "smtp.zoho.com", 465, TlsKind::Implicit, true,
     "https://accounts.zoho.com/home#security/app_password", ""},
};

} // namespace

const MailProvider* MailProviderFor(const QString& address) {
    const qsizetype at = address.lastIndexOf('@');
    if (at < 0)
        return nullptr;
    const QString domain = address.mid(at + 1).trimmed().toLower();
    for (const MailProvider& provider : kProviders) {
        if (QString::fromLatin1(provider.domains).split(' ').contains(domain))
            return &provider;
    }
    return nullptr;
}

// A host "smtp.example.org" with port 465 gives "smtp.example.org:465", which MailUC's ParseServer
// splits again at its single colon. The TLS kind is not carried in the text: MailUC chooses
// implicit TLS by the port alone.
QString ServerText(const MailProvider& provider) {
    return QString::fromLatin1(provider.host) + ":" + QString::number(provider.port);
}

// Gives one of two sentences. For an app password, the page is added only when the entry names
// one. Any note follows after a blank.
QString PasswordAdvice(const MailProvider& provider) {
    const QString name = QString::fromUtf8(provider.name);
    const QString page = QString::fromLatin1(provider.passwordPage);
    const QString note = QString::fromUtf8(provider.note);
    const QString advice =
        provider.appPassword
            ? name + " takes no usual password from mail programs: make an app password for Pageloft Studio" +
                  (page.isEmpty() ? QString() : " at " + page) + " and type that one here."
            : "Your usual " + name + " password.";
    return note.isEmpty() ? advice : advice + " " + note;
}
