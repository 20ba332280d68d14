#pragma once

#include "MailUC.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

// What the mail control reported at the end of a dialogue.
struct SendEnd {
    bool finished = false;
    bool success = false;
    QString message;
};

// Waits for OnSendComplete, at most `timeoutMs`.
inline SendEnd WaitForSendEnd(MailUC& mail, int timeoutMs = 20'000) {
    QSignalSpy spy(&mail, &MailUC::OnSendComplete);
    if (!spy.wait(timeoutMs))
        return {};
    return {true, spy.first().at(0).toBool(), spy.first().at(1).toString()};
}

// A mail control with a small page and the addresses filled in, sending to `server`.
inline void FillMessage(MailUC& mail, const QString& server,
                        const QByteArray& page = "<HTML><BODY>Hi</BODY></HTML>") {
    QString error;
    mail.StartUp(error);
    mail.SetFromEmail("anna@example.org");
    mail.SetToEmail("ben@example.org");
    mail.SetSubject("Card");
    mail.SetServer(server);
    mail.PrepareEmail(page, {});
}
