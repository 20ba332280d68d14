/*
 * Carries out the clipboard and placement commands on the page's document through EditState.
 * EditState holds the selection (an element in selectedElement, or the document's text selection),
 * the caret's currentTextRange, the current element and two clips: textClip for text and tagClip
 * for whole elements. Cut and Copy fill the clips with HTML. Paste and the insert functions put
 * HTML back through TextRange.pasteHtml or insertAdjacentHtml. The move functions nudge an element
 * with spaces and line breaks, or swap it with a nearby FONT or IMG element.
 */
#include "ElementOps.h"

#include "Document.h"
#include "Element.h"
#include "MarkupEscape.h"
#include "RangeContent.h"
#include "Selection.h"

#include <algorithm>

using namespace pls::page;

namespace {

// FONT and IMG elements are the ones that swap places and that new content goes after.
bool IsBlockOrPicture(const Element& element) {
    return element.hasTag("FONT") || element.hasTag("IMG");
}

// Finds the nearest element, the node itself or one above it, whose id is kPhotoPlaceholderId; a
// text node starts from its parent element, and a null node gives null.
Element* PhotoPlaceholderAround(Node* node) {
    Element* element = node && node->asElement() ? node->asElement() : node ? node->parentElement() : nullptr;
    for (; element; element = element->parentElement())
        if (element->attributeOrEmpty("id") == kPhotoPlaceholderId)
            return element;
    return nullptr;
}

// The frame and its words go; the new content stands where they stood.
void FillPhotoPlaceholder(Element& placeholder, const std::string& html) {
    // Once the id is gone, PhotoPlaceholderAround no longer finds this frame, so a later picture
    // is placed by the other rules.
    placeholder.removeAttribute("id");
    placeholder.setInnerHtml(html);
}

// Selects the element's text and pastes the HTML over it.
void PasteOverElementText(Document& document, Element& element, const std::string& html) {
    // A range over the whole body is narrowed to the element's text and made the document's
    // selection, so the paste replaces that text; an empty html deletes it, which is how
    // DeleteElement works.
    TextRange range = TextRange::bodyRange(document);
    range.moveToElementText(element);
    range.select();
    range.pasteHtml(html);
}

// The text block or picture to swap with: within 10 elements in document order, and neither inside the
// moving element nor around it, since moving past either would take the element out of the page.
Element* SwapPartner(const Document& document, const Element& selected, Toward toward) {
    const auto& elements = document.allElements();
    // Positions are sourceIndex values in allElements order. Selected at 40 going Next checks 41
    // to 50; selected at 3 going Previous checks 2, 1 and 0, then gives null on reaching -1, since
    // leaving the list ends the search at once.
    const long start = long(selected.sourceIndex());
    const long direction = toward == Toward::Next ? 1 : -1;
    for (long k = 1; k <= 10; ++k) {
        const long index = start + k * direction;
        if (index < 0 || index >= long(elements.size()))
            return nullptr;
        Element* candidate = elements[std::size_t(index)];
        if (IsBlockOrPicture(*candidate) && !selected.isInclusiveAncestorOf(*candidate) &&
            !candidate->isInclusiveAncestorOf(selected))
            return candidate;
    }
    return nullptr;
}

// Records the plain text of what was cut or copied, and whether it was a whole element rather than
// text.
void Remember(EditState& state, Selected selected, const TextRange& range) {
    state.clipText = range.text();
    state.lastCopiedElement = selected == Selected::Element;
}

// The parser leaves NUL out of the text it reads, and so does pasting.
void AppendPastedLine(std::string& html, std::string_view line) {
    // The line is copied so that its NUL bytes can be erased before it is escaped as text.
    std::string kept(line);
    std::erase(kept, '\0');
    appendEscaped(html, kept, EscapeMode::Text);
}

} // namespace

// Each CR, LF or CR LF pair ends a line and becomes one BR, and the text after the last break is
// appended too. "a\r\nb\rc" gives a<BR>b<BR>c, "\n\n" gives two BRs, and empty text gives an empty
// string.
std::string TextAsHtml(std::string_view text) {
    std::string html;
    html.reserve(text.size());
    std::size_t line = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        AppendPastedLine(html, text.substr(line, i - line));
        html += "<BR>";
        // A CR directly followed by LF is one break: the LF is skipped so it adds no second BR.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        line = i + 1;
    }
    AppendPastedLine(html, text.substr(line));
    return html;
}

