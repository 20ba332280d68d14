#pragma once

#include <QByteArrayList>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

// A small SMTP server of the test's own on 127.0.0.1, answering as its script says and recording what the
// client sent.
class ScriptedSmtpServer : public QObject {
    Q_OBJECT

public:
    struct Script {
        QByteArray ehloReply = "250-test.local\r\n250 HELP\r\n";
        bool splitEhloReply = false; // the EHLO reply in two writes, apart in time
        bool silent = false;         // never greets
        bool closeAfterEhlo = false; // hangs up instead of answering what follows EHLO
        int rcptReply = 250;
        int messageReply = 250;
    };

    explicit ScriptedSmtpServer(Script script);

    quint16 port() const { return server_.serverPort(); }
    const QByteArrayList& commands() const { return commands_; }
    QByteArray message() const { return message_; }
    int connections() const { return connections_; }

private:
    void Answer(QTcpSocket* client, const QByteArray& line);

    Script script_;
    QTcpServer server_;
    QByteArrayList commands_;
    QByteArray message_;
    QByteArray pending_;
    bool inData_ = false;
    int loginStep_ = 0;
    int connections_ = 0;
};
