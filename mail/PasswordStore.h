#pragma once

#include <QString>
#include <optional>

// The e-mail password in the desktop's secret store (the Secret Service, or what the desktop offers through
// QtKeychain). Each call waits a few seconds at most; where no store answers, the callers keep the password
// in the settings instead.
class PasswordStore {
public:
    // `service` names the entry; tests use their own so that they never touch the user's.
    explicit PasswordStore(QString service = "KVPLS2");

    // The stored password, or none when no secret store answers or it holds none.
    std::optional<QString> Read() const;
    // True when the secret store took it.
    bool Write(const QString& password) const;

private:
    QString service_;
};
