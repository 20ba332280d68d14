/*
 * Builds a Giftlet file in two stages. BuildGiftlet writes the project's packaged form into a
 * temporary folder and zips it there. AssembleGiftlet then splices the chosen icon image into the
 * stub and writes the stub and the archive to the target. The icon comes from ChosenIconImage:
 * either a built-in image or the custom icon file named in the settings. Lower-level result codes
 * are folded into GiftletResult for the window.
 */
#include "GiftletBuilder.h"

#include "GiftletContents.h"
#include "IconFiles.h"
#include "ModFileOps.h"
#include "ZipCardFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

GiftletResult FromZipResult(ZipResult result) {
    switch (result) {
    case ZipResult::Written:
        return GiftletResult::Written;
    case ZipResult::FileNotReadable:
        return GiftletResult::FileOpen;
    case ZipResult::Cancelled:
        return GiftletResult::Cancelled;
    // Any other zip result, whatever its cause, is reported as a failed archive.
    default:
        return GiftletResult::ArchiveFailed;
    }
}

GiftletResult FromAssembleResult(AssembleResult result) {
    switch (result) {
    case AssembleResult::Written:
        return GiftletResult::Written;
    case AssembleResult::CustomIconInvalid:
        return GiftletResult::CustomIconInvalid;
    case AssembleResult::ReadWriteFailed:
        return GiftletResult::ExecutableFailed;
    // NoArchive and any other code end here, as a failed assembly.
    default:
        return GiftletResult::AssemblyFailed;
    }
}

bool WriteGiftletFile(const QString& targetFile, const QByteArray& stub, const QByteArray& icon,
                      const QByteArray& archive) {
    // The icon takes the place of the stub's bytes from kIconImageOffset up to afterIcon. The
    // output is the stub's head, the icon, the stub's tail, then the archive, in that order.
    const qsizetype afterIcon = kIconImageOffset + kIconImageSize;
    return WriteFilePieces(targetFile, {stub.left(kIconImageOffset), icon, stub.mid(afterIcon), archive});
}

} // namespace

GiftletBuilder::GiftletBuilder(const AppState& state, const SettingsStore& store, QByteArray stub)
    : state_(state), store_(store), stub_(std::move(stub)) {}

GiftletOutcome GiftletBuilder::BuildGiftlet(const QString& folder, const QString& fileName,
                                            const ZipProgress& progress) const {
    // Either form of folder gives one separator: "out/" and "out" both yield "out/Greeting.exe".
    const QString target = folder.endsWith('/') ? folder + fileName : folder + "/" + fileName;
    // A progress without a cancelled callback never stops the build.
    const auto stopped = [&] {
        return progress.cancelled && progress.cancelled();
    };
    // The packaged form is made apart from the project, which stays as the user left it.
    const QTemporaryDir pack(QDir::tempPath() + "/pls-giftlet-XXXXXX");
    // A failed gather is reported as cancelled only when the user asked to stop; otherwise the
    // packaging itself failed.
    if (!pack.isValid() || !GatherGiftletContents(state_, pack.path(), [&] { return !stopped(); }))
        return {stopped() ? GiftletResult::Cancelled : GiftletResult::ArchiveFailed};
    const QStringList names = ListFiles(pack.path(), "");
    if (names.isEmpty())
        return {GiftletResult::NoFiles};
    const GiftletResult zipped = FromZipResult(ZipCardFolder(pack.path(), names, progress));
    if (zipped != GiftletResult::Written)
        return {zipped};
    // Lets a Cancel click made during the last zip step arrive before the assembly starts.
    QCoreApplication::processEvents();
    if (stopped())
        return {GiftletResult::Cancelled};
    const AssembleOutcome assembled = AssembleGiftlet(pack.path() + "/card.zip", target);
    if (assembled.code != AssembleResult::Written)
        return {FromAssembleResult(assembled.code)};
    return {GiftletResult::Written, assembled.size};
}

AssembleOutcome GiftletBuilder::AssembleGiftlet(const QString& archivePath, const QString& targetFile) const {
    if (!FileExists(archivePath))
        return {AssembleResult::NoArchive};
    const FileText archive = ReadWholeFile(archivePath);
    const std::optional<QByteArray> icon = ChosenIconImage();
    if (!icon)
        return {AssembleResult::CustomIconInvalid};
    // Both sizes must match the layout exactly, or the splice would shift the stub's tail and the
    // archive.
    if (archive.missing || icon->size() != kIconImageSize || stub_.size() != kStubSize)
        return {AssembleResult::ReadWriteFailed};
    if (!WriteGiftletFile(targetFile, stub_, *icon, archive.text))
        return {AssembleResult::ReadWriteFailed};
    // The size is the whole file: the stub, whose length the icon leaves unchanged, plus the
    // archive.
    return {AssembleResult::Written, archive.text.size() + kStubSize};
}

std::optional<QByteArray> GiftletBuilder::ChosenIconImage() const {
    // Any other value of CurIcon is passed on as the name of a built-in icon.
    if (state_.CurIcon == "Custom")
        return LoadCustomIconImage();
    return BuiltInIconImage(state_.CurIcon);
}

std::optional<QByteArray> GiftletBuilder::LoadCustomIconImage() const {
    const QString name = store_.read(SettingsStore::kSettings, "CustomIcon", "");
    if (name.isEmpty())
        return std::nullopt;
    const QString path = state_.IconsFolder + "/" + name;
    if (ValidateIconFile(path).code != IconCheck::Usable)
        return std::nullopt;
    const QByteArray image = IconImageOf(ReadWholeFile(path).text);
    // An icon file that validates yet yields an empty image still counts as none.
    return image.isEmpty() ? std::nullopt : std::optional<QByteArray>(image);
}
