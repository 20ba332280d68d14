/*
 * Keeps recent project names as one newline-joined settings value, newest first and capped at
 * kMax. Remember moves a name to the front. List checks each name's folder under the saved folder,
 * returns the survivors with their save times, and writes the list back without the vanished ones.
 */
#include "RecentCards.h"

#include "ModFileOps.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr const char* kKey = "RecentCards";

} // namespace

QDateTime SavedAt(const QString& projectFolder) {
    QDateTime newest;
    for (const QFileInfo& file : QDir(projectFolder).entryInfoList(QDir::Files | QDir::Hidden))
        newest = std::max(newest, file.lastModified());
    return newest;
}

QStringList RecentCards::Names() const {
    // A project's name holds no line break: it comes from a one-line box.
    return store_.read(SettingsStore::kSettings, kKey, {}).split('\n', Qt::SkipEmptyParts);
}

void RecentCards::Keep(const QStringList& names) {
    // With nine names, only the first eight are written.
    store_.write(SettingsStore::kSettings, kKey, names.mid(0, kMax).join('\n'));
}

void RecentCards::Remember(const QString& name) {
    QStringList names = Names();
    // Removing first means a name opened again moves to the front instead of appearing twice.
    names.removeAll(name);
    names.prepend(name);
    Keep(names);
}

std::vector<RecentCards::Card> RecentCards::List() {
    std::vector<Card> cards;
    QStringList kept;
    for (const QString& name : Names()) {
        const QString folder = state_.SavedFolder + '/' + name;
        if (!FolderExists(folder))
            continue;
        kept << name;
        cards.push_back({name, SavedAt(folder)});
    }
    // The settings are written only when a folder turned out to be missing.
    if (kept != Names())
        Keep(kept);
    return cards;
}
