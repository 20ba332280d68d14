/*
 * Checks the lookup from a sender address to a known provider's outgoing server. Each row gives an
 * address, the expected host:port text, whether the provider needs an app password, and a piece of
 * text that the password advice must contain. A row with an empty server expects no provider at
 * all. For every provider found, the TLS kind must follow from the port.
 */
#include "MailProviders.h"

#include <gtest/gtest.h>

namespace {

// One published row. The name becomes the test name, so it must be unique and usable as an
// identifier.
struct ProviderCase {
    const char* name;
    QString address;
    QString server; // "" for a domain the table does not know
    bool appPassword;
    QString passwordPage;
};

class ProviderRows : public testing::TestWithParam<ProviderCase> {};

// Each row as the provider publishes it on its help pages for mail programs.
TEST_P(ProviderRows, FillTheServerFromTheAddress) {
    const ProviderCase& row = GetParam();
    // The pointer is null when the domain is not in the table. It is only dereferenced after the
    // empty-server check or the ASSERT_NE below.
    const MailProvider* provider = MailProviderFor(row.address);
    if (row.server.isEmpty()) {
        EXPECT_EQ(provider, nullptr);
        return;
    }
    // ASSERT rather than EXPECT, because every later line dereferences the provider.
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(ServerText(*provider).toStdString(), row.server.toStdString());
    EXPECT_EQ(provider->appPassword, row.appPassword);
    // Port 465 must go with implicit TLS and any other port with STARTTLS. For example,
    // smtp.mail.yahoo.com:465 is implicit and smtp.gmail.com:587 is STARTTLS.
    EXPECT_EQ(provider->tls, provider->port == 465 ? TlsKind::Implicit : TlsKind::StartTls);
    const QString advice = PasswordAdvice(*provider);
    // The advice names an app password exactly when the provider needs one, so rows marked false
    // must not contain that phrase.
    EXPECT_EQ(advice.contains("app password"), row.appPassword) << advice.toStdString();
    // An empty passwordPage always passes, because QString::contains of an empty string is true.
    // Rows leave it empty where only the server is checked.
    EXPECT_TRUE(advice.contains(row.passwordPage)) << advice.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Published, ProviderRows,
    testing::Values(
        ProviderCase{"Gmail", "anna@gmail.com", "smtp.gmail.com:587", true,
                     "https://myaccount.google.com/apppasswords"},
        ProviderCase{"GoogleMailInUpperCase", "Anna@GoogleMail.COM", "smtp.gmail.com:587", true, ""},
        ProviderCase{"Outlook", "anna@outlook.com", "smtp-mail.outlook.com:587", true, "account.live.com"},
        ProviderCase{"Hotmail", "anna@hotmail.com", "smtp-mail.outlook.com:587", true, ""},
        ProviderCase{"Yahoo", "anna@yahoo.com", "smtp.mail.yahoo.com:465", true, "login.yahoo.com"},
        ProviderCase{"Gmx", "anna@gmx.de", "mail.gmx.net:587", false, "POP3/IMAP"},
        ProviderCase{"WebDe", "anna@web.de", "smtp.web.de:587", false, ""},
        ProviderCase{"TOnline", "anna@t-online.de", "securesmtp.t-online.de:465", true, ""},
        ProviderCase{"MailRu", "anna@mail.ru", "smtp.mail.ru:465", true, "account.mail.ru"},
        ProviderCase{"Yandex", "anna@yandex.ru", "smtp.yandex.ru:465", true, "id.yandex.ru"},
        ProviderCase{"Qq", "anna@qq.com", "smtp.qq.com:465", true, "authorization code"},
        ProviderCase{"NetEase163", "anna@163.com", "smtp.163.com:465", true, ""},
        ProviderCase{"YahooJapan", "anna@yahoo.co.jp", "smtp.mail.yahoo.co.jp:465", false, "IMAP/POP/SMTP"},
        ProviderCase{"Uol", "anna@uol.com.br", "smtps.uol.com.br:587", false, ""},
        ProviderCase{"ICloud", "anna@icloud.com", "smtp.mail.me.com:587", true, ""},
        ProviderCase{"OwnDomainIsLeftAlone", "anna@example.org", "", false, ""},
        ProviderCase{"LookAlikeDomainIsLeftAlone", "anna@gmail.com.evil.example", "", false, ""},
        ProviderCase{"NoAddressYet", "anna", "", false, ""}),
    [](const testing::TestParamInfo<ProviderCase>& info) { return std::string(info.param.name); });

} // namespace
