#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// File names that every recipient's Windows can create. Linux takes names that Windows refuses, and one name
// the package stub cannot create keeps the whole Giftlet from opening.

// `name` with each character Windows forbids (below 32, and <>:"/\|?*) made "_", trailing dots and blanks
// dropped, and "_" appended to the stem of a reserved device name (CON, PRN, AUX, NUL, COM1-9, LPT1-9, in
// any case). A name left empty becomes "_".
QString WindowsSafeName(const QString& name);

// The new name of every file of one folder whose name must change: not Windows-safe, or equal to an earlier
// name apart from case (Windows folders ignore case). Names that clash after the change get a number before
// the extension. Names that may stay are never taken by another file.
QHash<QString, QString> WindowsSafeRenames(const QStringList& names);
