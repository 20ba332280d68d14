#include "PageRecovery.h"

#include "ModFileOps.h"
#include "PageFileOutput.h"

namespace {

// The text between `open` (a tag name with its "<") and the ">" that ends that tag, or between that ">" and
// `close`.
struct Span {
    qsizetype from = -1;
    qsizetype to = -1;
};

Span InnerOf(const QByteArray& upper, const QByteArray& open, const QByteArray& close) {
    const qsizetype tag = upper.indexOf(open);
    if (tag < 0)
        return {};
    const qsizetype end = upper.indexOf('>', tag);
    if (end < 0)
        return {};
    const qsizetype closing = upper.indexOf(close, end);
    return {end + 1, closing < 0 ? upper.size() : closing};
}

bool HasText(const QByteArray& html, Span span) {
    return span.from >= 0 && !html.mid(span.from, span.to - span.from).trimmed().isEmpty();
}

} // namespace

bool PageHasContent(const QByteArray& html) {
    const QByteArray upper = html.toUpper();
    const Span body = InnerOf(upper, "<BODY", "</BODY");
    if (body.from < 0)
        return !html.trimmed().isEmpty();
    const qsizetype bodyTag = upper.indexOf("<BODY");
    const bool background = upper.mid(bodyTag, body.from - bodyTag).contains("BACKGROUND=");
    return HasText(html, body) || background || HasText(html, InnerOf(upper, "<TITLE", "</TITLE"));
}

PageRecovery::PageRecovery(const AppState& state, const PageSurface& surface)
    : state_(state), surface_(surface) {}

QString PageRecovery::Folder() const {
    return state_.ProgramFolder + "/recovery";
}

void PageRecovery::PageMatchesFile() {
    RemoveAll();
    lastKnown_ = surface_.Source();
}

void PageRecovery::CopyIfEdited() {
    const QByteArray html = surface_.Source();
    if (html.isEmpty() || html == lastKnown_)
        return;
    const QString folder = Folder() + '/' + state_.ProjectName;
    EnsureFolder(folder);
    // A copy that could not be written is tried again at the next interval.
    if (WriteTextFile(folder + '/' + PageFileName(state_.CurrentPageNumber), html))
        lastKnown_ = html;
}

void PageRecovery::RemoveAll() {
    DeleteTree(Folder());
}

std::vector<PageRecovery::Copy> PageRecovery::Leftovers() const {
    std::vector<Copy> copies;
    for (const QString& project : ListSubfolders(Folder())) {
        for (const QString& page : ListFiles(Folder() + '/' + project, "html")) {
            QByteArray html = ReadWholeFile(Folder() + '/' + project + '/' + page).text;
            if (PageHasContent(html))
                copies.push_back({project, page, std::move(html)});
        }
    }
    return copies;
}
