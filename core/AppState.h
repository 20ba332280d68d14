#pragma once

#include "AppFolders.h"

#include <QSize>
#include <QString>
#include <array>
#include <optional>

// What the settings ask of the main window; it takes these over when it is made.
struct MainWindowSettings {
    std::optional<int> sizeIndex;    // entry of the font size box
    qint32 textColor = 0;            // the text-colour swatch
    std::optional<int> faceIndex;    // entry of the face boxes (main window and page properties)
    std::optional<QSize> normalSize; // normal window of this size in pixels; none keeps it maximized
};

// What the settings ask of the settings window.
struct IconChoice {
    int option = 0;         // 0 to 9 the built-in icons, 10 the custom icon
    QString customIconFile; // full path of the custom icon, when option is 10
};

// The one process-wide record of the program's state, made at start-up and alive until the end.
struct AppState {
    explicit AppState(const AppFolders& folders)
        : ProgramFolder(folders.DataFolder), ShareFolder(folders.ShareFolder),
          ProjectFolder(ProgramFolder + "/card"), WorkFolder(ProjectFolder),
          IconsFolder(ProgramFolder + "/icons"), SavedFolder(ProgramFolder + "/saved"),
          RecoveryFolder(ProgramFolder + "/recovery"), BlankPageFile(ProgramFolder + "/blank.html"),
          CurrentPageFile(WorkFolder + "/wgcard.html") {}
    // A program folder of the build tree, holding both what ships and what the program writes.
    explicit AppState(const QString& programFolder)
        : AppState(AppFolders{AppFolders::Layout::BuildTree, programFolder, programFolder}) {}

    QString ProgramFolder; // where the program keeps what it writes (AppFolders::DataFolder)
    QString ShareFolder;   // what ships with the program, read only
    QString ProjectFolder;
    QString WorkFolder;
    QString IconsFolder;    // the custom Giftlet icons
    QString SavedFolder;    // the saved projects, a folder each
    QString RecoveryFolder; // copies of pages being edited, kept against a crash
    QString BlankPageFile;  // the page a new page starts from
    QString DesktopPath;
    QString GiftletFolder;
    QString LinkText;     // the settings' text of links to the next page
    QString CardLinkText; // the card's own text of them; empty when it has none
    // The text of the card's links to the next page.
    QString NextPageLinkText() const { return CardLinkText.isEmpty() ? LinkText : CardLinkText; }
    QString CurIcon;
    QString ProjectName = "Project1";
    qint16 CurrentPageNumber = 1;
    QString CurrentPageFile;
    bool StartupDone = false;
    bool Compat4Mode = false;
    const QString QuoteChar = "\"";
    const QString NulChar = QString(QChar(0));
    const QString ClearAllBreak = "<BR CLEAR=" + QuoteChar + "all" + QuoteChar + ">";
    bool WorkWindowUp = false;
    std::array<qint32, 16> CustColors{};

    MainWindowSettings MainWindow;
    IconChoice Icon;
};
