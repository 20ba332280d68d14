#pragma once

#include <QLocale>
#include <QString>

// What a card keeps of its own beside its pages: a small text file in its project folder, copied with the
// project and never packed into what the card sends.
inline const QString kCardFileName = QStringLiteral("pageloft-card.ini");

// The card's own text of its links to the next page; empty when the card has none of its own.
QString ReadCardLinkText(const QString& projectFolder);
// Keeps the card's own link text; an empty text gives the card none of its own. False when it could not be
// written.
bool WriteCardLinkText(const QString& projectFolder, const QString& text);

// The words for "Next page" in the language of `locale`; English where the table has none.
QString NextPageWords(const QLocale& locale);
