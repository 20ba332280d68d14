#include "CardLanguage.h"

#include "CardFile.h"

namespace {

const QString kSpellingKey = QStringLiteral("Spelling");
const QString kIgnoredKey = QStringLiteral("SpellingIgnores");
// What the card's file says for "No checking", so that an absent value still means the desktop's language.
const QString kNoChecking = QStringLiteral("none");

} // namespace

QString ReadCardLanguage(const QString& projectFolder, const QLocale& desktop,
                         const QString& dictionaryFolder) {
    const QString kept = ReadCardValue(projectFolder, kSpellingKey);
    if (kept == kNoChecking)
        return {};
    return kept.isEmpty() ? DesktopSpellingLanguage(desktop, dictionaryFolder) : kept;
}

bool WriteCardLanguage(const QString& projectFolder, const QString& code) {
    return WriteCardValue(projectFolder, kSpellingKey, code.isEmpty() ? kNoChecking : code);
}

// A word holds no blank (see WordsToCheck), so blanks part them.
QStringList ReadCardIgnoredWords(const QString& projectFolder) {
    return ReadCardValue(projectFolder, kIgnoredKey).split(' ', Qt::SkipEmptyParts);
}

bool WriteCardIgnoredWords(const QString& projectFolder, const QStringList& words) {
    return WriteCardValue(projectFolder, kIgnoredKey, words.join(' '));
}
