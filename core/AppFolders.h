#pragma once

#include <QString>

// Where the program reads what ships with it and where it keeps what it writes (`card`, `saved`, `icons`, the
// page template, the picture editor's working files, the lock). Run from the build tree, both are the folder
// of the executable. Installed as P/bin/kvpls, what ships lies in P/share/pageloft-studio, which an ordinary
// user cannot write, so the rest goes to the user's data folder (XDG, e.g. ~/.local/share/PageloftStudio).
struct AppFolders {
    enum class Layout { BuildTree, Installed };

    Layout layout = Layout::BuildTree;
    QString ShareFolder; // read only: samples, the help page and its pictures, the licence texts
    QString DataFolder;  // written: everything the program makes

    // Decides the folders for an executable in programFolder; dataHome is the user's XDG data folder.
    static AppFolders ForProgramIn(const QString& programFolder, const QString& dataHome);
    // The same for this process, from its own executable and the environment.
    static AppFolders ForThisProgram();

    // How messages name DataFolder.
    QString DataFolderName() const;
};
