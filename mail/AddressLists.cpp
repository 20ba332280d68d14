/*
 * Checks what may go into a message's head, and keeps the remembered recipient and sender lists
 * and the stored form of the password. FieldRefusal tests one field in two steps: control
 * characters in any field first, then blanks and angle brackets in the two address fields.
 * HeadRefusal returns the first refusal in list order. Both list helpers cut the shown entries to
 * ten before adding the new address, so a stored list holds at most eleven.
 */
#include "AddressLists.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

constexpr int kRemembered = 10;

// A line break, or any other control character, would end a header line or an SMTP command early: what
// follows would reach the server as a line of its own ("Bcc: ...").
bool HoldsControlCharacter(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Each would split the address or end the "<...>" that encloses it.
bool HoldsBlankOrAngle(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace() || c == '<' || c == '>'; });
}

// In the order of HeadField.
constexpr const char* kFieldNames[] = {QT_TRANSLATE_NOOP("AddressLists", "The \"To\" address"),
                                       QT_TRANSLATE_NOOP("AddressLists", "The \"From\" address"),
                                       QT_TRANSLATE_NOOP("AddressLists", "The \"To\" name"),
                                       QT_TRANSLATE_NOOP("AddressLists", "The \"From\" name"),
                                       QT_TRANSLATE_NOOP("AddressLists", "The subject")};

QString FieldRefusal(const HeadText& head) {
    const QString field = QCoreApplication::translate("AddressLists", kFieldNames[int(head.field)]);
    if (HoldsControlCharacter(head.text))
        return QCoreApplication::translate(
                   "AddressLists",
                   "%1 holds a line break or another control character. Remove it and try again.")
            .arg(field);
    const bool address = head.field == HeadField::ToAddress || head.field == HeadField::FromAddress;
    if (address && HoldsBlankOrAngle(head.text))
        return QCoreApplication::translate("AddressLists",
                                           "%1 holds a space, \"<\" or \">\". Write the address "
                                           "alone, like friend@example.org, and try again.")
            .arg(field);
    return {};
}

} // namespace

bool IsEmailAddress(const QString& text) {
    if (HoldsControlCharacter(text) || HoldsBlankOrAngle(text))
        return false;
    const qsizetype at = text.indexOf('@');
    if (at < 1)
        return false;
    const qsizetype dot = text.indexOf('.', at);
    return dot >= at + 2 && text.size() - dot - 1 >= 2;
}

QString HeadRefusal(const QList<HeadText>& head) {
    for (const HeadText& each : head) {
        if (QString refusal = FieldRefusal(each); !refusal.isEmpty())
            return refusal;
    }
    return {};
}

QStringList RecipientListAfterSend(const QStringList& shown, const QString& address) {
    QStringList list = shown.mid(0, kRemembered);
    if (!list.join('*').contains(address, Qt::CaseInsensitive))
        list.prepend(address);
    return list;
}

QStringList SenderListAfterSend(const QStringList& shown, const QString& address) {
    QStringList list = shown.mid(0, kRemembered);
    // Earlier copies are removed first, so the sender moves to the front instead of appearing
    // twice.
    list.removeIf([&](const QString& each) { return each.compare(address, Qt::CaseInsensitive) == 0; });
    list.prepend(address);
    return list;
}

// Each byte becomes its decimal code. For example "é", whose UTF-8 bytes are 195 and 169, is
// stored as "195.169".
QString EncodePassword(const QString& password) {
    QStringList codes;
    for (const char byte : password.toUtf8())
        codes.append(QString::number(static_cast<unsigned char>(byte)));
    return codes.join('.');
}

QString DecodePassword(const QString& stored) {
    QByteArray bytes;
    for (const QString& part : stored.split('.')) {
        bool ok = false;
        const uint code = part.toUInt(&ok);
        // Codes above 255 are skipped too, and the bytes that are left are read as UTF-8.
        if (ok && code <= 255)
            bytes.append(char(code));
    }
    return QString::fromUtf8(bytes);
}
