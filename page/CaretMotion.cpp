#include "CaretMotion.h"

#include "CharacterData.h"
#include "CharacterWalk.h"
#include "Element.h"

#include <string_view>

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
    if (!isText(*first))
        return beyond(*first, direction);
    const auto inWord = [](const CharacterSpan& c) {
        return isText(c) && !isSpace(c);
    };
    const auto space = [](const CharacterSpan& c) {
        return isSpace(c);
    };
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
    return limit;
}

BoundaryPoint lineEdge(const BoundaryPoint& from, Direction direction, const Node& limit) {
    const Node& block = blockOf(*from.node, limit);
    return stepWhile(from, direction, limit, [&](const CharacterSpan& c) {
        return !isLineBreak(c) && &blockOf(*c.node, limit) == &block;
    });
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
        return {&limit, 0};
    case CaretStep::PageEnd:
        return pointAtEnd(limit);
    }
    return from;
}

} // namespace

BoundaryPoint caretTarget(const BoundaryPoint& from, CaretStep step, Node& limit) {
    return caretPlace(stepped(from, step, limit), limit);
}

BoundaryPoint caretPlace(const BoundaryPoint& point, const Node& limit) {
    if (point.node->asCharacterData())
        return point;
    if (const std::optional<CharacterSpan> before = previousCharacter(point, limit);
        before && isText(*before))
        return before->after;
    if (const std::optional<CharacterSpan> after = nextCharacter(point, limit); after && isText(*after))
        return after->before;
    return point;
}

} // namespace pls::page
