/*
 * Computes where the caret goes for each caret step, working on the page tree only, then settles
 * it where it can stand. Steps go through previousCharacter and nextCharacter, whose spans are one
 * character of text or an element such as BR; word steps group them by spaces, line steps by the
 * enclosing block and BR elements, cell steps by the cells of one table. caretTarget chains
 * stepped and caretPlace, and a step that cannot move gives back the point it was given.
 */
#include "CaretMotion.h"

#include "CharacterData.h"
#include "CharacterWalk.h"
#include "Element.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace pls::page {

namespace {

enum class Direction { Back, Forward };

std::optional<CharacterSpan> characterFrom(const BoundaryPoint& point, Direction direction,
                                           const Node& limit) {
    return direction == Direction::Back ? previousCharacter(point, limit) : nextCharacter(point, limit);
}

BoundaryPoint beyond(const CharacterSpan& character, Direction direction) {
    return direction == Direction::Back ? character.before : character.after;
}

bool isText(const CharacterSpan& character) {
    return character.node->asCharacterData() != nullptr;
}

bool isSpace(const CharacterSpan& character) {
    const CharacterData* data = character.node->asCharacterData();
    if (!data)
        return false;
    const std::string_view text =
        std::string_view(data->data())
            .substr(character.before.offset, character.after.offset - character.before.offset);
    // The character's bytes are compared whole: space, tab, line feed, carriage return, form feed
    // or the two-byte UTF-8 no-break space.
    return text == " " || text == "\t" || text == "\n" || text == "\r" || text == "\f" || text == "\xC2\xA0";
}

bool isLineBreak(const CharacterSpan& character) {
    const Element* element = character.node->asElement();
    return element && element->isHtmlNamed({"br"});
}

// Steps over characters as long as they pass the test.
template <typename Test>
BoundaryPoint stepWhile(BoundaryPoint point, Direction direction, const Node& limit, Test passes) {
    while (const std::optional<CharacterSpan> character = characterFrom(point, direction, limit)) {
        if (!passes(*character))
            break;
        // Also stops at the limit's edge, where characterFrom gives nothing.
        point = beyond(*character, direction);
    }
    return point;
}

BoundaryPoint characterStep(const BoundaryPoint& from, Direction direction, const Node& limit) {
    const std::optional<CharacterSpan> character = characterFrom(from, direction, limit);
    return character ? beyond(*character, direction) : from;
}

// Forward: over the rest of the word and the spaces after it. Back: over the spaces, then the word.
BoundaryPoint wordStep(const BoundaryPoint& from, Direction direction, const Node& limit) {
    const std::optional<CharacterSpan> first = characterFrom(from, direction, limit);
    if (!first)
        return from;
    // An element such as BR counts as a word of its own.
    if (!isText(*first))
        return beyond(*first, direction);
    const auto inWord = [](const CharacterSpan& c) {
        return isText(c) && !isSpace(c);
    };
    const auto space = [](const CharacterSpan& c) {
        return isSpace(c);
    };
    // Forward from the start of "ab cd": over "ab" to 2, then the space to 3. Back from 3: over
    // the space to 2, then "ab" to 0.
    if (direction == Direction::Forward)
        return stepWhile(stepWhile(from, direction, limit, inWord), direction, limit, space);
    return stepWhile(stepWhile(from, direction, limit, space), direction, limit, inWord);
}

// The nearest element around the node whose content lines up in lines of its own.
const Node& blockOf(const Node& node, const Node& limit) {
    for (const Node* up = &node; up && up != &limit; up = up->parent()) {
        const Element* element = up->asElement();
        if (element &&
            element->isHtmlNamed({"address", "blockquote", "caption", "center", "dd", "div", "dt", "h1", "h2",
                                  "h3", "h4", "h5", "h6", "li", "p", "pre", "td", "th"}))
            return *up;
    }
    // Outside every listed block, the limit itself is the block.
    return limit;
}

BoundaryPoint lineEdge(const BoundaryPoint& from, Direction direction, const Node& limit) {
    const Node& block = blockOf(*from.node, limit);
    // A line here is a stretch of one block between BR elements; text wrapped by the view is not
    // seen.
    return stepWhile(from, direction, limit, [&](const CharacterSpan& c) {
        return !isLineBreak(c) && &blockOf(*c.node, limit) == &block;
    });
}

Element* enclosing(const Node& node, std::initializer_list<std::string_view> names, const Node& limit) {
    // Starts at the parent, so a cell is never its own enclosing cell.
    for (Node* up = node.parent(); up && up != &limit; up = up->parent()) {
        if (Element* element = up->asElement(); element && element->isHtmlNamed(names))
            return element;
    }
    return nullptr;
}

BoundaryPoint cellStep(const BoundaryPoint& from, Direction direction, Node& limit) {
    Element* cell = from.node->asElement() && from.node->asElement()->isHtmlNamed({"td", "th"})
                        ? from.node->asElement()
                        : enclosing(*from.node, {"td", "th"}, limit);
    Element* table = cell ? enclosing(*cell, {"table"}, limit) : nullptr;
    if (!table)
        return from;
    // The table's own cells, not those of tables inside them.
    std::vector<Element*> cells;
    for (Element* element : table->descendants()) {
        if (element->isHtmlNamed({"td", "th"}) && enclosing(*element, {"table"}, limit) == table)
            cells.push_back(element);
    }
    // The cell is always found: it lies in the table, and the table is its nearest enclosing one.
    const auto at = std::find(cells.begin(), cells.end(), cell);
    // At the table's last cell going forward, or its first going back, the caret stays.
    if (direction == Direction::Forward ? at + 1 >= cells.end() : at == cells.begin())
        return from;
    // The caret lands at the end of the neighbouring cell's contents.
    return pointAtEnd(**(direction == Direction::Forward ? at + 1 : at - 1));
}

BoundaryPoint stepped(const BoundaryPoint& from, CaretStep step, Node& limit) {
    switch (step) {
    case CaretStep::CharacterBack:
        return characterStep(from, Direction::Back, limit);
    case CaretStep::CharacterForward:
        return characterStep(from, Direction::Forward, limit);
    case CaretStep::WordBack:
        return wordStep(from, Direction::Back, limit);
    case CaretStep::WordForward:
        return wordStep(from, Direction::Forward, limit);
    case CaretStep::LineStart:
        return lineEdge(from, Direction::Back, limit);
    case CaretStep::LineEnd:
        return lineEdge(from, Direction::Forward, limit);
    case CaretStep::PageStart:
    case CaretStep::ScreenUp:
        return {&limit, 0};
    case CaretStep::PageEnd:
    case CaretStep::ScreenDown:
        return pointAtEnd(limit);
    case CaretStep::LineUp:
        // One character beyond the line's edge, so LineUp ends before the BR or block edge that
        // starts the line, and LineDown after the one that ends it.
        return characterStep(lineEdge(from, Direction::Back, limit), Direction::Back, limit);
    case CaretStep::LineDown:
        return characterStep(lineEdge(from, Direction::Forward, limit), Direction::Forward, limit);
    case CaretStep::NextCell:
        return cellStep(from, Direction::Forward, limit);
    case CaretStep::PreviousCell:
        return cellStep(from, Direction::Back, limit);
    }
    return from;
}

} // namespace

