/*
 * Keeps each page the editor left, keyed by file name, with its undo history and its file's bytes
 * at leaving. Enter hands back the kept document with a pointer to the history, which stays owned
 * here. Otherwise it parses the file and starts a fresh history. While a page is shown, its entry
 * holds the history but no document until Leave returns it.
 */
#include "PageHistories.h"

#include "Document.h"
#include "EditHistory.h"

#include <QFileInfo>

using namespace pls::page;

struct PageHistories::Kept {
    // The history goes first: it holds nodes of the page.
    std::unique_ptr<Document> document; // null while the page is shown
    std::unique_ptr<EditHistory> history = std::make_unique<EditHistory>();
    QByteArray file;
};

namespace {

QString KeyOf(const QString& path) {
    // Only the name counts: "/a/Page2.html" and "/b/Page2.html" share one entry.
    return QFileInfo(path).fileName();
}

std::unique_ptr<Document> Parse(const QByteArray& bytes) {
    return Document::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace

PageHistories::PageHistories() = default;
PageHistories::~PageHistories() = default;

void PageHistories::Leave(const QString& path, std::unique_ptr<Document> document,
                          const QByteArray& fileNow) {
    std::unique_ptr<Kept>& kept = pages_[KeyOf(path)];
    if (!kept)
        kept = std::make_unique<Kept>();
    kept->document = std::move(document);
    kept->file = fileNow;
}

PageHistories::Page PageHistories::Enter(const QString& path, const QByteArray& fileBytes, bool reload) {
    std::unique_ptr<Kept>& kept = pages_[KeyOf(path)];
    if (kept && kept->document) {
        // An empty file never counts as unchanged.
        bool same = !reload && kept->file == fileBytes && !fileBytes.isEmpty();
        std::unique_ptr<Document> parsed;
        if (reload) {
            parsed = Parse(fileBytes);
            same = parsed->source() == kept->document->source();
        }
        if (same)
            return {std::move(kept->document), kept->history.get()};
    }
    // Replacing the entry drops any kept document and history, and the new, empty history goes
    // with the fresh parse.
    kept = std::make_unique<Kept>();
    return {Parse(fileBytes), kept->history.get()};
}

void PageHistories::Rename(const QList<QPair<QString, QString>>& renames) {
    // Staging in a second map lets chains and swaps work. With a→b and b→c, b's old page is taken
    // for c before a's page lands at b.
    std::map<QString, std::unique_ptr<Kept>> moved;
    for (const auto& [from, to] : renames) {
        const auto kept = pages_.find(KeyOf(from));
        if (kept == pages_.end())
            continue;
        moved[KeyOf(to)] = std::move(kept->second);
        pages_.erase(kept);
    }
    for (auto& [key, kept] : moved)
        pages_[key] = std::move(kept);
}

void PageHistories::Clear() {
    for (auto it = pages_.begin(); it != pages_.end();) {
        // A kept document means the page is not the one shown. The shown page's entry stays, with
        // its history emptied.
        if (it->second->document) {
            it = pages_.erase(it);
        } else {
            it->second->history->clear();
            ++it;
        }
    }
}
