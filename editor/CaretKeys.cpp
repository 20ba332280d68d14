/*
 * Turns caret keys into caret steps and moves the current text range, keeping any Shift selection.
 * CaretStepFor and ExtendFor give the step and whether it extends the selection. SelectionEdge
 * picks where a plain Left or Right collapses a selection. PlaceCaret moves the caret, rebuilds
 * the document selection from the anchor and records the element at the new point.
 */
#include "CaretKeys.h"

#include "Document.h"
#include "Element.h"
#include "QtText.h"
#include "Selection.h"
#include "TextHolders.h"

using namespace pls::page;

namespace {

// The element a click on the text at the point would report.
void TakeElementAt(EditState& state, const BoundaryPoint& point) {
    // A text node reports its parent element. BODY clears the current element but still records
    // its tag, and a tag that holds no typed text leaves the state unchanged.
    Element* holder = point.node->asElement() ? point.node->asElement() : point.node->parentElement();
    if (!holder)
        return;
    const QString tag = ToQString(holder->tagName()).toUpper();
    if (tag == "BODY")
        state.currentElement.reset();
    else if (HoldsTypedText(tag))
        state.currentElement = ElementRef(holder);
    else
        return;
    state.currentElementTag = tag;
}

} // namespace

std::optional<CaretStep> CaretStepFor(int keyCode, bool ctrl, bool shift) {
    switch (CaretKey(keyCode)) {
    case CaretKey::Tab:
        // Ctrl+Tab moves no caret. Shift matters only for Tab here; code 37 with Ctrl, for
        // example, gives WordBack.
        if (ctrl)
            return std::nullopt;
        return shift ? CaretStep::PreviousCell : CaretStep::NextCell;
    case CaretKey::Up:
        return CaretStep::LineUp;
    case CaretKey::Down:
        return CaretStep::LineDown;
    case CaretKey::PageUp:
        return CaretStep::ScreenUp;
    case CaretKey::PageDown:
        return CaretStep::ScreenDown;
    case CaretKey::Left:
        return ctrl ? CaretStep::WordBack : CaretStep::CharacterBack;
    case CaretKey::Right:
        return ctrl ? CaretStep::WordForward : CaretStep::CharacterForward;
    case CaretKey::Home:
        return ctrl ? CaretStep::PageStart : CaretStep::LineStart;
    case CaretKey::End:
        return ctrl ? CaretStep::PageEnd : CaretStep::LineEnd;
    }
    // Codes outside the listed keys match no case and end here.
    return std::nullopt;
}

bool KeepsColumn(CaretStep step) {
    return step == CaretStep::LineUp || step == CaretStep::LineDown || step == CaretStep::ScreenUp ||
           step == CaretStep::ScreenDown;
}

Extend ExtendFor(CaretStep step, bool shift) {
    const bool cell = step == CaretStep::NextCell || step == CaretStep::PreviousCell;
    return shift && !cell ? Extend::Yes : Extend::No;
}

std::optional<BoundaryPoint> SelectionEdge(const EditState& state, CaretStep step) {
    if ((step != CaretStep::CharacterBack && step != CaretStep::CharacterForward) ||
        !state.currentTextRange || !state.selectionAnchor)
        return std::nullopt;
    const BoundaryPoint& anchor = state.selectionAnchor->start();
    const BoundaryPoint& caret = state.currentTextRange->start();
    const bool anchorFirst = compareBoundaryPoints(anchor, caret) <= 0;
    // With the anchor before the caret, Left gives the anchor and Right gives the caret, which are
    // the selection's left and right edges.
    return (step == CaretStep::CharacterBack) == anchorFirst ? anchor : caret;
}

bool PlaceCaret(EditState& state, const BoundaryPoint& point, Extend extend) {
    TextRange* caret = state.currentTextRange.get();
    if (!caret)
        return false;
    if (extend == Extend::No)
        state.selectionAnchor.reset();
    else if (!state.selectionAnchor)
        state.selectionAnchor = std::make_unique<TextRange>(*caret);
    if (caret->setPoints(point, point) != DomResult::Ok)
        return false;
    TextRange selected = *caret;
    if (state.selectionAnchor) {
        const BoundaryPoint& anchor = state.selectionAnchor->start();
        const bool forward = compareBoundaryPoints(anchor, point) <= 0;
        // The document selection always runs from the earlier point to the later one.
        selected.setPoints(forward ? anchor : point, forward ? point : anchor);
    }
    state.document->selection().setRange(selected);
    TakeElementAt(state, point);
    return true;
}
