#pragma once

#include "Dictionaries.h"

#include <QLocale>
#include <QString>
#include <QStringList>

// What a card keeps of its spelling in its own file (see CardFile), for all its pages.

// The language a card is checked in: a dictionary code, or "" for "No checking". A card that names none is
// checked in the desktop's language where a dictionary serves it.
QString ReadCardLanguage(const QString& projectFolder, const QLocale& desktop = QLocale::system(),
                         const QString& dictionaryFolder = kDictionaryFolder);
// False when the card's file could not be written.
bool WriteCardLanguage(const QString& projectFolder, const QString& code);

// The words "Ignore" took as correct on this card.
QStringList ReadCardIgnoredWords(const QString& projectFolder);
bool WriteCardIgnoredWords(const QString& projectFolder, const QStringList& words);
