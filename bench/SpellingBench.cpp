// Checking the spelling of a 50 KB page once, from the page file to its misspelt words (the dictionary
// opened, the page parsed and checked through the page model, as the program does), next to Hunspell's own
// command line, `hunspell -d en_US -l`, on the page's text (needs the Debian package hunspell). The page's
// words are drawn with a fixed seed from the English dictionary itself, one in twenty misspelt, so that few
// words repeat. Then the same check in the slices the program runs between its events: how many, and the
// longest.
#include "CardSpelling.h"
#include "CharacterData.h"
#include "Document.h"
#include "PageSpellScan.h"
#include "PageText.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <random>

using namespace pls::page;
using namespace std::chrono_literals;

namespace {

// The dictionary's plain words (the stem before any affix flags), lower case and letters only.
QStringList DictionaryWords() {
    QFile file(kDictionaryFolder + "/en_US.dic");
    QStringList words;
    if (!file.open(QIODevice::ReadOnly))
        return words;
    file.readLine(); // the count
    while (!file.atEnd()) {
        const QString word = QString::fromUtf8(file.readLine()).section('/', 0, 0).trimmed();
        if (word.size() > 2 && std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLower(); }))
            words << word;
    }
    return words;
}

QByteArray FiftyKilobytePage(const QStringList& words) {
    std::mt19937 draw(20261213);
    std::uniform_int_distribution<qsizetype> pick(0, words.size() - 1);
    QByteArray page = "<HTML><HEAD><TITLE>bench</TITLE></HEAD><BODY>";
    while (page.size() < 50'000) {
        page += "<P>";
        for (int i = 0; i < 12; ++i) {
            QString word = words[pick(draw)];
            if (draw() % 20 == 0)
                std::swap(word[1], word[2]);
            page += word.toUtf8() + ' ';
        }
        page += "</P>\n";
    }
    return page + "</BODY></HTML>";
}

struct Checked {
    double seconds = 0;
    std::size_t misspelt = 0;
};

Checked Ours(const QByteArray& page) {
    QElapsedTimer timer;
    timer.start();
    CardSpelling spelling;
    spelling.SetLanguage("en_US");
    const auto document = Document::parse(std::string_view(page.constData(), std::size_t(page.size())));
    std::size_t misspelt = 0;
    PageSpellScan scan(spelling, [&](const CharacterData&, const std::vector<WordSpan>& words) {
        misspelt += words.size();
    });
    scan.Start(document.get());
    while (scan.Slice(3600s)) {
    }
    return {double(timer.nsecsElapsed()) / 1e9, misspelt};
}

Checked HunspellCommand(const QString& textFile) {
    QElapsedTimer timer;
    timer.start();
    QProcess hunspell;
    hunspell.start("hunspell", {"-d", "en_US", "-l", textFile});
    if (!hunspell.waitForFinished(120000) || hunspell.exitCode() != 0)
        return {};
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    return {seconds, std::size_t(hunspell.readAllStandardOutput().count('\n'))};
}

void Slices(const QByteArray& page) {
    CardSpelling spelling;
    spelling.SetLanguage("en_US");
    const auto document = Document::parse(std::string_view(page.constData(), std::size_t(page.size())));
    PageSpellScan scan(spelling, [](const CharacterData&, const std::vector<WordSpan>&) {});
    scan.Start(document.get());
    int slices = 0;
    double longest = 0;
    for (bool more = true; more; ++slices) {
        QElapsedTimer timer;
        timer.start();
        more = scan.Slice(4ms);
        longest = std::max(longest, double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("%-44s %d slices, the longest %.2f ms\n", "in slices of 4 ms, as the program checks", slices,
                longest);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList words = DictionaryWords();
    if (words.isEmpty()) {
        std::fprintf(stderr, "no English dictionary in %s\n", qPrintable(kDictionaryFolder));
        return 1;
    }
    const QByteArray page = FiftyKilobytePage(words);
    QTemporaryDir folder;
    const QString textFile = folder.filePath("page.txt");
    QFile text(textFile);
    const auto document = Document::parse(std::string_view(page.constData(), std::size_t(page.size())));
    if (!text.open(QIODevice::WriteOnly) || text.write(QByteArray::fromStdString(PageText(*document))) < 0)
        return 1;
    text.close();

    const Checked ours = Ours(page);
    const Checked theirs = HunspellCommand(textFile);
    if (theirs.seconds == 0) {
        std::fprintf(stderr, "hunspell -l did not run\n");
        return 1;
    }
    std::printf("page of %lld bytes\n", qlonglong(page.size()));
    std::printf("%-44s %6.3f s   %zu misspelt\n", "ours: page file to misspelt words", ours.seconds,
                ours.misspelt);
    std::printf("%-44s %6.3f s   %zu misspelt\n", "hunspell -d en_US -l on the page's text", theirs.seconds,
                theirs.misspelt);
    std::printf("ratio, ours to hunspell -l: %.2fx\n", ours.seconds / theirs.seconds);
    Slices(page);
    return 0;
}
