#pragma once

#include <QStandardPaths>
#include <QString>

struct AppState;
class SettingsStore;

// Where the file dialogs start, and where a save may not go. The folders the user last chose are kept in the
// settings ("LastPictureFolder", "LastSaveFolder"), so a dialog after a restart starts where the last one
// ended. The program's working folders (the card folder and the recovery folder) are its own: it replaces
// and clears what is in them, so a file saved there would be lost.
class FileDialogPlaces {
public:
    // Remembers nothing and knows no working folders: for the messages shown before the settings are read.
    FileDialogPlaces() = default;
    // Both are read at every question, so folders that change while the program runs are followed.
    FileDialogPlaces(SettingsStore& store, const AppState& state);

    // Where a dialog starts: the last picture (save) folder, else the user's Pictures (Documents) folder,
    // else the home folder; never a working folder.
    QString PictureStart() const;
    QString SaveStart() const;
    void RememberPicture(const QString& chosenPath);
    void RememberSave(const QString& chosenPath);
    // Whether `path` lies in one of the working folders or in a folder inside them.
    bool InWorkingFolder(const QString& path) const;

private:
    QString Start(const char* key, QStandardPaths::StandardLocation usersFolder) const;
    bool IsWorkingFolder(const QString& folder) const;
    QString Remembered(const char* key) const;
    void Remember(const char* key, const QString& chosenPath);

    SettingsStore* store_ = nullptr;
    const AppState* state_ = nullptr;
};
