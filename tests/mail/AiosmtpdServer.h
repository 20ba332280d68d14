#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// aiosmtpd on 127.0.0.1 for the mail tests (smtp_test_server.py), with what the tests need around it.

inline const QString kPython = "/usr/bin/python3";
inline const QString kHere = PLS_MAIL_TEST_DIR;

// Runs a program to its end (30 seconds at most); true when it ended with 0.
bool RunProgram(const QString& program, const QStringList& arguments, QByteArray* output = nullptr);

// A certificate for 127.0.0.1, made at test time in `folder`.
struct Certificate {
    explicit Certificate(const QString& folder);
    QString cert, key;
    bool made = false;
};

// The server, started with smtp_test_server.py's options; it writes what it receives into `out`.
class AiosmtpdServer {
public:
    AiosmtpdServer(const QString& out, const QStringList& options);
    ~AiosmtpdServer();
    quint16 port() const { return port_; }
    QString errors();

private:
    QProcess process_;
    quint16 port_ = 0;
};

// What Python's email package reads out of a received message (parse_message.py).
QJsonObject ParseMessage(const QString& file);