// True for the line and screen steps; stepped answers these from the tree alone, by blocks and BR,
// or by the limit's two ends.
bool needsLayout(CaretStep step) {
    switch (step) {
    case CaretStep::LineStart:
    case CaretStep::LineEnd:
    case CaretStep::LineUp:
    case CaretStep::LineDown:
    case CaretStep::ScreenUp:
    case CaretStep::ScreenDown:
        return true;
    default:
        return false;
    }
}

BoundaryPoint caretTarget(const BoundaryPoint& from, CaretStep step, Node& limit) {
    return caretPlace(stepped(from, step, limit), limit);
}

BoundaryPoint caretPlace(const BoundaryPoint& point, const Node& limit) {
    // A point inside text needs no settling.
    if (point.node->asCharacterData())
        return point;
    const Node& block = blockOf(*point.node, limit);
    const std::optional<CharacterSpan> before = previousCharacter(point, limit);
    const std::optional<CharacterSpan> after = nextCharacter(point, limit);
    const auto textIn = [&](const std::optional<CharacterSpan>& c, const Node* in) {
        return c && isText(*c) && (!in || &blockOf(*c->node, limit) == in);
    };
    // Text of the same block is preferred, the end of the text before over the start of the text
    // after.
    if (textIn(before, &block))
        return before->after;
    if (textIn(after, &block))
        return after->before;
    // Beside a picture, or in an empty cell, the caret stays in its own paragraph or cell.
    if (&block != &limit)
        return point;
    // Only outside every listed block may the caret go to text of another block.
    if (textIn(before, nullptr))
        return before->after;
    if (textIn(after, nullptr))
        return after->before;
    return point;
}

} // namespace pls::page
