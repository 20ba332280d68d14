#pragma once

#include "Dialogs.h"

#include <QString>

class QWidget;

// Asks for the file to save into, then "File exists. Replace it?" when that file is there already. The
// chosen path, or "" when the user cancelled either question.
QString ChooseSaveTarget(Dialogs& dialogs, QWidget* owner, const QString& title, const QString& filterName,
                         const QString& filterPattern, const QString& defaultExtension);
