/*
 * Applies each Giftlet choice of the settings window to the shared AppState and writes it straight
 * to the kSettings section of the store. Each call returns a SettingsOutcome saying whether the
 * choice was taken and what to tell the user. An icon choice is kept both as a name and as an
 * option number. Custom icons are files in state_.IconsFolder, and ValidateIconFile decides
 * whether one is usable when it is added, selected or paired with the custom option.
 */
#include "GiftletSettings.h"

#include "IconFiles.h"
#include "ModFileOps.h"
#include "NumberedTexts.h"

#include <QFileInfo>
#include <array>

namespace {

// The array is indexed by icon option and has kIconOptions entries, so its last entry, "Custom",
// sits at kCustomOption.
constexpr std::array<const char*, GiftletSettings::kIconOptions> kIconNames = {
    "WP", "MAIL", "HEART", "ROCKET", "LTNING", "ROSE", "HAND", "CARD", "TRAY", "FOLDER", "Custom"};

// User-facing texts come from NumberedText and are read as UTF-8.
QString Text(int id) {
    return QString::fromUtf8(NumberedText(id).data());
}

// Only the last three characters are checked, in any case, so "logo.ICO" counts too.
bool IsIconName(const QString& name) {
    return name.right(3).toUpper() == "ICO";
}

// Both files must exist because canonicalFilePath is empty for a missing file, and two missing
// paths would otherwise compare equal.
bool SameFile(const QString& one, const QString& other) {
    const QFileInfo a(one);
    const QFileInfo b(other);
    return a.exists() && b.exists() && a.canonicalFilePath() == b.canonicalFilePath();
}

} // namespace

GiftletSettings::GiftletSettings(AppState& state, SettingsStore& store) : state_(state), store_(store) {}

QString GiftletSettings::IconName(int option) {
    // An out-of-range option falls back to option 0: IconName(11) and IconName(-1) both give the
    // first name.
    return kIconNames[option >= 0 && option < kIconOptions ? option : 0];
}

void GiftletSettings::Store(const char* key, const QString& value) {
    store_.write(SettingsStore::kSettings, key, value);
}

SettingsOutcome GiftletSettings::ApplyGiftletFolder(const QString& folder) {
    // A missing folder changes nothing in the state or the settings.
    if (!FolderExists(folder))
        return {false, Text(115)};
    state_.GiftletFolder = folder;
    Store("CardFol", folder);
    return {true, {}};
}

SettingsOutcome GiftletSettings::ApplyLinkText(const QString& text) {
    const QString link = text.trimmed();
    // An empty text gives the default outcome (not taken, no message), and the old link text
    // stays.
    if (link.isEmpty())
        return {};
    state_.LinkText = link;
    Store("LinkText", link);
    return {true, {}};
}

SettingsOutcome GiftletSettings::ApplyIconChoice(int option) {
    // An out-of-range option is taken as option 0 rather than refused.
    if (option < 0 || option >= kIconOptions)
        option = 0;
    state_.CurIcon = IconName(option);
    state_.Icon.option = option;
    Store("CurIcon", state_.CurIcon);
    Store("CurIconNum", QString::number(option));
    // The stored custom icon name is read back here, so a custom icon chosen earlier through
    // UseSelectedIcon counts.
    const QString custom = store_.read(SettingsStore::kSettings, "CustomIcon", "");
    // The choice stays; the user is told now rather than by a failed Giftlet later.
    if (option == kCustomOption &&
        (custom.isEmpty() || ValidateIconFile(CustomIconPath(custom)).code != IconCheck::Usable))
        return {true, Text(116)};
    return {true, {}};
}

void GiftletSettings::SetCompat4(bool on) {
    state_.Compat4Mode = on;
    Store("Compat4", on ? "yes" : "no");
}

QStringList GiftletSettings::RefreshCustomIcons() {
    EnsureFolder(state_.IconsFolder);
    // The folder is made first so the listing works on a first run; the names are then narrowed to
    // those ending in ICO.
    QStringList names = ListFiles(state_.IconsFolder, {});
    names.removeIf([](const QString& name) { return !IsIconName(name); });
    return names;
}

SettingsOutcome GiftletSettings::AddToCustomIcons(const QString& path) {
    const QString chosen = path.trimmed();
    if (!FileExists(chosen))
        return {false, "File not found.:\r\n" + chosen};
    const IconValidation validation = ValidateIconFile(chosen);
    if (validation.code != IconCheck::Usable)
        return {false, validation.message};
    EnsureFolder(state_.IconsFolder);
    // The copy keeps the file's own name, so adding a second icon of that name replaces the first.
    const QString target = CustomIconPath(QFileInfo(chosen).fileName());
    // Adding the file that is already in the icons folder is taken with nothing to copy, so the
    // file is never read and rewritten onto itself.
    if (SameFile(chosen, target))
        return {true, {}};
    // Written whole through a temporary file, so a failed copy leaves an icon of the same name as it was.
    const FileText icon = ReadWholeFile(chosen);
    if (icon.text.size() != kIconFileSize)
        return {true, {}};
    ClearAttributes(target);
    WriteTextFile(target, icon.text);
    ClearAttributes(target);
    return {true, {}};
}

SettingsOutcome GiftletSettings::UseSelectedIcon(const QString& name) {
    if (name.isEmpty())
        return {false, "No icon selected."};
    // The file is validated again here, not only when it was added.
    const IconValidation validation = ValidateIconFile(CustomIconPath(name));
    if (validation.code != IconCheck::Usable)
        return {false, validation.message};
    // The state keeps the full path, while the settings keep only the name, which CustomIconPath
    // joins back to the icons folder.
    state_.Icon.customIconFile = CustomIconPath(name);
    Store("CustomIcon", name);
    return {true, Text(124)};
}

QString GiftletSettings::CustomIconPath(const QString& name) const {
    return state_.IconsFolder + "/" + name;
}
