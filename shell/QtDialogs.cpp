/*
 * Turns the program's dialog requests into Qt's message box, input dialog, file dialogs and colour
 * dialog, converting button and icon enums and colour numbers in both directions. Every file
 * dialog goes through SetUpFileDialog, which makes it Qt's own dialog and gives it filters in Qt's
 * form. Open dialogs start in the caller's folder or in a folder kept by the FileDialogPlaces
 * member. Save dialogs loop in AskWhereToSave until the user cancels or picks a place outside the
 * working folders; each refusal is explained in a warning. A dialog's parent is the given owner
 * or, failing that, the active window.
 */
#include "QtDialogs.h"

#include "ModFileOps.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace {

// The return after the switch covers a value outside the enum, which gets a plain Ok box.
QMessageBox::StandardButtons ToQt(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return QMessageBox::Ok;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon ToQt(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Ok, Yes and No map across; every other button, Cancel included, comes back as Cancel.
MessageAnswer FromQt(int button) {
    switch (button) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Cancel;
    }
}

// A colour number is 0x00BBGGRR.
QColor ToQColor(qint32 color) {
    // For example, 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// The inverse of ToQColor; alpha is dropped. Red 0x99, green 0x66 and blue 0x33 give 0x00336699.
// The result is never above 0x00FFFFFF, so it is never negative.
qint32 FromQColor(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

// Endings of the files that the picture-taking dialogs offer.
const QStringList kPictureEndings = {"bmp", "gif", "ico", "jpeg", "jpg", "png"};

// Checks each ';'-separated pattern's suffix, lower-cased. "*.JPG;*.txt" is true through "jpg";
// "*" (empty suffix) and "*.*" (suffix "*") are false.
bool OffersPictures(const QString& filterPattern) {
    const QStringList patterns = filterPattern.split(';', Qt::SkipEmptyParts);
    return std::any_of(patterns.begin(), patterns.end(), [](const QString& pattern) {
        return kPictureEndings.contains(QFileInfo(pattern.trimmed()).suffix().toLower());
    });
}

// For "/x/work/a.html" the text starts "a.html cannot be saved in /x/work".
QString WorkingFolderRefusedText(const QString& path) {
    const QFileInfo chosen(path);
    return chosen.fileName() + " cannot be saved in " + chosen.absolutePath() +
           ": Pageloft Studio keeps its working files there and replaces them as you work, so the file would "
           "be lost. Please choose another folder, such as your Documents folder.";
}

QWidget* ActiveOwner(QWidget* owner) {
    // This is null when none of the program's windows is active, and the dialog then has no
    // parent.
    return owner ? owner : QApplication::activeWindow();
}

} // namespace

QtDialogs::QtDialogs(SettingsStore& store, const AppState& state) : places_(store, state) {}

MessageAnswer QtDialogs::MessageBox(const QString& text, MessageButtons buttons, MessageIcon icon,
                                    const QString& title) {
    // exec returns the standard button that was clicked, which FromQt maps back.
    QMessageBox box(ToQt(icon), title, text, ToQt(buttons), ActiveOwner(nullptr));
    return FromQt(box.exec());
}

QString QtDialogs::InputBox(const QString& prompt, const QString& title, const QString& preset) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(ActiveOwner(nullptr), title, prompt, QLineEdit::Normal, preset, &ok);
    // Cancelling gives an empty string, just as accepting an empty box does, so callers cannot
    // tell the two apart.
    return ok ? text : QString();
}

QString QtDialogs::OpenFileDialog(QWidget* owner, const QString& title, const QString& filterName,
                                  const QString& filterPattern, const QString& startFolder) {
    QFileDialog dialog(ActiveOwner(owner), title);
    SetUpFileDialog(dialog, {QtNameFilter(filterName, filterPattern)});
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A call's own folder is kept. Otherwise a picture is looked for where the last one came from, anything
    // else (a page) where the user saves.
    const bool ownFolder = FolderExists(startFolder);
    // This is only tested when there is no own folder, so a dialog opened in the caller's folder
    // never changes the remembered picture folder.
    const bool picture = !ownFolder && OffersPictures(filterPattern);
    if (ownFolder)
        dialog.setDirectory(startFolder);
    else
        dialog.setDirectory(picture ? places_.PictureStart() : places_.SaveStart());
    // Cancelling returns an empty string, and nothing is remembered.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty string when nothing is selected.
    const QString path = dialog.selectedFiles().value(0);
    if (picture)
        places_.RememberPicture(path);
    return path;
}

QString QtDialogs::SaveFileDialog(QWidget* owner, const QString& title, const QString& filterName,
                                  const QString& filterPattern, const QString& defaultExtension) {
    QFileDialog dialog(ActiveOwner(owner), title);
    SetUpFileDialog(dialog, {QtNameFilter(filterName, filterPattern)});
    dialog.setDefaultSuffix(defaultExtension);
    return AskWhereToSave(dialog);
}

QString QtDialogs::SaveEmailDialog(QWidget* owner, const QString& title) {
    QFileDialog dialog(ActiveOwner(owner), title);
    SetUpFileDialog(dialog,
                    {QtNameFilter("Email files(*.eml)", "*.eml"), QtNameFilter("Text files(*.txt)", "*.txt"),
                     QtNameFilter("All files(*.*)", "*")});
    dialog.setDefaultSuffix("eml");
    return AskWhereToSave(dialog);
}

qint32 QtDialogs::ChooseColorDialog(QWidget* owner, qint32 startColor, std::array<qint32, 16>& customColors) {
    // The custom colours are static to QColorDialog, so they are set before the dialog is built
    // and shared by every colour dialog.
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, ToQColor(customColors[i]));
    QColorDialog dialog(ToQColor(startColor), ActiveOwner(owner));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // The add button reads "Save This Color", and the dialog opens centred on the screen.
    QTimer::singleShot(0, &dialog, [&dialog] {
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (button->text().contains("Custom Colors", Qt::CaseInsensitive))
                button->setText("Save This Color");
        }
        if (const QScreen* screen = dialog.screen())
            dialog.move(screen->geometry().center() - dialog.rect().center());
    });
    // The custom colours are copied back even after Cancel, so colours the user saved are kept
    // either way.
    const bool chosen = dialog.exec() == QDialog::Accepted;
    for (int i = 0; i < 16; ++i)
        customColors[i] = FromQColor(QColorDialog::customColor(i));
    // Cancelling returns -1, which FromQColor never produces.
    return chosen ? FromQColor(dialog.selectedColor()) : -1;
}

