#include "ScriptedSmtpServer.h"

#include <QTcpSocket>
#include <QTimer>

ScriptedSmtpServer::ScriptedSmtpServer(Script script) : script_(std::move(script)) {
    // Port 0 lets the system pick a free port, which port() then reports to the client under test.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        QTcpSocket* client = server_.nextPendingConnection();
        ++connections_;
        if (!script_.silent)
            client->write("220 test.local ESMTP\r\n");
        connect(client, &QTcpSocket::readyRead, this, [this, client] {
            pending_ += client->readAll();
            // A read can end mid-line or hold several lines, so only complete CRLF-terminated
            // lines are cut off and answered; a trailing fragment waits in pending_ for the next
            // read.
            for (qsizetype end = pending_.indexOf("\r\n"); end >= 0; end = pending_.indexOf("\r\n")) {
                const QByteArray line = pending_.left(end);
                pending_.remove(0, end + 2);
                Answer(client, line);
            }
        });
    });
}

void ScriptedSmtpServer::Answer(QTcpSocket* client, const QByteArray& line) {
    // Inside DATA, each line up to the lone dot is body text: it is kept in message_ with its CRLF
    // restored and is not recorded as a command, and the dot itself ends the body and draws the
    // scripted reply code.
    if (inData_) {
        if (line == ".") {
            inData_ = false;
            client->write(QByteArray::number(script_.messageReply) + " done\r\n");
        } else {
            message_ += line + "\r\n";
        }
        return;
    }
    commands_.append(line);
    // AUTH LOGIN sets two follow-up lines and AUTH PLAIN one; each gets 334 until the count
    // reaches zero, then 235, and the lines are still recorded so tests can check the base64
    // credentials.
    if (loginStep_ > 0) {
        const bool more = --loginStep_ > 0;
        client->write(more ? "334 UGFzc3dvcmQ6\r\n" : "235 welcome\r\n");
        return;
    }
    const QByteArray verb = line.left(4).toUpper();
    // With closeAfterEhlo, the first command other than EHLO drops the connection without a reply.
    if (verb != "EHLO" && script_.closeAfterEhlo) {
        client->disconnectFromHost();
        return;
    }
    if (verb == "EHLO") {
        if (!script_.splitEhloReply) {
            client->write(script_.ehloReply);
            return;
        }
        // A 40-byte reply goes out as 20 bytes now and the other 20 bytes 200 ms later, so the
        // client must join a reply that arrives in two reads.
        const qsizetype half = script_.ehloReply.size() / 2;
        client->write(script_.ehloReply.left(half));
        client->flush();
        QTimer::singleShot(200, client,
                           [client, rest = script_.ehloReply.mid(half)] { client->write(rest); });
    } else if (line.toUpper() == "AUTH LOGIN") {
        loginStep_ = 2;
        client->write("334 VXNlcm5hbWU6\r\n");
    } else if (line.toUpper() == "AUTH PLAIN") {
        loginStep_ = 1;
        client->write("334 \r\n");
    } else if (verb == "MAIL") {
        client->write("250 ok\r\n");
    } else if (verb == "RCPT") {
        client->write(QByteArray::number(script_.rcptReply) + " recipient\r\n");
    } else if (verb == "DATA") {
        inData_ = true;
        client->write("354 go ahead\r\n");
    } else if (verb == "QUIT") {
        client->write("221 bye\r\n");
        client->disconnectFromHost();
    } else {
        client->write("500 what\r\n");
    }
}
