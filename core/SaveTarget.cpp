#include "SaveTarget.h"

#include "ModFileOps.h"

QString ChooseSaveTarget(Dialogs& dialogs, QWidget* owner, const QString& title, const QString& filterName,
                         const QString& filterPattern, const QString& defaultExtension) {
    const QString target = dialogs.SaveFileDialog(owner, title, filterName, filterPattern, defaultExtension);
    if (target.isEmpty())
        return {};
    if (FileExists(target) && dialogs.MessageBox("File exists. Replace it?", MessageButtons::OkCancel,
                                                 MessageIcon::Question) != MessageAnswer::Ok)
        return {};
    return target;
}
