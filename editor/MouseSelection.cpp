#include "MouseSelection.h"

#include "Document.h"
#include "Element.h"
#include "NodePath.h"
#include "Selection.h"
#include "TableGrid.h"
#include "TextHolders.h"
#include "ViewBinding.h"

using namespace pls::page;

MouseSelection::Click MouseSelection::OnClick(const PointerReport& report) {
    // A click that ends a drag over text, or a Shift+click, leaves the text it selected selected, however
    // long the button was held still before it went up: that selection is what the commands act on.
    if (report.selection) {
        TakeSelection(*report.selection);
        return {""};
    }
    Element* source = SourceElement(report);
    const QString tag = report.tag.toUpper();
    state_.currentElementTag = tag;
    if (HoldsTypedText(tag) && tag != "TD")
        return ClickInText(report, source, tag);
    if (tag == "IMG" || tag == "TR" || tag == "TABLE") {
        state_.currentTextRange.reset();
        state_.currentElement = ElementRef(source);
        return {tag};
    }
    if (tag == "TD") {
        for (Element* child : source ? source->children() : std::vector<Element*>{}) {
            if (child->hasTag("FONT")) {
                state_.currentElementTag = "FONT";
                return ClickInText(report, child, "FONT");
            }
        }
        // A cell without a text block of its own takes what is typed itself.
        return ClickInText(report, source, "TD");
    }
    if (tag == "BODY")
        return ClickInText(report, nullptr, "BODY");
    return {""};
}

// The caret stands where the selection ends, and Shift with the caret keys goes on from where it began.
void MouseSelection::TakeSelection(const ViewSelection& selection) {
    binding_.TakeSelection(selection);
    const std::optional<BoundaryPoint> anchor = binding_.ToModel(selection.anchor);
    const std::optional<BoundaryPoint> focus = binding_.ToModel(selection.focus);
    if (!anchor || !focus)
        return;
    state_.currentTextRange = std::make_unique<TextRange>(*state_.document);
    state_.selectionAnchor = std::make_unique<TextRange>(*state_.document);
    if (state_.currentTextRange->setPoints(*focus, *focus) != DomResult::Ok ||
        state_.selectionAnchor->setPoints(*anchor, *anchor) != DomResult::Ok) {
        state_.currentTextRange.reset();
        state_.selectionAnchor.reset();
    }
}

MouseSelection::Click MouseSelection::ClickInText(const PointerReport& report, Element* element,
                                                  const QString& tag) {
    state_.currentTextRange = RangeAtPoint(report);
    state_.currentElement = ElementRef(element);
    if (!state_.currentTextRange)
        return {tag};
    // The click put the browser's caret there too; the document selection follows it at once.
    state_.document->selection().setRange(*state_.currentTextRange);
    if (!report.caretBox)
        return {tag};
    return {tag, report.caretBox->x(), report.caretBox->y(), report.caretBox->height()};
}

std::optional<QString> MouseSelection::OnDoubleClick(const PointerReport& report) {
    Element* source = SourceElement(report);
    const QString tag = report.tag.toUpper();
    state_.currentElementTag = tag;
    // Anywhere in a cell but on a picture, a double-click is for the cell's table.
    if (tag == "TR" || tag == "TD" || (tag != "IMG" && tag != "TABLE" && CellAround(source))) {
        if (Element* table = TableOf(source)) {
            SelectWhole(*table);
            state_.currentTextRange.reset();
            state_.currentElementTag = "TABLE";
            return state_.currentElementTag;
        }
        return std::nullopt;
    }
    if ((tag == "IMG" || tag == "FONT" || tag == "TABLE") && source) {
        SelectWhole(*source);
        state_.currentTextRange.reset();
    } else if (tag == "B" || tag == "STRONG") {
        Element* parent = source ? source->parentElement() : nullptr;
        if (parent && parent->hasTag("FONT")) {
            SelectWhole(*parent);
            state_.currentElementTag = "FONT";
        }
    } else if (tag == "BODY") {
        auto range = std::make_unique<TextRange>(state_.document->selection().createRange());
        range->move(MoveUnit::TextEdit, 1);
        state_.currentTextRange = std::move(range);
        state_.currentElement.reset();
        state_.selectedElement.reset();
    }
    return state_.currentElementTag;
}

// Highlights the element's text, so the element shows selected, and makes it the current and selected
// element.
void MouseSelection::SelectWhole(Element& element) {
    TextRange range = TextRange::bodyRange(*state_.document);
    range.moveToElementText(element);
    range.select();
    binding_.ShowSelection();
    state_.currentElement = ElementRef(&element);
    state_.selectedElement = ElementRef(&element);
}

Element* MouseSelection::SourceElement(const PointerReport& report) const {
    return ElementAt(report.target);
}

Element* MouseSelection::ElementAt(const QList<int>& path) const {
    if (!state_.document)
        return nullptr;
    Node* node = nodeAtPath(*state_.document, NodePath(path.begin(), path.end()));
    return node ? node->asElement() : nullptr;
}

std::unique_ptr<TextRange> MouseSelection::RangeAtPoint(const PointerReport& report) const {
    binding_.NoteReportedPoint(report.position, report.caret, report.caretBox);
    auto range = std::make_unique<TextRange>(TextRange::bodyRange(*state_.document));
    if (range->moveToPoint(binding_, report.position.x(), report.position.y()) != DomResult::Ok)
        return nullptr;
    return range;
}
