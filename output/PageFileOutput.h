#pragma once

#include "AppState.h"
#include "Dialogs.h"
#include "PageFileName.h"
#include "PageSurface.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;
struct CardPage;

// A page's text with the references to files of the card written as the page model writes them, and the
// pictures it names.
struct RepairedPage {
    QByteArray html;      // the page as saved
    QStringList pictures; // the card's files its pictures name, in page order, once per reference
};

// The page as it is saved in the card: a reference to a file of the card is written in its one form (see
// pls::page::cardFileReference); every other reference stays exactly as the page holds it, web addresses
// included. Outputs read pages through ReadCardPage (CardReferences.h) instead, which checks the files.
RepairedPage FixPictureRefs(const QByteArray& html);
// The same for the text of a page file; a missing or unreadable file gives an empty page and no pictures.
RepairedPage FixPictureRefs(const QString& pageFile);

// Writes a page file: the page's UTF-8 bytes, with a HEAD that declares UTF-8 (an older declaration of
// another encoding made to say utf-8), so that every browser reads it as typed. False when it could not be
// written; an empty page is never written.
bool WritePageFile(const QString& path, const QByteArray& html);

enum class FixReferences { No, Yes };
enum class SavePageResult { Written, NothingToWrite, WriteFailed };
enum class ExportResult { Cancelled, Written, WriteFailed };

// Writes the surface's page into the current project folder, and exports it elsewhere as an HTML file.
class PageFileOutput {
public:
    PageFileOutput(const AppState& state, const PageSurface& surface, Dialogs& dialogs);

    // An empty page or a page number below 1 is never written, so a failed load cannot wipe a page file. A
    // failed write is reported to the user; the page file keeps its old content.
    SavePageResult SavePage(int pageNumber, FixReferences fix);

    // Says first what the page cannot carry out of the card (see ReadCardPage) and asks whether to go on,
    // then asks for a file and writes the page there. A page with pictures goes with copies of them into a
    // new folder beside the chosen file ("<base> Files<N>"), under the chosen file name. A failed write is
    // reported to the user, and a file that was to be replaced is then kept.
    ExportResult SavePageAsHtmlFile(QWidget* owner);

private:
    ExportResult ExportWithPictures(const QString& chosenPath, const CardPage& page);
    ExportResult Reported(ExportResult result, const QString& target);

    const AppState& state_;
    const PageSurface& surface_;
    Dialogs& dialogs_;
};
