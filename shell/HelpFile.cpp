/*
 * Checks that pls2.html is in the share folder before handing its file URL to `open`, showing one
 * numbered message when the file is missing and another when `open` reports failure.
 */
#include "HelpFile.h"

#include "Dialogs.h"
#include "ModFileOps.h"
#include "NumberedTexts.h"

void OpenHelpFile(const QString& shareFolder, Dialogs& dialogs, const OpenHelpPage& open) {
    const QString path = shareFolder + "/pls2.html";
    if (!FileExists(path)) {
        dialogs.MessageBox(QString::fromUtf8(NumberedText(145)), MessageButtons::Ok,
                           MessageIcon::Information);
        return;
    }
    if (!open(QUrl::fromLocalFile(path)))
        dialogs.MessageBox(QString::fromUtf8(NumberedText(146)), MessageButtons::Ok,
                           MessageIcon::Information);
}
