/*
 * Helpers for the Python side of the mail tests: they run a program to its end and make a
 * self-signed certificate with openssl. They also start the aiosmtpd script, learn its port and
 * parse a received message into JSON. A server announces its port in the first line it prints, and
 * its process is killed when the object is destroyed.
 */
#include "AiosmtpdServer.h"

#include <QDir>
#include <QJsonDocument>
#include <gtest/gtest.h>

bool RunProgram(const QString& program, const QStringList& arguments, QByteArray* output) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // On a timeout the child is killed and reaped, its output is left unread, and the run counts
    // as failed.
    if (!process.waitForFinished(30'000)) {
        process.kill();
        process.waitForFinished(5'000);
        return false;
    }
    if (output)
        *output = process.readAll();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

Certificate::Certificate(const QString& folder) : cert(folder + "/cert.pem"), key(folder + "/key.pem") {
    QDir().mkpath(folder);
    made = RunProgram("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out",
                                  cert, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                                  "subjectAltName=IP:127.0.0.1,DNS:localhost"});
}

AiosmtpdServer::AiosmtpdServer(const QString& out, const QStringList& options) {
    process_.start(kPython, QStringList{kHere + "/smtp_test_server.py", "--out", out} + options);
    QByteArray line;
    // Up to 100 waits of 100 ms collect stdout until a whole line has arrived. A line like "PORT
    // 40123" gives port 40123; anything else leaves port_ at 0, which the tests assert against.
    for (int waited = 0; waited < 100 && !line.contains('\n'); ++waited) {
        process_.waitForReadyRead(100);
        line += process_.readAllStandardOutput();
    }
    if (line.startsWith("PORT "))
        port_ = quint16(line.mid(5).trimmed().toUInt());
}

AiosmtpdServer::~AiosmtpdServer() {
    process_.kill();
    process_.waitForFinished(5'000);
}

QString AiosmtpdServer::errors() {
    return QString::fromUtf8(process_.readAllStandardError());
}

QJsonObject ParseMessage(const QString& file) {
    QByteArray output;
    if (!RunProgram(kPython, {kHere + "/parse_message.py", file}, &output))
        ADD_FAILURE() << output.toStdString();
    return QJsonDocument::fromJson(output).object();
}
