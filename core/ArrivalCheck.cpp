/*
 * Builds the "Will it arrive?" lines from byte counts: each line states the size through
 * SizeForPeople and then adds the warnings that the limits in the header call for.
 */
#include "ArrivalCheck.h"

QString SizeForPeople(qint64 bytes) {
    // Below one MB the count is whole KB by integer division, so 1,500 bytes reads "1 KB" and
    // 1,023 bytes "0 KB"; above it one decimal, e.g. 1,572,864 bytes gives "1.5 MB".
    if (bytes < 1024 * 1024)
        return QString::number(bytes / 1024) + " KB";
    return QString::number(double(bytes) / (1024 * 1024), 'f', 1) + " MB";
}

QString GiftletArrivalLine(qint64 giftletBytes) {
    const QString size = "Will it arrive? This Giftlet will be about " + SizeForPeople(giftletBytes);
    if (giftletBytes > kMailSizeLimit)
        return size + ", more than the 25 MB that most mail services accept, and many refuse .exe files "
                      "anyway: hand it over on a USB stick or by a download link.";
    return size + ". Many mail services refuse .exe files, even inside a ZIP: hand it over on a USB stick "
                  "or by a download link, or save a single-file card (File menu) and send that instead.";
}

QString EmailArrivalLine(qint64 messageBytes, qint64 htmlBytes) {
    QString line = "Will it arrive? This e-mail is " + SizeForPeople(messageBytes) + " as sent, ";
    if (messageBytes > kMailSizeLimit)
        line += "more than the 25 MB that most mail services accept: make its pictures smaller with "
                "\"Make it smaller for sending\" when you add them.";
    else
        line += "within the 25 MB that most mail services accept.";
    // This check stands apart from the size check, so a message within the mail limit still gets
    // the clipping warning when its HTML part passes 102 KB.
    if (htmlBytes > kHtmlClipLimit)
        line += " Its page is " + SizeForPeople(htmlBytes) +
                " of HTML, more than the 102 KB that large webmail shows before it cuts the rest off: "
                "shorten the page.";
    return line;
}