// An element held in selectedElement wins over any text highlighted in the document. Text needs a
// selection of type "Text" whose range is non-empty and has non-empty text; anything else is
// Nothing.
Selected IfSelection(const EditState& state) {
    if (state.selectedElement)
        return Selected::Element;
    if (!state.document)
        return Selected::Nothing;
    const Selection& selection = state.document->selection();
    if (selection.type() != "Text")
        return Selected::Nothing;
    const TextRange range = selection.createRange();
    return !range.isEmpty() && !range.text().empty() ? Selected::Text : Selected::Nothing;
}

// Text goes to textClip as HTML and is deleted, leaving no empty shell. An element's outer HTML
// goes to tagClip and the element is removed from the page. The selected element is cleared even
// when it no longer resolves.
void Cut(EditState& state) {
    switch (IfSelection(state)) {
    case Selected::Text: {
        TextRange range = state.document->selection().createRange();
        Remember(state, Selected::Text, range);
        state.textClip = range.htmlText();
        DeleteSelectedText(state, Emptied::Go);
        break;
    }
    case Selected::Element:
        if (Element* element = state.selectedElement.get()) {
            TextRange range(*state.document);
            range.moveToElementText(*element);
            Remember(state, Selected::Element, range);
            state.tagClip = element->outerHtml();
            element->setOuterHtml("");
        }
        state.selectedElement.reset();
        break;
    case Selected::Nothing:
        break;
    }
}

bool DeleteSelectedText(EditState& state, Emptied emptied) {
    if (IfSelection(state) != Selected::Text)
        return false;
    TextRange range = state.document->selection().createRange();
    // Kept in the text where the selection began, so that what is typed next takes that text's look.
    TextRange caret = range;
    caret.collapse(CollapseTo::Start);
    if (emptied == Emptied::Go)
        range.pasteHtml("");
    else {
        // Stay deletes only the contents and puts the caret at the point deleteContents gives
        // back.
        const BoundaryPoint at = deleteContents({range.start(), range.end()});
        caret.setPoints(at, at);
    }
    // The existing range object is moved rather than replaced; a new one is made only when there
    // was none.
    if (state.currentTextRange)
        state.currentTextRange->setPoints(caret.start(), caret.end());
    else
        state.currentTextRange = std::make_unique<TextRange>(caret);
    // The anchor of a Shift selection is dropped, since the text it spanned is gone, and the
    // document selection becomes the collapsed caret.
    state.selectionAnchor.reset();
    state.document->selection().setRange(caret);
    return true;
}

void Copy(EditState& state) {
    const Selected selected = IfSelection(state);
    if (selected == Selected::Nothing)
        return;
    const TextRange range = state.document->selection().createRange();
    // For a selected element the HTML still comes from the document's selection range, not from
    // the element's outer HTML as Cut takes it.
    Remember(state, selected, range);
    (selected == Selected::Text ? state.textClip : state.tagClip) = range.htmlText();
}

void Paste(EditState& state, PasteFrom from, const std::string& clipboardText) {
    if (!state.document)
        return;
    // Only the system clipboard's text goes through TextAsHtml; the text clip already holds HTML.
    const std::string text = from == PasteFrom::TextClip ? state.textClip : TextAsHtml(clipboardText);
    const bool pastesText = from == PasteFrom::TextClip || from == PasteFrom::SystemClipboard;
    // Text about to be pasted first replaces any highlighted text, keeping the emptied elements so
    // the pasted text takes their look; an empty paste leaves the selection alone.
    if (pastesText && !text.empty())
        DeleteSelectedText(state, Emptied::Stay);
    state.selectedElement.reset();
    // An element clip goes after the current element, or at the end of the body when there is
    // none, and the document selection is then cleared.
    if (from == PasteFrom::TagClip) {
        if (state.tagClip.empty())
            return;
        if (Element* current = state.currentElement.get())
            current->insertAdjacentHtml(AdjacentPosition::AfterEnd, state.tagClip);
        else
            AddNewElement(state, state.tagClip);
        state.document->selection().empty();
        return;
    }
    if (!pastesText || text.empty())
        return;
    // Without a caret range the text is appended at the end of the body as new content; with one
    // it is pasted at the range.
    TextRange* range = state.currentTextRange.get();
    if (!range) {
        AddNewElement(state, text);
        return;
    }
    if (range->isEmpty())
        range->move(MoveUnit::Character, 0);
    range->pasteHtml(text);
}

void DeleteElement(EditState& state, Element* element) {
    if (state.document && element)
        PasteOverElementText(*state.document, *element, "");
}

