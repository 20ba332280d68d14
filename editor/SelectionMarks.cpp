/*
 * Saves the edit state's selection as node paths and saved ranges, and restores it from them, so
 * the marks can outlive the nodes they name. TakeMarks records the current and selected elements
 * as paths, and the text range and the document selection as saved ranges. PutMarks clears the
 * state, then resolves each mark against the document; a mark that no longer resolves leaves its
 * part empty.
 */
#include "SelectionMarks.h"

#include "Document.h"
#include "Element.h"
#include "QtText.h"
#include "Selection.h"

using namespace pls::page;

namespace {

std::optional<NodePath> PathOf(const ElementRef& element) {
    // A null reference gives no path at all, not an empty path.
    return element ? std::optional<NodePath>(pathOf(*element.get())) : std::nullopt;
}

Element* ElementAt(const Document& document, const std::optional<NodePath>& path) {
    // No path, a path that finds no node, or a node that is not an element all give null.
    Node* node = path ? nodeAtPath(document, *path) : nullptr;
    return node ? node->asElement() : nullptr;
}

} // namespace

EditMarks TakeMarks(const EditState& state) {
    EditMarks marks;
    marks.currentElement = PathOf(state.currentElement);
    marks.selectedElement = PathOf(state.selectedElement);
    // A detached text range is not saved, so it comes back empty.
    if (state.currentTextRange && !state.currentTextRange->isDetached())
        marks.textRange = saveRange(*state.currentTextRange);
    if (state.document && state.document->selection().hasRange())
        marks.selection = saveRange(state.document->selection().createRange());
    return marks;
}

void PutMarks(EditState& state, const EditMarks& marks) {
    // Clearing first means a mark that fails to resolve leaves nothing of the earlier state
    // behind.
    state.ClearSelectionState();
    if (!state.document)
        return;
    Document& document = *state.document;
    if (Element* current = ElementAt(document, marks.currentElement)) {
        state.currentElement.reset(current);
        state.currentElementTag = ToQString(current->tagName()).toUpper();
    }
    state.selectedElement.reset(ElementAt(document, marks.selectedElement));
    if (marks.textRange) {
        auto range = std::make_unique<TextRange>(document);
        // The state's range is replaced only when the restore succeeds; otherwise it stays as
        // cleared.
        if (restoreRange(*range, *marks.textRange))
            state.currentTextRange = std::move(range);
    }
    TextRange selected(document);
    // A selection that cannot be restored empties the document's selection rather than leaving an
    // old one.
    if (marks.selection && restoreRange(selected, *marks.selection))
        document.selection().setRange(selected);
    else
        document.selection().empty();
}
