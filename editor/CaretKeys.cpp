#include "CaretKeys.h"

#include "Document.h"
#include "Element.h"
#include "QtText.h"
#include "Selection.h"

using namespace pls::page;

namespace {

// The element a click on the text at the point would report.
void TakeElementAt(EditState& state, const BoundaryPoint& point) {
    Element* holder = point.node->asElement() ? point.node->asElement() : point.node->parentElement();
    if (!holder)
        return;
    const QString tag = ToQString(holder->tagName()).toUpper();
    if (tag == "BODY")
        state.currentElement.reset();
    else if (tag == "FONT" || tag == "B" || tag == "A" || tag == "STRONG")
        state.currentElement = ElementRef(holder);
    else
        return;
    state.currentElementTag = tag;
}

} // namespace

std::optional<CaretStep> CaretStepFor(int keyCode, bool ctrl) {
    switch (CaretKey(keyCode)) {
    case CaretKey::Left:
        return ctrl ? CaretStep::WordBack : CaretStep::CharacterBack;
    case CaretKey::Right:
        return ctrl ? CaretStep::WordForward : CaretStep::CharacterForward;
    case CaretKey::Home:
        return ctrl ? CaretStep::PageStart : CaretStep::LineStart;
    case CaretKey::End:
        return ctrl ? CaretStep::PageEnd : CaretStep::LineEnd;
    }
    return std::nullopt;
}

bool PlaceCaret(EditState& state, const BoundaryPoint& point) {
    TextRange* range = state.currentTextRange.get();
    if (!range || range->setPoints(point, point) != DomResult::Ok)
        return false;
    state.document->selection().setRange(*range);
    TakeElementAt(state, point);
    return true;
}
