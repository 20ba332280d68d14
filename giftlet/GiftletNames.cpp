/*
 * Turns the typed Giftlet file name and folder into the forms the build uses, and builds the texts
 * shown around them: the slash and rename warnings and the question after a build.
 */
#include "GiftletNames.h"

#include "WindowsSafeName.h"

QString GiftletFileName(const QString& typed) {
    const QString name = typed.isEmpty() ? QString("Greeting.exe") : typed;
    // Only the last four characters are compared, upper-cased, so "card.ExE" stays as typed while
    // "card" becomes "card.exe".
    return name.right(4).toUpper() == ".EXE" ? name : name + ".exe";
}

QString SafeGiftletFileName(const QString& typed) {
    return WindowsSafeName(GiftletFileName(typed));
}

QString GiftletNameWithSlashMessage() {
    return "A giftlet file name cannot hold \"/\". Type the name alone, and choose the folder with Browse.";
}

QString GiftletNameChangedMessage(const QString& typed, const QString& safe) {
    return "Windows cannot hold the file name \"" + typed + "\". The giftlet file will be named \"" + safe +
           "\".";
}

QString GiftletFolderPath(const QString& typed) {
    // Only one slash goes: "a/b//" becomes "a/b/".
    return typed.endsWith('/') ? typed.chopped(1) : typed;
}

QString GiftletCreatedQuestion(const QString& target, qint64 size) {
    // The division truncates: 2047 bytes show as 1 KB, and anything under 1024 bytes shows as 0
    // KB.
    return "Giftlet file created:\n" + target + "\nSize of file is: " + QString::number(size / 1024) +
           " KB.\nDo you want to test this package?";
}
