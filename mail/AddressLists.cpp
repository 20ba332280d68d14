#include "AddressLists.h"

namespace {

constexpr int kRemembered = 10;

} // namespace

bool IsEmailAddress(const QString& text) {
    const qsizetype at = text.indexOf('@');
    if (at < 1)
        return false;
    const qsizetype dot = text.indexOf('.', at);
    return dot >= at + 2 && text.size() - dot - 1 >= 2;
}

QStringList RecipientListAfterSend(const QStringList& shown, const QString& address) {
    QStringList list = shown.mid(0, kRemembered);
    if (!list.join('*').contains(address, Qt::CaseInsensitive))
        list.prepend(address);
    return list;
}

QStringList SenderListAfterSend(const QStringList& shown, const QString& address) {
    QStringList list = shown.mid(0, kRemembered);
    list.removeIf([&](const QString& each) { return each.compare(address, Qt::CaseInsensitive) == 0; });
    list.prepend(address);
    return list;
}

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
        if (ok && code <= 255)
            bytes.append(char(code));
    }
    return QString::fromUtf8(bytes);
}
