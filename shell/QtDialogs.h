#pragma once

#include "Dialogs.h"
#include "FileDialogPlaces.h"

#include <QStringList>

class QFileDialog;

// The program's questions as Qt's standard dialogs.
class QtDialogs : public Dialogs {
public:
    // For the messages shown before the settings are read: the file dialogs remember no folders.
    QtDialogs() = default;
    // File dialogs that keep the folders last chosen in `store` and never save into the working folders of
    // `state`.
    QtDialogs(SettingsStore& store, const AppState& state);

    MessageAnswer MessageBox(const QString& text, MessageButtons buttons, MessageIcon icon,
                             const QString& title) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& preset) override;
    QString OpenFileDialog(QWidget* owner, const QString& title, const QString& filterName,
                           const QString& filterPattern, const QString& startFolder) override;
    QString SaveFileDialog(QWidget* owner, const QString& title, const QString& filterName,
                           const QString& filterPattern, const QString& defaultExtension) override;
    QString SaveEmailDialog(QWidget* owner, const QString& title) override;
    qint32 ChooseColorDialog(QWidget* owner, qint32 startColor,
                             std::array<qint32, 16>& customColors) override;
    QString BrowseForFolder(const QString& title, QWidget* owner) override;

    // Qt's form of one of the program's filters: "Web Graphics(*.gif;*.jpg)" with "*.gif;*.jpg" reads
    // "Web Graphics (*.gif *.jpg)".
    static QString QtNameFilter(const QString& filterName, const QString& filterPattern);
    // Makes `dialog` a file dialog as the program shows them, offering `nameFilters` (in Qt's form).
    static void SetUpFileDialog(QFileDialog& dialog, const QStringList& nameFilters);

private:
    // Asks until the user cancels or chooses a place outside the working folders.
    QString AskWhereToSave(QFileDialog& dialog);

    FileDialogPlaces places_;
};
