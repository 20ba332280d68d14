#include "PageRecovery.h"

#include "ModFileOps.h"
#include "PageFileOutput.h"

namespace {

// Where an element's content lies in a page: from after its start tag to its end tag (or the end of the
// text). `tagStart` is where the start tag begins; all -1 when there is no such element.
struct Element {
    qsizetype tagStart = -1;
    qsizetype contentStart = -1;
    qsizetype contentEnd = -1;
};

// `upper` is the page in upper case; `name` an element name like "BODY".
Element Find(const QByteArray& upper, const QByteArray& name) {
    const qsizetype tag = upper.indexOf("<" + name);
    const qsizetype tagEnd = tag < 0 ? -1 : upper.indexOf('>', tag);
    if (tagEnd < 0)
        return {};
    const qsizetype endTag = upper.indexOf("</" + name, tagEnd);
    return {tag, tagEnd + 1, endTag < 0 ? upper.size() : endTag};
}

bool HasText(const QByteArray& html, const Element& element) {
    return element.tagStart >= 0 &&
           !html.mid(element.contentStart, element.contentEnd - element.contentStart).trimmed().isEmpty();
}

} // namespace

bool PageHasContent(const QByteArray& html) {
    const QByteArray upper = html.toUpper();
    const Element body = Find(upper, "BODY");
    if (body.tagStart < 0)
        return !html.trimmed().isEmpty();
    const bool background =
        upper.mid(body.tagStart, body.contentStart - body.tagStart).contains("BACKGROUND=");
    return HasText(html, body) || background || HasText(html, Find(upper, "TITLE"));
}

PageRecovery::PageRecovery(const AppState& state, const PageSurface& surface)
    : state_(state), surface_(surface) {}

QString PageRecovery::Folder() const {
    return state_.RecoveryFolder;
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
