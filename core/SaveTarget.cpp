/*
 * Asks before any output overwrites an existing file; an empty choice or a cancelled question
 * gives an empty path.
 */
#include "SaveTarget.h"

#include "ModFileOps.h"
#include "NumberedTexts.h"

QString ConfirmSaveTarget(Dialogs& dialogs, const QString& chosen) {
    if (chosen.isEmpty())
        return {};
    // Only an existing file asks; any answer other than Ok gives an empty path.
    if (FileExists(chosen) &&
        dialogs.MessageBox(QString::fromUtf8(NumberedText(105)), MessageButtons::OkCancel,
                           MessageIcon::Question) != MessageAnswer::Ok)
        return {};
    return chosen;
}

QString ChooseSaveTarget(Dialogs& dialogs, QWidget* owner, const QString& title, const QString& filterName,
                         const QString& filterPattern, const QString& defaultExtension) {
    return ConfirmSaveTarget(
        dialogs, dialogs.SaveFileDialog(owner, title, filterName, filterPattern, defaultExtension));
}
