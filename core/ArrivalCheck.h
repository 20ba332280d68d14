#pragma once

#include <QString>

// "Will it arrive?": what the large mail services do with a card of a kind and size, told before it is sent,
// each warning with the one thing to do about it. Nothing is refused here: the user decides.

// Most mail services refuse a message above this size, as it travels (pictures grown by a third in base64).
constexpr qint64 kMailSizeLimit = 25LL * 1024 * 1024;
// Large webmail shows only the start of an HTML part above this size.
constexpr qint64 kHtmlClipLimit = 102LL * 1024;

// "N KB" below one MB (whole KB, remainder dropped), else "N.N MB".
QString SizeForPeople(qint64 bytes);

// The line for a Giftlet of about this size: many services refuse .exe files whatever their size.
QString GiftletArrivalLine(qint64 giftletBytes);

// The line for an e-mail of `messageBytes` as sent, whose HTML part is `htmlBytes` long.
QString EmailArrivalLine(qint64 messageBytes, qint64 htmlBytes);
