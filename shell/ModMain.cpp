/*
 * Starts the program in a fixed order. It takes the single-instance lock in the program folder and
 * ends at once if another instance holds it. If the folder cannot be written, it reports that and
 * ends. Otherwise it makes the main window, reads the settings into `state` and hands them to the
 * settings window. It then shows the window and runs the event loop.
 */
#include "ModMain.h"

#include "FSets.h"
#include "FWeb.h"
#include "ModSettings.h"
#include "QtDialogs.h"
#include "SingleInstance.h"

#include <QApplication>
#include <QDebug>

namespace {

// The same text goes to the error output and to the message box, so it is built in one place from
// the data folder's name and path.
QString FolderNotWritableText(const AppFolders& folders) {
    return "Pageloft Studio cannot write to its " + folders.DataFolderName() + " " + folders.DataFolder +
           ". It needs to keep your work there. Make the folder writable, then start Pageloft Studio again.";
}

} // namespace

int StartProgram() {
    const AppFolders folders = AppFolders::ForThisProgram();
    AppState state(folders);
    SettingsStore store;
    QtDialogs dialogs(store, state);
    SingleInstance instance(state.ProgramFolder);
    switch (instance.Acquire()) {
    case InstanceResult::Acquired:
        break;
    case InstanceResult::AnotherRuns:
        return 0;
    case InstanceResult::FolderNotWritable:
        // Nothing the user makes could be kept there. Said on the error output too, for a start without a
        // desktop to show the message on.
        qCritical().noquote() << FolderNotWritableText(folders);
        dialogs.MessageBox(FolderNotWritableText(folders), MessageButtons::Ok, MessageIcon::Critical,
                           kProgramTitle);
        return 1;
    }

    // This is set before the main window is made from `state`, so the mode is already in place
    // while the window is built.
    state.Compat4Mode = LoadCompat4(store);

    FWeb mainWindow(state, dialogs, store);
    // Queued: quit runs from the event loop after the handler that emitted `quitConfirmed` has
    // returned.
    QObject::connect(&mainWindow, &FWeb::quitConfirmed, qApp, &QApplication::quit, Qt::QueuedConnection);

    LoadSettings(store, state);
    LoadFolderAndIconSettings(store, state);
    LoadCustColors(store, state);
    mainWindow.SettingsWindow().TakeOverSettings();

    mainWindow.ShowAtStart(state.MainWindow);
    // Set after the window is shown and before `OpenAtStart`. While it is false,
    // `ProjectWorkspace::SwitchPage` does nothing and every page load applies the defaults.
    state.StartupDone = true;
    mainWindow.OpenAtStart();
    // Runs until quit is called; its return value is the exit code.
    return QApplication::exec();
}
