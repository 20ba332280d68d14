/*
 * Keeps the card's key=value lines in one file in its project folder and finds the next-page words
 * by language. Reading splits the whole file into non-empty lines; writing rebuilds it from the
 * lines of the other keys plus the new one, so each write rewrites the whole file and moves the
 * written key to its end.
 */
#include "CardFile.h"

#include "ModFileOps.h"

namespace {

constexpr const char* kLinkTextKey = "LinkText";

struct Words {
    QLocale::Language language;
    const char* nextPage;
};

constexpr Words kNextPage[] = {
    {QLocale::English, "Next Page"},          {QLocale::German, "Nächste Seite"},
    {QLocale::French, "Page suivante"},       {QLocale::Spanish, "Página siguiente"},
    {QLocale::Italian, "Pagina successiva"},  {QLocale::Portuguese, "Próxima página"},
    {QLocale::Dutch, "Volgende pagina"},      {QLocale::Polish, "Następna strona"},
    {QLocale::Russian, "Следующая страница"}, {QLocale::Chinese, "下一页"},
    {QLocale::Japanese, "次のページ"},
};

QString CardFile(const QString& projectFolder) {
    return projectFolder + '/' + kCardFileName;
}

QStringList CardLines(const QString& projectFolder) {
    return QString::fromUtf8(ReadWholeFile(CardFile(projectFolder)).text).split('\n', Qt::SkipEmptyParts);
}

} // namespace

QString ReadCardValue(const QString& projectFolder, const QString& key) {
    // The first line that starts with "key=" wins, and its value is trimmed: "LinkText= Next "
    // gives "Next".
    for (const QString& line : CardLines(projectFolder))
        if (line.startsWith(key + '='))
            return line.mid(key.size() + 1).trimmed();
    return {};
}

bool WriteCardValue(const QString& projectFolder, const QString& key, const QString& value) {
    QStringList lines;
    for (const QString& line : CardLines(projectFolder))
        if (!line.startsWith(key + '='))
            lines << line;
    // Newlines become blanks so the value stays on one line of the file; a value that trims to
    // nothing adds no line, which drops the key.
    if (const QString kept = QString(value).replace('\n', ' ').trimmed(); !kept.isEmpty())
        lines << key + '=' + kept;
    // With no line left the file is removed, and the write counts as done only if the file is gone
    // afterwards.
    if (lines.isEmpty()) {
        KillFile(CardFile(projectFolder));
        return !FileExists(CardFile(projectFolder));
    }
    return WriteTextFile(CardFile(projectFolder), (lines.join('\n') + '\n').toUtf8());
}

QString ReadCardLinkText(const QString& projectFolder) {
    return ReadCardValue(projectFolder, kLinkTextKey);
}

bool WriteCardLinkText(const QString& projectFolder, const QString& text) {
    return WriteCardValue(projectFolder, kLinkTextKey, text);
}

QString NextPageWords(const QLocale& locale) {
    for (const Words& words : kNextPage)
        if (words.language == locale.language())
            return QString::fromUtf8(words.nextPage);
    // The table's first entry, English, is the fallback.
    return QString::fromUtf8(kNextPage[0].nextPage);
}
