/*
 * Draws random edits of a page from a seeded Mersenne Twister, so a seed replays the same sequence
 * as long as the calls to pick keep their order. step always draws a snippet and a range first,
 * then one of six operations, or nine when the kinds are All. someRange and someElement supply the
 * targets, and changeElement makes the attribute and move edits. An operation that finds no usable
 * element does nothing.
 */
#include "RandomEdits.h"

#include "CommandQuery.h"
#include "FormatCommand.h"

#include <string>
#include <vector>

namespace pls::page::test {

namespace {

// Plain text, an entity, empty and lone-space input, inline and block markup, a table, and code
// points of two and four UTF-8 bytes.
const std::vector<std::string> snippets{"x",
                                        "&nbsp;",
                                        "<BR>",
                                        "<B>b</B>",
                                        "<FONT COLOR=\"#FF0000\">f</FONT>",
                                        "<IMG SRC=\"a.gif\">",
                                        "",
                                        "<p>para</p>",
                                        "<table><tr><td>c</td></tr></table>",
                                        "ü🐢",
                                        "<A HREF=\"x\">l</A>",
                                        " "};

const std::vector<std::string> attributeNames{"align", "COLOR", "bgcolor", "style", "Width"};

} // namespace

TextRange RandomEdits::someRange(Document& document) {
    TextRange range(document);
    // A new range starts at the page start and is moved 0 to 59 characters, stopping at the page
    // end. A third of the time it then stays collapsed; otherwise its end goes 0 to 11 characters
    // further.
    range.move(MoveUnit::Character, pick(60));
    range.moveEnd(MoveUnit::Character, pick(3) == 0 ? 0 : pick(12));
    return range;
}

Element* RandomEdits::someElement(Document& document) {
    const auto& elements = document.allElements();
    // pick(0) would build a distribution over 0 to -1, so an empty list must return before it.
    if (elements.empty())
        return nullptr;
    Element* element = elements[static_cast<std::size_t>(pick(static_cast<int>(elements.size())))];
    // The HTML, HEAD and BODY elements are never handed out, so no edit replaces, removes or moves
    // them.
    return element->hasTag("HTML") || element->hasTag("HEAD") || element->hasTag("BODY") ? nullptr : element;
}

// Attributes set and removed, and an element moved past its next sibling, as the property panels and the
// move buttons do.
void RandomEdits::changeElement(Document& document) {
    Element* element = someElement(document);
    if (!element)
        return;
    const std::string& name = attributeNames[static_cast<std::size_t>(pick(int(attributeNames.size())))];
    switch (pick(3)) {
    case 0:
        element->setAttribute(name, pick(2) ? "center" : "#ABCDEF");
        break;
    case 1:
        // Half the time the drawn name is removed, whether the element has it or not; otherwise
        // its first attribute goes, and the empty check keeps attributes()[0] from reading an
        // empty list.
        if (pick(2) || element->attributes().empty())
            element->removeAttribute(name);
        else
            element->removeAttribute(element->attributes()[0].name);
        break;
    case 2:
        // Past an element only: passing text would leave two text nodes side by side, which no parse makes.
        if (Node* next = element->nextSibling(); next && next->asElement())
            document.moveNodes(*element, 1, *element->parent(), next->index() + 1);
        break;
    }
}

void RandomEdits::step(Document& document) {
    const std::string& html = snippets[static_cast<std::size_t>(pick(static_cast<int>(snippets.size())))];
    TextRange range = someRange(document);
    // Cases 6 to 8 are reachable only with EditKinds::All.
    switch (pick(kinds_ == EditKinds::All ? 9 : 6)) {
    case 0:
        range.pasteHtml(html);
        break;
    case 1:
        range.setText(range.text() + " ");
        break;
    case 2:
        // pick(6) casts only the values 0 to 5; the query then reads the colour of the range after
        // the change.
        execCommand(range, static_cast<FormatCommand>(pick(6)), "#00FF00");
        queryCommandValue(range, QueryCommand::ForeColor);
        break;
    case 3:
        if (Element* element = someElement(document))
            element->insertAdjacentHtml(static_cast<AdjacentPosition>(pick(4)), html);
        break;
    case 4:
        if (Element* element = someElement(document))
            element->setOuterHtml(pick(2) ? "" : html);
        break;
    case 5:
        // A Backspace as the editor makes it: the HTML is read and dropped, then the range
        // collapses, steps back 0 to 4 characters, widens by one and is pasted over with nothing.
        range.htmlText();
        range.move(MoveUnit::Character, -pick(5));
        range.moveEnd(MoveUnit::Character, 1);
        range.pasteHtml("");
        break;
    case 6:
        changeElement(document);
        break;
    case 7:
        if (pick(2))
            document.setTitle(pick(2) ? "Für dich 💌" : "");
        else
            document.setBackgroundColor(pick(2) ? "#FFEEDD" : "");
        break;
    case 8:
        execCommand(range, FormatCommand::CreateLink, "http://example.org/ü");
        break;
    }
}

} // namespace pls::page::test
