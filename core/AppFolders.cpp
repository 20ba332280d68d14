#include "AppFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

AppFolders AppFolders::ForProgramIn(const QString& programFolder, const QString& dataHome) {
    // An installed executable is the only one that has the shipped files in a share folder beside its bin
    // folder; the build tree lays them out next to the executable.
    const QDir program(programFolder);
    const QString share = QDir::cleanPath(program.filePath("../share/pageloft-studio"));
    if (program.dirName() == "bin" && QFileInfo(share).isDir())
        return {Layout::Installed, share, QDir::cleanPath(dataHome + "/PageloftStudio")};
    return {Layout::BuildTree, programFolder, programFolder};
}

AppFolders AppFolders::ForThisProgram() {
    return ForProgramIn(QCoreApplication::applicationDirPath(),
                        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString AppFolders::DataFolderName() const {
    return layout == Layout::Installed ? "data folder" : "program folder";
}
