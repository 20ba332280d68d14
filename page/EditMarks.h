#pragma once

#include "NodePath.h"

#include <optional>

namespace pls::page {

class Document;
class TextRange;

// A range written down by paths, so that it can be put back on the page after the page changed and changed
// back (undo replaces nodes by equal ones; a live range would have followed the change instead).
struct SavedRange {
    NodePath startNode;
    std::size_t startOffset = 0;
    NodePath endNode;
    std::size_t endOffset = 0;

    bool operator==(const SavedRange&) const = default;
};

SavedRange saveRange(const TextRange& range);
// Moves the range to the saved points; false when they are not on this page.
bool restoreRange(TextRange& range, const SavedRange& saved);

// What the editor points at when a step of the history begins or ends: the current element, the current text
// range, the selected element and the document selection. Empty fields stand for "none".
struct EditMarks {
    std::optional<NodePath> currentElement;
    std::optional<NodePath> selectedElement;
    std::optional<SavedRange> textRange;
    std::optional<SavedRange> selection;
};

} // namespace pls::page
