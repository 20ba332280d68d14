#pragma once

#include "Dialogs.h"

#include <QString>

class QWidget;

// The one way every output asks before it writes over a file: "File exists. Replace it?" when the target is
// there already. Each gives the target path, or "" when there is none or the user cancelled.

// A target the window has chosen already (typed into the window, or from a dialog of its own).
QString ConfirmSaveTarget(Dialogs& dialogs, const QString& chosen);

// Asks for the file to save into first.
QString ChooseSaveTarget(Dialogs& dialogs, QWidget* owner, const QString& title, const QString& filterName,
                         const QString& filterPattern, const QString& defaultExtension);
