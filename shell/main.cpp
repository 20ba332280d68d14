/*
 * Prepares the browser sandbox and the page view's process before QApplication exists, then sets
 * the application's name, desktop file name and window icon. When the sandbox cannot start, it
 * reports this on the error output and in a dialog and exits with 1; otherwise StartProgram runs
 * the program and gives its exit code.
 */
#include "BrowserSandbox.h"
#include "ModMain.h"
#include "PageView.h"
#include "QtDialogs.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>

int main(int argc, char** argv) {
    const BrowserSandbox sandbox = PrepareBrowserSandbox();
    PageView::PrepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Pageloft Studio");
    QGuiApplication::setDesktopFileName("org.pageloft.studio");
    QIcon icon;
    // The icon holds a 48 and a 256 pixel picture, and Qt picks the size each place needs.
    for (const char* size : {"48", "256"})
        icon.addFile(QString(":/desktop/icon/%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    if (sandbox == BrowserSandbox::CannotStart) {
        // Said on the error output too, for a start from a terminal or without a desktop.
        qCritical().noquote() << SandboxCannotStartText();
        QtDialogs().MessageBox(SandboxCannotStartText(), MessageButtons::Ok, MessageIcon::Critical,
                               kProgramTitle);
        return 1;
    }
    return StartProgram();
}
