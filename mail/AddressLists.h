#pragma once

#include <QString>
#include <QStringList>

// The address rule, what may go into a message's head, and the e-mail window's remembered addresses and
// account data, without the window.

// True when the text holds no control character, blank, "<" or ">", the first "@" has a character before it,
// the first "." after it stands at least two places further on, and that "." is followed by two characters or
// more.
bool IsEmailAddress(const QString& text);

// What a person types into the head of a message.
enum class HeadField { ToAddress, FromAddress, ToName, FromName, Subject };
struct HeadText {
    HeadField field;
    QString text;
};
// What the person is told about the first text that cannot go into the head, "" when all can: a control
// character anywhere, and a blank, "<" or ">" in an address. Any other text of every script stays allowed,
// and an address that only breaks the rule above is left to the message of that rule.
QString HeadRefusal(const QList<HeadText>& head);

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
