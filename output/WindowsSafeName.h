#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// File names that every recipient's Windows can create. Linux takes names that Windows refuses, and one name
// the package stub cannot create keeps the whole Giftlet from opening.

// The longest name, in UTF-8 bytes, that a file of a Giftlet has. The recipient's Windows holds a path of 259
// characters at most, and the stub's folder below the temporary folder takes part of it.
constexpr qsizetype kMaxWindowsNameBytes = 120;

// `name` with each character Windows forbids (below 32, and <>:"/\|?*) made "_", trailing dots and blanks
// dropped, the part before the extension cut (at whole characters) so that the name takes at most
// kMaxWindowsNameBytes, and "_" appended to the stem of a reserved device name (CON, PRN, AUX, NUL, COM1-9,
// LPT1-9, in any case). A name left empty becomes "_".
QString WindowsSafeName(const QString& name);

// The new name of every file of one folder whose name must change: not Windows-safe, or equal to an earlier
// name apart from case (Windows folders ignore case). Names that clash after the change get a number before
// the extension. Names that may stay are never taken by another file.
QHash<QString, QString> WindowsSafeRenames(const QStringList& names);
