/*
 * Saves a text range as node paths and offsets, and puts it back by resolving those paths in the
 * range's own document.
 */
#include "EditMarks.h"

#include "Document.h"
#include "TextRange.h"

namespace pls::page {

SavedRange saveRange(const TextRange& range) {
    return {pathOf(*range.start().node), range.start().offset, pathOf(*range.end().node), range.end().offset};
}

bool restoreRange(TextRange& range, const SavedRange& saved) {
    if (range.isDetached())
        return false;
    Node* start = nodeAtPath(*range.document(), saved.startNode);
    Node* end = nodeAtPath(*range.document(), saved.endNode);
    // A path that leads to no node means the saved place is not on this page.
    if (!start || !end)
        return false;
    return range.setPoints({start, saved.startOffset}, {end, saved.endOffset}) == DomResult::Ok;
}

} // namespace pls::page
