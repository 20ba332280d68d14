#include "GiftletContents.h"

#include "CardFile.h"
#include "CardReferences.h"
#include "Document.h"
#include "Element.h"
#include "GiftletResources.h"
#include "ModFileOps.h"
#include "NumberedTexts.h"
#include "PageFileOutput.h"
#include "WindowsSafeName.h"
#include "ZipCardFolder.h"

#include <QFile>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace {

using pls::page::Document;
using pls::page::Element;

bool IsPageFile(const QString& name) {
    return name.right(4).compare("html", Qt::CaseInsensitive) == 0;
}

bool IsPictureFile(const QString& name) {
    const QString ending = name.right(4).toUpper();
    return ending == ".GIF" || ending == ".JPG" || ending == ".PNG" || ending == "JPEG";
}

// Page 1 is wgcard.html, page N is PageN.html; other names have no number.
std::optional<int> PageNumberOf(const QString& pageFile) {
    const QString name = FileNameOf(pageFile);
    if (name.endsWith("d.html"))
        return 1;
    if (!name.startsWith("Page") || !name.endsWith(".html"))
        return std::nullopt;
    bool ok = false;
    const QString digits = name.mid(4, name.size() - 9);
    const int number = digits.toInt(&ok);
    const bool allDigits =
        !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
    return ok && allDigits ? std::optional<int>(number) : std::nullopt;
}

QByteArray NextPageLink(const AppState& state, int nextPage) {
    return (state.ClearAllBreak + "<BR>" + QString::fromUtf8(NumberedText(135).data()) + "Page" +
            QString::number(nextPage) + ".html" + state.QuoteChar + ">" + state.NextPageLinkText() +
            "</A></FONT></DIV><BR><BR>")
        .toUtf8();
}

// The link text is HTML of the user's; the page holds it as the page model writes it.
QByteArray AsPageWritesIt(const QString& linkText) {
    const QByteArray html = ("<A>" + linkText + "</A>").toUtf8();
    const auto page = Document::parse(std::string_view(html.constData(), std::size_t(html.size())));
    for (const Element* element : page->allElements()) {
        if (element->hasTag("A"))
            return QByteArray::fromStdString(element->innerHtml());
    }
    return {};
}

// The name a kept file has in the packaged form, found without regard to case as Windows finds it.
QString PackedName(const QString& name, const QHash<QString, QString>& packedNames) {
    return packedNames.value(name.toCaseFolded(), name);
}

} // namespace

QByteArray AddNextPageLink(const AppState& state, const QString& pageFile, const QByteArray& pageText,
                           int pageCount) {
    const QByteArray upper = pageText.toUpper();
    const QByteArray page = QByteArray::fromStdString(
        Document::parse(std::string_view(pageText.constData(), std::size_t(pageText.size())))->source());
    if (page.toUpper().contains((AsPageWritesIt(state.NextPageLinkText()) + "</A>").toUpper()))
        return pageText;
    const qsizetype bodyEnd = upper.indexOf("</BODY>");
    if (bodyEnd < 0)
        return pageText;
    const std::optional<int> number = PageNumberOf(pageFile);
    if (!number || *number >= pageCount)
        return pageText;
    QByteArray linked = pageText;
    return linked.insert(bodyEnd, NextPageLink(state, *number + 1));
}

namespace {

struct PackagedForm {
    std::vector<PackedFile> files;
    LeftOut leftOut;
};

PackagedForm MakePackagedForm(const AppState& state) {
    QStringList pages;
    QStringList pictures;
    QStringList others;
    for (const QString& name : ListFiles(state.ProjectFolder, "")) {
        // A link or a device in the folder is no file of the card: what it leads to is not the card's.
        if (!IsCardFile(state.ProjectFolder, name))
            continue;
        if (IsPictureFile(name))
            pictures << name;
        else if (IsPageFile(name))
            pages << name;
        else if (name != "card.zip" && name != kCardFileName)
            others << name;
    }
    // A page on the recipient's Windows finds its pictures whatever their case, so case must not make a
    // picture look unused.
    QSet<QString> used;
    for (const QString& page : pages) {
        const CardPage read = ReadCardPageFile(state.ProjectFolder + "/" + page, WebPictures::Kept);
        for (const QString& picture : read.pictures + read.missing)
            used.insert(picture.toCaseFolded());
    }
    QStringList kept = pages + others;
    for (const QString& picture : pictures) {
        if (used.contains(picture.toCaseFolded()))
            kept << picture;
    }
    QHash<QString, QString> packedNames;
    const QHash<QString, QString> renames = WindowsSafeRenames(kept);
    for (auto rename = renames.begin(); rename != renames.end(); ++rename)
        packedNames.insert(rename.key().toCaseFolded(), rename.value());
    const PictureRename packed = [&](const QString& name) {
        return PackedName(name, packedNames);
    };
    PackagedForm form;
    for (const QString& name : kept) {
        const QString source = state.ProjectFolder + "/" + name;
        if (!pages.contains(name)) {
            form.files.push_back({source, PackedName(name, packedNames), std::nullopt});
            continue;
        }
        const CardPage page =
            ReadCardPage(ReadWholeFile(source).text, state.ProjectFolder, WebPictures::Kept, packed);
        form.leftOut.Add(page.leftOut);
        if (!page.html.isEmpty())
            form.files.push_back({source, PackedName(name, packedNames),
                                  AddNextPageLink(state, source, page.html, int(pages.size()))});
    }
    return form;
}

} // namespace

std::vector<PackedFile> PackagedFiles(const AppState& state) {
    return MakePackagedForm(state).files;
}

LeftOut GiftletLeftOut(const AppState& state) {
    return MakePackagedForm(state).leftOut;
}

bool GatherGiftletContents(const AppState& state, const QString& packFolder,
                           const std::function<bool()>& keepGoing) {
    for (const PackedFile& file : PackagedFiles(state)) {
        if (keepGoing && !keepGoing())
            return false;
        const QString to = packFolder + "/" + file.name;
        if (!(file.page ? WritePageFile(to, *file.page) : QFile::copy(file.source, to)))
            return false;
    }
    return true;
}

qint64 EstimatedGiftletSize(const AppState& state) {
    qint64 size = kStubSize + kArchiveEndRecordSize;
    for (const PackedFile& file : PackagedFiles(state))
        size +=
            file.page ? ArchivedDataSize(file.name, *file.page) : ArchivedFileSize(file.name, file.source);
    return size;
}
