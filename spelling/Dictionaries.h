#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

// Where the system's Hunspell dictionaries are installed.
inline const QString kDictionaryFolder = QStringLiteral("/usr/share/hunspell");

// One installed dictionary: its language code ("de_DE", "fr") and its two files.
struct Dictionary {
    QString code;
    QString affixFile;
    QString wordFile;
};

// The dictionaries of the folder, one for each pair of files that is not only another name of one listed
// (Debian names a dictionary for each country it serves), sorted by code.
std::vector<Dictionary> InstalledDictionaries(const QString& folder = kDictionaryFolder);
// The dictionary of a language code, other names of it included; none when it is not installed.
std::optional<Dictionary> FindDictionary(const QString& code, const QString& folder = kDictionaryFolder);
// The language to check a new card in: the desktop's when a dictionary exists for it (its country's, else
// any of its language), else "" (no checking).
QString DesktopSpellingLanguage(const QLocale& desktop, const QString& folder = kDictionaryFolder);
// The name of a language code in its own language, with the country when the code names one:
// "Deutsch (Deutschland)".
QString LanguageName(const QString& code);
