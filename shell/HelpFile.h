#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class Dialogs;

// Shows a local page (the program's help window does); false when that failed.
using OpenHelpPage = std::function<bool(const QUrl&)>;

// Shows the help page pls2.html, which ships with the program, through `open`, or says why it cannot.
void OpenHelpFile(const QString& shareFolder, Dialogs& dialogs, const OpenHelpPage& open);