void ReplaceElemHTML(EditState& state, Element* element, const std::string& html) {
    if (state.document && element)
        PasteOverElementText(*state.document, *element, html);
}

void AddNewElement(EditState& state, const std::string& html) {
    if (Element* body = state.document ? state.document->body() : nullptr)
        body->insertAdjacentHtml(AdjacentPosition::BeforeEnd, html);
}

void InsertElementHTML(EditState& state, const std::string& html) {
    Element* current = state.currentElement.get();
    if (!state.document)
        return;
    // The checks run in this order, so a placeholder around the current element wins even when
    // that element is a FONT, IMG, cell or table. With no current element, only the end of the
    // body remains.
    if (Element* placeholder = PhotoPlaceholderAround(current)) {
        FillPhotoPlaceholder(*placeholder, html);
    } else if (current && IsBlockOrPicture(*current)) {
        current->insertAdjacentHtml(AdjacentPosition::AfterEnd, html);
    } else if (current && current->hasTag("TD")) {
        current->insertAdjacentHtml(AdjacentPosition::BeforeEnd, html);
    } else if (current && current->hasTag("TABLE")) {
        // The first TD among the table's descendants takes the content.
        const std::vector<Element*> inside = current->descendants();
        const auto cell =
            std::find_if(inside.begin(), inside.end(), [](Element* e) { return e->hasTag("TD"); });
        (cell != inside.end() ? *cell : current)->insertAdjacentHtml(AdjacentPosition::BeforeEnd, html);
    } else {
        AddNewElement(state, html);
    }
}

void InsertAtCaret(EditState& state, const std::string& html) {
    TextRange* range = state.currentTextRange.get();
    if (!range || !state.document) {
        InsertElementHTML(state, html);
        return;
    }
    if (Element* placeholder = PhotoPlaceholderAround(range->start().node)) {
        FillPhotoPlaceholder(*placeholder, html);
        return;
    }
    // Collapsing to the end keeps any text the range covers and puts the new content after it.
    range->collapse(CollapseTo::End);
    range->pasteHtml(html);
}

// Right and Down insert a non-breaking space or a BR before the element. Left and Up take one back
// out, and only when exactly that stands directly before it.
void MoveElementOneSpace(EditState& state, Nudge nudge) {
    Element* current = state.currentElement.get();
    if (!state.document || !current)
        return;
    switch (nudge) {
    case Nudge::Left: {
        TextRange range = TextRange::bodyRange(*state.document);
        range.moveToElementText(*current);
        // The range steps one character back from the element's text and is then widened one
        // character forward; it is deleted only when what it holds is exactly &nbsp;.
        range.move(MoveUnit::Character, -1);
        range.moveEnd(MoveUnit::Character, 1);
        if (range.htmlText() == "&nbsp;")
            range.pasteHtml("");
        break;
    }
    case Nudge::Up: {
        const std::size_t index = current->sourceIndex();
        // The element just before in document order is removed only if it is a BR; at index 0
        // there is none.
        Element* previous = index > 0 ? state.document->elementAt(index - 1) : nullptr;
        if (previous && previous->hasTag("BR"))
            previous->setOuterHtml("");
        break;
    }
    case Nudge::Right:
        current->insertAdjacentHtml(AdjacentPosition::BeforeBegin, "&nbsp;");
        break;
    case Nudge::Down:
        current->insertAdjacentHtml(AdjacentPosition::BeforeBegin, "<BR>");
        break;
    }
}

// The element's HTML is taken, the element is removed, and the HTML is inserted before the partner
// going back or after it going forward. A picture with a FONT block three elements later, moved
// Next, ends up just after that block.
MoveResult MoveElementOneElement(EditState& state, Toward toward) {
    Element* selected = state.selectedElement.get();
    if (!selected || !state.document)
        return MoveResult::NothingSelected;
    if (!IsBlockOrPicture(*selected))
        return MoveResult::NotBlockOrPicture;
    Element* target = SwapPartner(*state.document, *selected, toward);
    if (!target)
        return MoveResult::NoPartner;
    const std::string html = selected->outerHtml();
    // The partner is held through an ElementRef across the removal and is used only if get() still
    // gives it.
    ElementRef partner(target);
    ReplaceElemHTML(state, selected, "");
    if (Element* still = partner.get())
        still->insertAdjacentHtml(
            toward == Toward::Previous ? AdjacentPosition::BeforeBegin : AdjacentPosition::AfterEnd, html);
    // The selection is cleared, since the element it named was removed and rebuilt from HTML.
    state.selectedElement.reset();
    return MoveResult::Moved;
}
