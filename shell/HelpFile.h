#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class Dialogs;

// Opens a file with the desktop's default handler; false when that failed.
using OpenWithDesktop = std::function<bool(const QUrl&)>;

// Opens the help page pls2.html, which ships with the program, in the user's browser, or says why it cannot.
void OpenHelpFile(const QString& shareFolder, Dialogs& dialogs, const OpenWithDesktop& open);