QString QtDialogs::BrowseForFolder(const QString& title, QWidget* owner) {
    // Cancelling gives an empty string.
    return QFileDialog::getExistingDirectory(ActiveOwner(owner), title);
}

QString QtDialogs::QtNameFilter(const QString& filterName, const QString& filterPattern) {
    // The program's filter names carry their patterns in its own form; Qt takes them from the last
    // parentheses, separated by blanks.
    QStringList patterns;
    for (const QString& pattern : filterPattern.split(';', Qt::SkipEmptyParts))
        patterns << pattern.trimmed();
    // Only the text before the first '(' is kept. "Pictures(old)" with " *.png; *.jpg" gives
    // "Pictures (*.png *.jpg)"; a name without '(' is kept whole.
    return filterName.section('(', 0, 0).trimmed() + " (" + patterns.join(' ') + ")";
}

void QtDialogs::SetUpFileDialog(QFileDialog& dialog, const QStringList& nameFilters) {
    // Qt's own dialog matches the patterns without regard to case (its filter has no QDir::CaseSensitive),
    // so a camera's IMG_0042.JPG is offered with the ".jpg" pictures; the desktop's dialog may not.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(nameFilters);
}

QString QtDialogs::AskWhereToSave(QFileDialog& dialog) {
    // Every save dialog starts in the remembered save folder.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The callers ask about an existing file themselves.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDirectory(places_.SaveStart());
    // Each pass either returns an accepted path outside the working folders or warns and asks
    // again; only Cancel leaves the loop with an empty string.
    while (dialog.exec() == QDialog::Accepted) {
        const QString path = dialog.selectedFiles().value(0);
        if (!places_.InWorkingFolder(path)) {
            // Only accepted places are remembered, so a refused working folder never becomes the
            // next start.
            places_.RememberSave(path);
            return path;
        }
        MessageBox(WorkingFolderRefusedText(path), MessageButtons::Ok, MessageIcon::Warning, kProgramTitle);
        // The dialog goes back to the save folder with the refused file name preselected, so the
        // user only has to pick another folder.
        dialog.setDirectory(places_.SaveStart());
        dialog.selectFile(QFileInfo(path).fileName());
    }
    return {};
}
