#pragma once

#include "Dictionaries.h"

#include <QLocale>
#include <QString>

// The language a card is checked in, kept in the card's own file (see CardFile) for all its pages: a
// dictionary code, or "" for "No checking". A card that names none is checked in the desktop's language
// where a dictionary serves it.
QString ReadCardLanguage(const QString& projectFolder, const QLocale& desktop = QLocale::system(),
                         const QString& dictionaryFolder = kDictionaryFolder);
// False when the card's file could not be written.
bool WriteCardLanguage(const QString& projectFolder, const QString& code);
