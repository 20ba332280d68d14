/*
 * Picks the folder each file dialog opens in and records the folder the user ended in, one
 * settings key per kind of dialog. Start tries the remembered folder, then the user's standard
 * folder, skipping any that does not exist or lies in a working folder, and falls back to the home
 * folder. Working-folder tests compare resolved paths, so a link or ".." leading into the card or
 * recovery folder is still caught. Made with the default constructor, nothing is read or written
 * and no folder counts as working.
 */
#include "FileDialogPlaces.h"

#include "AppState.h"
#include "ModFileOps.h"
#include "SettingsStore.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr const char* kLastPictureFolder = "LastPictureFolder";
constexpr const char* kLastSaveFolder = "LastSaveFolder";

// Links and "..": a folder is compared by where it really is.
QString RealFolder(const QString& folder) {
    const QFileInfo info(folder);
    // Qt gives an empty canonical path for a folder that does not exist, so such a folder falls
    // back to its cleaned absolute path and can still be compared.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool IsInside(const QString& folder, const QString& outer) {
    // The added '/' keeps a sibling with the same prefix out: "/tmp/work/a" is inside "/tmp/work",
    // "/tmp/work2" is not.
    return folder == outer || folder.startsWith(outer + '/');
}

} // namespace

FileDialogPlaces::FileDialogPlaces(SettingsStore& store, const AppState& state)
    : store_(&store), state_(&state) {}

QString FileDialogPlaces::PictureStart() const {
    return Start(kLastPictureFolder, QStandardPaths::PicturesLocation);
}

QString FileDialogPlaces::SaveStart() const {
    return Start(kLastSaveFolder, QStandardPaths::DocumentsLocation);
}

void FileDialogPlaces::RememberPicture(const QString& chosenPath) {
    Remember(kLastPictureFolder, chosenPath);
}

void FileDialogPlaces::RememberSave(const QString& chosenPath) {
    Remember(kLastSaveFolder, chosenPath);
}

bool FileDialogPlaces::InWorkingFolder(const QString& path) const {
    // The file's folder is tested, not the file itself, so a file not yet written can be checked
    // before saving.
    return IsWorkingFolder(QFileInfo(path).absolutePath());
}

bool FileDialogPlaces::IsWorkingFolder(const QString& folder) const {
    if (!state_)
        return false;
    const QString real = RealFolder(folder);
    return IsInside(real, RealFolder(state_->WorkFolder)) ||
           IsInside(real, RealFolder(state_->RecoveryFolder));
}

QString FileDialogPlaces::Start(const char* key, QStandardPaths::StandardLocation usersFolder) const {
    for (const QString& folder : {Remembered(key), QStandardPaths::writableLocation(usersFolder)}) {
        if (FolderExists(folder) && !IsWorkingFolder(folder))
            return folder;
    }
    return QDir::homePath();
}

QString FileDialogPlaces::Remembered(const char* key) const {
    return store_ ? store_->read(SettingsStore::kSettings, key, {}) : QString();
}

void FileDialogPlaces::Remember(const char* key, const QString& chosenPath) {
    // Only the folder is kept: choosing "/home/a/pic.png" stores "/home/a".
    if (store_)
        store_->write(SettingsStore::kSettings, key, QFileInfo(chosenPath).absolutePath());
}
