/*
 * Decides, for every attribute reference on a card page, whether an output keeps it, renames it or
 * drops it, and records what was dropped. ReadCardPage parses the page and passes each reference
 * from pls::page::pageReferences to a PageReader. The reader edits the parsed page in place and
 * fills a CardPage, and the page's source then becomes the output's HTML. File references are
 * judged by CheckCardFile, which resolves the name through PlaceOf to a canonical path inside the
 * folder and then sniffs the file's content. CheckCardPages and AgreesToLeaveOut gather and
 * present the same findings for a whole card.
 */
#include "CardReferences.h"

#include "Dialogs.h"
#include "Document.h"
#include "Element.h"
#include "ModFileOps.h"
#include "PageFileName.h"
#include "PageReferences.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <string_view>

namespace {

using pls::page::ReferenceKind;

// What a browser shows in an IMG, told by the file's own bytes, never by its name.
bool IsBrowserPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    static const QList<QByteArray> kShown = {"gif", "jpeg", "png", "bmp", "webp", "ico"};
    // imageFormat reads the start of the open file and names the format it finds there, or gives
    // an empty name, which is not in the list.
    return kShown.contains(QImageReader::imageFormat(&file));
}

QString FromStd(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString Translated(const char* text) {
    // Every text shown to the person goes through this one translation context.
    return QCoreApplication::translate("LeftOut", text);
}

// One reader serves one page, because its cache and findings belong to that page. Result hands the
// findings over by moving them, so it is called once, after every reference has been read.
class PageReader {
public:
    PageReader(const QString& folder, WebPictures web, const PictureRename& rename)
        : folder_(folder), web_(web), rename_(rename) {}

    void Read(pls::page::Document& page, const pls::page::PageReference& reference) {
        switch (reference.reference.kind) {
        case ReferenceKind::Empty:
        case ReferenceKind::Data:
            return;
        case ReferenceKind::Web:
            // With WebPictures::Kept the web address stays and nothing is counted.
            if (web_ == WebPictures::LeftOut) {
                ++read_.leftOut.web;
                page.removeAttribute(*reference.element, reference.attribute);
            }
            return;
        case ReferenceKind::Outside:
            // The reference is recorded as the page wrote it before the attribute is removed.
            read_.leftOut.outside << FromStd(reference.element->attributeOrEmpty(reference.attribute));
            page.removeAttribute(*reference.element, reference.attribute);
            return;
        case ReferenceKind::CardFile:
            ReadCardFile(page, reference);
            return;
        }
    }

    CardPage Result(QByteArray html) {
        read_.html = std::move(html);
        return std::move(read_);
    }

private:
    void ReadCardFile(pls::page::Document& page, const pls::page::PageReference& reference) {
        const QString name = FromStd(reference.reference.name);
        // Writes the reference anew in the card-file form under the given name.
        const auto named = [&](const QString& as) {
            page.setAttribute(*reference.element, reference.attribute,
                              pls::page::cardFileReference(as.toStdString()));
        };
        switch (Check(name)) {
        case CardFileCheck::Picture:
            // The list gets the card name, not the renamed one, once for each reference, so a
            // picture used twice is listed twice.
            named(rename_ ? rename_(name) : name);
            read_.pictures << name;
            return;
        // A missing name stays in the page so the output shows it as missing; each such name is
        // recorded once.
        case CardFileCheck::Missing:
            named(name);
            if (!read_.missing.contains(name))
                read_.missing << name;
            return;
        // Outside and NotAPicture fall through to the removal below; Picture and Missing return
        // before it.
        case CardFileCheck::Outside:
            read_.leftOut.outside << FromStd(reference.element->attributeOrEmpty(reference.attribute));
            break;
        case CardFileCheck::NotAPicture:
            if (!read_.leftOut.notPictures.contains(name))
                read_.leftOut.notPictures << name;
            break;
        }
        page.removeAttribute(*reference.element, reference.attribute);
    }

    // Caches each name's check, so a file referenced several times on one page is resolved and
    // sniffed only once.
    CardFileCheck Check(const QString& name) {
        const auto known = checked_.constFind(name);
        if (known != checked_.constEnd())
            return *known;
        return checked_[name] = CheckCardFile(folder_, name);
    }

    QString folder_;
    WebPictures web_;
    const PictureRename& rename_;
    QHash<QString, CardFileCheck> checked_;
    CardPage read_;
};

} // namespace

