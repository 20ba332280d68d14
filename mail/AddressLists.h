#pragma once

#include <QString>
#include <QStringList>

// The e-mail window's remembered addresses and account data, without the window.

// True when the first "@" has a character before it, the first "." after it stands at least two places
// further on, and that "." is followed by two characters or more.
bool IsEmailAddress(const QString& text);

// The recipient list to store after a send to `address`: the first ten entries shown, with the address in
// front unless the entries already hold it as a piece of their text (without regard to case).
QStringList RecipientListAfterSend(const QStringList& shown, const QString& address);
// The sender list to store after a send from `address`: the address in front, then the first ten entries
// shown without any that equal it (without regard to case).
QStringList SenderListAfterSend(const QStringList& shown, const QString& address);

// The stored form of a password: the decimal codes of its UTF-8 bytes joined with "."; "" for "".
QString EncodePassword(const QString& password);
// Parts that are no number are skipped.
QString DecodePassword(const QString& stored);
