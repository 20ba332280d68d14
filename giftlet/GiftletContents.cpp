/*
 * Turns the project folder into the list of files a Giftlet carries, used both to fill the packing
 * folder and to estimate the Giftlet's size. MakePackagedForm sorts the card's files into pages,
 * pictures and others. It keeps only the pictures that some page names and gives each kept file
 * its Windows-safe name. It then rewrites each page so its picture names fit those names and it
 * gains a Next Page link.
 */
#include "GiftletContents.h"

#include "CardFile.h"
#include "CardReferences.h"
#include "GiftletResources.h"
#include "ModFileOps.h"
#include "NextPageLinks.h"
#include "PageFileOutput.h"
#include "WindowsSafeName.h"
#include "ZipCardFolder.h"

#include <QFile>
#include <QSet>
#include <QStringList>

namespace {

bool IsPageFile(const QString& name) {
    // Compares only the last four characters, so "a.html" and "A.HTML" are pages while "a.htm" is
    // not.
    return name.right(4).compare("html", Qt::CaseInsensitive) == 0;
}

bool IsPictureFile(const QString& name) {
    const QString ending = name.right(4).toUpper();
    // The fourth case catches ".jpeg", whose last four characters hold no dot.
    return ending == ".GIF" || ending == ".JPG" || ending == ".PNG" || ending == "JPEG";
}

// The name a kept file has in the packaged form, found without regard to case as Windows finds it.
QString PackedName(const QString& name, const QHash<QString, QString>& packedNames) {
    // A name with no rename keeps its own name, which is the lookup's fallback value.
    return packedNames.value(name.toCaseFolded(), name);
}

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
        // Pictures are tested first, so a picture is never sorted as a page or another file.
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
    // Each page is read here only to learn its pictures; found and missing names both count as
    // used.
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
    // Keys are folded so that PackedName finds a rename whatever case a page wrote the name in.
    const QHash<QString, QString> renames = WindowsSafeRenames(kept);
    for (auto rename = renames.begin(); rename != renames.end(); ++rename)
        packedNames.insert(rename.key().toCaseFolded(), rename.value());
    const PictureRename packed = [&](const QString& name) {
        return PackedName(name, packedNames);
    };
    PackagedForm form;
    for (const QString& name : kept) {
        const QString source = state.ProjectFolder + "/" + name;
        // Anything that is not a page is copied unchanged; only its name may change.
        if (!pages.contains(name)) {
            form.files.push_back({source, PackedName(name, packedNames), std::nullopt});
            continue;
        }
        // The page is read a second time, now with the packed rename, so the pictures it names
        // carry their packed names.
        const CardPage page =
            ReadCardPage(ReadWholeFile(source).text, state.ProjectFolder, WebPictures::Kept, packed);
        form.leftOut.Add(page.leftOut);
        // A page whose rewritten text comes out empty is left out, though what it left out is
        // still counted.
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

bool GatherGiftletContents(const AppState& state, const QString& packFolder,
                           const std::function<bool()>& keepGoing) {
    for (const PackedFile& file : PackagedFiles(state)) {
        // keepGoing is asked before every file, so a stop takes effect between files.
        if (keepGoing && !keepGoing())
            return false;
        const QString to = packFolder + "/" + file.name;
        // Pages are written from their rewritten text; every other file is copied from the
        // project.
        if (!(file.page ? WritePageFile(to, *file.page) : QFile::copy(file.source, to)))
            return false;
    }
    return true;
}

GiftletEstimate EstimateGiftlet(const AppState& state) {
    const PackagedForm form = MakePackagedForm(state);
    // The estimate starts from the fixed parts, the stub and the archive's end record, then adds
    // each file's archived size; a page's size is taken from its rewritten text.
    GiftletEstimate estimate{kStubSize + kArchiveEndRecordSize, form.leftOut};
    for (const PackedFile& file : form.files)
        estimate.size +=
            file.page ? ArchivedDataSize(file.name, *file.page) : ArchivedFileSize(file.name, file.source);
    return estimate;
}
