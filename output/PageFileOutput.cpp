/*
 * Writes the editor's page to the card's page files and exports it as an HTML file. FixPictureRefs
 * rewrites each card-file reference into the page model's card-file form. WritePageFile declares
 * UTF-8 in the page and writes its serialized form. SavePageAsHtmlFile reads the page through
 * ReadCardPage, asks about what gets left out and asks for a target. It then writes the page
 * there, or, when the page shows card pictures, writes it with copies of them into a new folder
 * beside the target.
 */
#include "PageFileOutput.h"

#include "CardReferences.h"
#include "Charset.h"
#include "Document.h"
#include "Element.h"
#include "ModFileOps.h"
#include "PageReferences.h"
#include "SaveTarget.h"

#include <QFileInfo>
#include <optional>

RepairedPage FixPictureRefs(const QByteArray& html) {
    if (html.isEmpty())
        return {};
    const auto page =
        pls::page::Document::parse(std::string_view(html.constData(), std::size_t(html.size())));
    RepairedPage repaired;
    for (const pls::page::PageReference& reference : pls::page::pageReferences(*page)) {
        // Only card-file references are rewritten; web, data, outside and empty ones stay as the
        // page has them.
        if (reference.reference.kind != pls::page::ReferenceKind::CardFile)
            continue;
        page->setAttribute(*reference.element, reference.attribute,
                           pls::page::cardFileReference(reference.reference.name));
        // Every card-file reference is rewritten, but only those used as pictures are listed, once
        // for each reference.
        if (reference.use == pls::page::ReferenceUse::Picture)
            repaired.pictures << QString::fromStdString(reference.reference.name);
    }
    repaired.html = QByteArray::fromStdString(page->source());
    return repaired;
}

RepairedPage FixPictureRefs(const QString& pageFile) {
    const FileText file = ReadWholeFile(pageFile);
    if (file.missing)
        return {};
    return FixPictureRefs(file.text);
}

bool WritePageFile(const QString& path, const QByteArray& html) {
    if (html.isEmpty())
        return false;
    const auto page =
        pls::page::Document::parse(std::string_view(html.constData(), std::size_t(html.size())));
    pls::page::declareUtf8(*page);
    return WriteTextFile(path, QByteArray::fromStdString(page->serialize()));
}

PageFileOutput::PageFileOutput(const AppState& state, const PageSurface& surface, Dialogs& dialogs)
    : state_(state), surface_(surface), dialogs_(dialogs) {}

SavePageResult PageFileOutput::SavePage(int pageNumber, FixReferences fix) {
    QByteArray html = surface_.Source();
    // Page numbers start at 1; nothing is written for an empty editor or a lower number.
    if (html.isEmpty() || pageNumber < 1)
        return SavePageResult::NothingToWrite;
    if (fix == FixReferences::Yes)
        html = FixPictureRefs(html).html;
    // The writer replaces the file in one step, so the old page stays whole when the write fails.
    const QString file = state_.ProjectFolder + '/' + PageFileName(pageNumber);
    if (WritePageFile(file, html))
        return SavePageResult::Written;
    dialogs_.MessageBox("The page could not be written to " + file +
                            ". It stays in the editor; make room on the disk and save it again.",
                        MessageButtons::Ok, MessageIcon::Warning);
    return SavePageResult::WriteFailed;
}

ExportResult PageFileOutput::SavePageAsHtmlFile(QWidget* owner) {
    const CardPage page = ReadCardPage(surface_.Source(), state_.ProjectFolder, WebPictures::Kept);
    // Web pictures are kept in this export; the person is asked about everything else before any
    // file is chosen.
    if (!AgreesToLeaveOut(dialogs_, page.leftOut))
        return ExportResult::Cancelled;
    const QString chosen =
        ChooseSaveTarget(dialogs_, owner, "Save Text to File", "HTML Files(*.html)", "*.html", "html");
    if (chosen.isEmpty())
        return ExportResult::Cancelled;
    // Pictures make the export a folder; a page without any is written straight to the chosen
    // file.
    if (!page.pictures.isEmpty())
        return ExportWithPictures(chosen, page);
    return Reported(WritePageFile(chosen, page.html) ? ExportResult::Written : ExportResult::WriteFailed,
                    chosen);
}

ExportResult PageFileOutput::ExportWithPictures(const QString& chosenPath, const CardPage& page) {
    const QFileInfo chosen(chosenPath);
    const QString name = chosen.fileName();
    const qsizetype dot = name.lastIndexOf('.');
    // For the chosen /x/card.html the folder is "/x/card Files1", or "Files2" and so on when that
    // name is taken.
    const QString stem = chosen.path() + '/' + (dot < 0 ? name : name.left(dot)) + " Files";
    int number = 1;
    // A file of the folder's name would block the folder as well.
    while (QFileInfo::exists(stem + QString::number(number)))
        ++number;
    const QString folder = stem + QString::number(number);
    EnsureFolder(folder);
    // The page goes into the folder under the chosen file's name, and the pictures keep their card
    // names, which match the page's references because no rename was given.
    if (!WritePageFile(folder + '/' + name, page.html))
        return Reported(ExportResult::WriteFailed, folder + '/' + name);
    for (const QString& picture : page.pictures)
        CopyFileOver(state_.ProjectFolder + '/' + picture, folder + '/' + picture);
    // The user agreed to replace the chosen file; the page now lives in the folder.
    KillFile(chosenPath);
    return ExportResult::Written;
}

ExportResult PageFileOutput::Reported(ExportResult result, const QString& target) {
    // Only a failed write is reported; Written and Cancelled pass through without a message.
    if (result == ExportResult::WriteFailed)
        dialogs_.MessageBox("The page could not be written to " + target + ".", MessageButtons::Ok,
                            MessageIcon::Warning);
    return result;
}
