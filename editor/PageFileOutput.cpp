/*
 * Writes the editor's page to disk, either as a numbered page of the project or exported to a file
 * the user picks. FixPictureRefs splits the HTML at each "<". In each IMG or BODY tag it cuts the
 * first SRC= or BACKGROUND= value down to a bare file name in double quotes, and it collects those
 * names. An export always repairs the HTML. When the page references pictures, the export writes
 * into a new numbered folder beside the chosen file and copies the pictures there.
 */
#include "PageFileOutput.h"

#include "Charset.h"
#include "Document.h"
#include "ModFileOps.h"

#include <QFileInfo>
#include <optional>

namespace {

QByteArray KeyOf(const QByteArray& tag) {
    // Only the first three letters count. "img src=a.gif" gives "SRC=", "body background=b.jpg"
    // gives "BACKGROUND=", and anything else gives none.
    const QByteArray head = tag.left(3).toUpper();
    if (head == "IMG")
        return "SRC=";
    if (head == "BOD")
        return "BACKGROUND=";
    return {};
}

// The position of the nearer of the first blank and the first ">" from `from` on; none when neither follows.
// A value in double quotes ends after its closing quote, so a blank inside a file name does not cut it.
std::optional<qsizetype> ValueEnd(const QByteArray& tag, qsizetype from) {
    const qsizetype closingQuote = from < tag.size() && tag[from] == '"' ? tag.indexOf('"', from + 1) : -1;
    // Example: starting at the quote in SRC="my pic.gif" WIDTH=5>, the value ends just past the
    // second quote, so the blank stays in the name. Without a later '>', the quote is ignored and
    // the blank rule applies.
    if (closingQuote > 0 && tag.indexOf('>', closingQuote) >= 0)
        return closingQuote + 1;
    const qsizetype blank = tag.indexOf(' ', from);
    const qsizetype close = tag.indexOf('>', from);
    if (blank < 0 && close < 0)
        return std::nullopt;
    // When only one of the two is found, max picks it, since the other is -1.
    if (blank < 0 || close < 0)
        return std::max(blank, close);
    return std::min(blank, close);
}

// Rewrites the first picture reference of one tag (the text after a "<") and gives the bare name it now
// holds.
std::optional<QByteArray> RepairTag(QByteArray& tag) {
    // No IMG or BODY tag together with its key fits in five characters.
    if (tag.size() <= 5)
        return std::nullopt;
    const QByteArray key = KeyOf(tag);
    if (key.isEmpty())
        return std::nullopt;
    // The key is found case-blind by searching an upper-case copy; positions match the original
    // because only letters change.
    const qsizetype keyAt = tag.toUpper().indexOf(key);
    if (keyAt < 0)
        return std::nullopt;
    const qsizetype start = keyAt + key.size();
    const std::optional<qsizetype> end = ValueEnd(tag, start);
    if (!end)
        return std::nullopt;
    QByteArray value = tag.mid(start, *end - start).replace("\"", "");
    // Example: "pics/cat.gif" becomes "cat.gif". With no '/', lastIndexOf gives -1 and the whole
    // value stays.
    value = value.mid(value.lastIndexOf('/') + 1);
    // The value goes back in double quotes, so SRC=pics/cat.gif> turns into SRC="cat.gif">.
    tag = tag.left(start) + '"' + value + '"' + tag.mid(*end);
    return value;
}

} // namespace

RepairedPage FixPictureRefs(const QByteArray& html) {
    RepairedPage page;
    // Text between tags rides along at the end of each part and is rejoined unchanged.
    QByteArrayList parts = html.split('<');
    for (QByteArray& part : parts) {
        const std::optional<QByteArray> name = RepairTag(part);
        // An empty value such as SRC="" is rewritten but not listed. A name used by several tags
        // is listed once for each tag.
        if (name && !name->isEmpty())
            page.pictures << QString::fromUtf8(*name);
    }
    page.html = parts.join('<');
    return page;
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
    // The HTML goes through the page parser and back, with a UTF-8 declaration added. The file
    // therefore holds the serializer's form, not the bytes given.
    const auto page =
        pls::page::Document::parse(std::string_view(html.constData(), std::size_t(html.size())));
    pls::page::declareUtf8(*page);
    return WriteTextFile(path, QByteArray::fromStdString(page->serialize()));
}

QString PageFileName(int pageNumber) {
    return pageNumber == 1 ? QStringLiteral("wgcard.html") : QStringLiteral("Page%1.html").arg(pageNumber);
}

PageFileOutput::PageFileOutput(const AppState& state, const PageSurface& surface, Dialogs& dialogs)
    : state_(state), surface_(surface), dialogs_(dialogs) {}

SavePageResult PageFileOutput::SavePage(int pageNumber, FixReferences fix) {
    QByteArray html = surface_.Source();
    if (html.isEmpty() || pageNumber < 1)
        return SavePageResult::NothingToWrite;
    // Only the rewritten HTML is kept here; the picture names are not used.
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
    const QString chosen =
        dialogs_.SaveFileDialog(owner, "Save Text to File", "HTML Files(*.html)", "*.html", "html");
    if (chosen.isEmpty())
        return ExportResult::Cancelled;
    if (FileExists(chosen) && dialogs_.MessageBox("File exists. Replace it?", MessageButtons::OkCancel,
                                                  MessageIcon::None) != MessageAnswer::Ok)
        return ExportResult::Cancelled;
    const RepairedPage page = FixPictureRefs(surface_.Source());
    if (!page.pictures.isEmpty())
        return ExportWithPictures(chosen, page);
    return Reported(WritePageFile(chosen, page.html) ? ExportResult::Written : ExportResult::WriteFailed,
                    chosen);
}

ExportResult PageFileOutput::ExportWithPictures(const QString& chosenPath, const RepairedPage& page) {
    const QFileInfo chosen(chosenPath);
    const QString name = chosen.fileName();
    const qsizetype dot = name.lastIndexOf('.');
    // Example: "/home/u/site.html" gives "/home/u/site Files". That is tried as "site Files1",
    // then "site Files2", and so on until no file or folder has the name.
    const QString stem = chosen.path() + '/' + (dot < 0 ? name : name.left(dot)) + " Files";
    int number = 1;
    // A file of the folder's name would block the folder as well.
    while (QFileInfo::exists(stem + QString::number(number)))
        ++number;
    const QString folder = stem + QString::number(number);
    EnsureFolder(folder);
    // On failure, the chosen file is left as it was and no pictures are copied.
    if (!WritePageFile(folder + '/' + name, page.html))
        return Reported(ExportResult::WriteFailed, folder + '/' + name);
    // Pictures missing from the project folder are skipped.
    for (const QString& picture : page.pictures)
        if (FileExists(state_.ProjectFolder + '/' + picture))
            CopyFileOver(state_.ProjectFolder + '/' + picture, folder + '/' + picture);
    // The user agreed to replace the chosen file; the page now lives in the folder.
    KillFile(chosenPath);
    return ExportResult::Written;
}

ExportResult PageFileOutput::Reported(ExportResult result, const QString& target) {
    if (result == ExportResult::WriteFailed)
        dialogs_.MessageBox("The page could not be written to " + target + ".", MessageButtons::Ok,
                            MessageIcon::Warning);
    return result;
}
