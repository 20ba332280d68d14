/*
 * Finds Hunspell dictionaries as pairs of .aff and .dic files in one folder, each pair named by a
 * language code, and picks and names languages for the user. A code counts only when both of its
 * files exist.
 */
#include "Dictionaries.h"

#include <QDir>
#include <QFileInfo>

namespace {

std::optional<Dictionary> PairOf(const QString& folder, const QString& code) {
    const QString affix = folder + '/' + code + ".aff";
    const QString words = folder + '/' + code + ".dic";
    if (!QFileInfo(affix).isFile() || !QFileInfo(words).isFile())
        return std::nullopt;
    return Dictionary{code, affix, words};
}

} // namespace

std::vector<Dictionary> InstalledDictionaries(const QString& folder) {
    std::vector<Dictionary> found;
    // QDir::Name sorts the list, so the result comes out in code order.
    const QFileInfoList files = QDir(folder).entryInfoList({"*.aff"}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        // Affix files that are symbolic links are left out of the list. FindDictionary still
        // accepts their codes, since QFileInfo::isFile follows links.
        if (file.isSymLink())
            continue;
        if (std::optional<Dictionary> pair = PairOf(folder, file.completeBaseName()))
            found.push_back(*pair);
    }
    return found;
}

std::optional<Dictionary> FindDictionary(const QString& code, const QString& folder) {
    // With no slash and no leading dot, the code names a file directly in the folder; "" never
    // finds anything.
    if (code.isEmpty() || code.contains('/') || code.startsWith('.'))
        return std::nullopt;
    return PairOf(folder, code);
}

QString DesktopSpellingLanguage(const QLocale& desktop, const QString& folder) {
    const QString name = desktop.name(); // "de_DE"
    if (FindDictionary(name, folder))
        return name;
    // Falls back to any installed dictionary of the same language. For "de_AT" with only "de_DE"
    // installed, "de" matches, and the first match in code order, "de_DE", is returned.
    const QString language = name.section('_', 0, 0);
    for (const Dictionary& dictionary : InstalledDictionaries(folder))
        if (dictionary.code.section('_', 0, 0) == language)
            return dictionary.code;
    return {};
}

QString LanguageName(const QString& code) {
    const QLocale locale(code);
    // An unknown code gives the C locale, so the code itself is shown.
    if (locale.language() == QLocale::C)
        return code;
    QString name = locale.nativeLanguageName();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    // "Español de España" names its country already.
    if (const QString territory = locale.nativeTerritoryName();
        code.contains('_') && !name.contains(territory))
        name += " (" + territory + ')';
    return name;
}