namespace {

// Where a name of the folder leads: nowhere (Missing), out of the folder (Outside), or to `path` inside it.
struct Place {
    // Read only when path is empty; a place inside the folder carries its path instead.
    CardFileCheck notInside;
    QString path; // empty unless inside
};

Place PlaceOf(const QString& folder, const QString& name) {
    const QFileInfo file(folder + '/' + name);
    // A broken link does not exist but is a link, so it goes on; having no canonical path, it then
    // counts as Outside.
    if (!file.exists() && !file.isSymLink())
        return {CardFileCheck::Missing, {}};
    const QString home = QFileInfo(folder).canonicalFilePath();
    const QString target = file.canonicalFilePath();
    // The added slash keeps a sibling folder out: with the folder /c/card, the target
    // /c/cards/a.png does not start with /c/card/. The folder itself does not pass either.
    if (home.isEmpty() || target.isEmpty() || !target.startsWith(home + '/'))
        return {CardFileCheck::Outside, {}};
    return {CardFileCheck::Outside, target};
}

// Devices and pipes are no regular files: reading one could last for ever.
bool IsRegularFile(const QString& path) {
    const QFileInfo file(path);
    // Callers pass the canonical path, so links are already resolved; isFile is false for devices,
    // pipes and folders.
    return file.isFile() && !file.isSymLink();
}

} // namespace

bool IsCardFile(const QString& folder, const QString& name) {
    const QString path = PlaceOf(folder, name).path;
    return !path.isEmpty() && IsRegularFile(path);
}

CardFileCheck CheckCardFile(const QString& folder, const QString& name) {
    const Place place = PlaceOf(folder, name);
    if (place.path.isEmpty())
        return place.notInside;
    // A file is sniffed only after it has proved to be a regular file, so a pipe is never opened.
    return IsRegularFile(place.path) && IsBrowserPicture(place.path) ? CardFileCheck::Picture
                                                                     : CardFileCheck::NotAPicture;
}

void LeftOut::Add(const LeftOut& more) {
    // Outside references add up with repeats, while names of files that are not pictures are kept
    // once each.
    outside << more.outside;
    for (const QString& name : more.notPictures)
        if (!notPictures.contains(name))
            notPictures << name;
    web += more.web;
}

QString LeftOutLine(const LeftOut& leftOut) {
    QStringList parts;
    if (const int outside = int(leftOut.outside.size()); outside > 0)
        parts << (outside == 1 ? Translated("1 reference to a file outside this card")
                               : Translated("%1 references to files outside this card").arg(outside));
    // The plural text holds the count in %1 and the list in %2, the singular only the list in %1.
    // The second arg fills whichever placeholder is left, so two files give "2 files that are not
    // pictures (a.txt, b.doc)".
    if (const int notPictures = int(leftOut.notPictures.size()); notPictures > 0)
        parts << (notPictures == 1 ? Translated("1 file that is not a picture (%1)")
                                   : Translated("%1 files that are not pictures (%2)").arg(notPictures))
                     .arg(leftOut.notPictures.join(", "));
    if (leftOut.web > 0)
        parts << (leftOut.web == 1 ? Translated("1 picture from the web")
                                   : Translated("%1 pictures from the web").arg(leftOut.web));
    if (parts.isEmpty())
        return {};
    return Translated("Left out: %1.").arg(parts.join("; "));
}

CardPage ReadCardPage(const QByteArray& html, const QString& folder, WebPictures web,
                      const PictureRename& rename) {
    // An empty page gives an empty CardPage without parsing.
    if (html.isEmpty())
        return {};
    const auto page =
        pls::page::Document::parse(std::string_view(html.constData(), std::size_t(html.size())));
    PageReader reader(folder, web, rename);
    for (const pls::page::PageReference& reference : pls::page::pageReferences(*page))
        reader.Read(*page, reference);
    // The returned HTML is the edited parse, so every kept reference is in the form the page model
    // writes.
    return reader.Result(QByteArray::fromStdString(page->source()));
}

CardPage ReadCardPageFile(const QString& pageFile, WebPictures web, const PictureRename& rename) {
    const FileText file = ReadWholeFile(pageFile);
    if (file.missing)
        return {};
    return ReadCardPage(file.text, QFileInfo(pageFile).path(), web, rename);
}

bool AgreesToLeaveOut(Dialogs& dialogs, const LeftOut& leftOut) {
    if (leftOut.IsEmpty())
        return true;
    return dialogs.MessageBox(LeftOutLine(leftOut) + "\n\n" + Translated("Go on without them?"),
                              MessageButtons::YesNo, MessageIcon::Warning) == MessageAnswer::Yes;
}

CardCheck CheckCardPages(const QString& projectFolder, WebPictures web) {
    CardCheck check;
    // Pages are read from 1 upward while the next page file exists, so the walk stops at the first
    // gap in the numbering.
    for (int number = 1; FileExists(projectFolder + '/' + PageFileName(number)); ++number) {
        const CardPage page = ReadCardPageFile(projectFolder + '/' + PageFileName(number), web);
        for (const QString& name : page.missing)
            if (!check.missing.contains(name))
                check.missing << name;
        check.leftOut.Add(page.leftOut);
    }
    return check;
}

QString CardPicturePath(const QString& folder, const QString& reference) {
    const pls::page::ReadReference read = pls::page::readReference(reference.toStdString());
    // Only a card-file reference can name a card picture; web, data, outside and empty references
    // give "".
    if (read.kind != ReferenceKind::CardFile)
        return {};
    const QString name = FromStd(read.name);
    return CheckCardFile(folder, name) == CardFileCheck::Picture ? folder + '/' + name : QString();
}
