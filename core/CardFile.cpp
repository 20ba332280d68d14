#include "CardFile.h"

#include "ModFileOps.h"

namespace {

constexpr const char* kLinkTextKey = "LinkText=";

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

} // namespace

QString ReadCardLinkText(const QString& projectFolder) {
    const QString text = QString::fromUtf8(ReadWholeFile(CardFile(projectFolder)).text);
    for (const QString& line : text.split('\n'))
        if (line.startsWith(kLinkTextKey))
            return line.mid(int(qstrlen(kLinkTextKey))).trimmed();
    return {};
}

bool WriteCardLinkText(const QString& projectFolder, const QString& text) {
    const QString line = QString(text).replace('\n', ' ').trimmed();
    if (line.isEmpty()) {
        KillFile(CardFile(projectFolder));
        return !FileExists(CardFile(projectFolder));
    }
    return WriteTextFile(CardFile(projectFolder), (kLinkTextKey + line + '\n').toUtf8());
}

QString NextPageWords(const QLocale& locale) {
    for (const Words& words : kNextPage)
        if (words.language == locale.language())
            return QString::fromUtf8(words.nextPage);
    return QString::fromUtf8(kNextPage[0].nextPage);
}
