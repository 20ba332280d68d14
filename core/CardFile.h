#pragma once

#include <QLocale>
#include <QString>

// What a card keeps of its own beside its pages: a small text file in its project folder, copied with the
// project and never packed into what the card sends.
inline const QString kCardFileName = QStringLiteral("pageloft-card.ini");

// A value the card keeps under a key ("LinkText"); empty when it keeps none.
QString ReadCardValue(const QString& projectFolder, const QString& key);
// Keeps the value under the key, the card's other values as they were; an empty value drops the key, and the
// file goes when nothing is left in it. False when it could not be written.
bool WriteCardValue(const QString& projectFolder, const QString& key, const QString& value);

// The card's own text of its links to the next page; empty when the card has none of its own.
QString ReadCardLinkText(const QString& projectFolder);
// Keeps the card's own link text; an empty text gives the card none of its own. False when it could not be
// written.
bool WriteCardLinkText(const QString& projectFolder, const QString& text);

// The words for "Next page" in the language of `locale`; English where the table has none.
QString NextPageWords(const QLocale& locale);
