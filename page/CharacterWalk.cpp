/*
 * Steps through the page's characters one at a time from a boundary point, sorting each node into
 * a character element, text, a container to enter, or something passed over. nextCharacter and
 * previousCharacter mirror each other: both climb out of used-up text and containers to the point
 * beside them in the parent, enter text and containers, and return the first character they meet
 * as a span. hasCharacterBetween and compareByCharacters build on nextCharacter, so points with
 * nothing typed between them count as one place.
 */
#include "CharacterWalk.h"

#include "CharacterData.h"
#include "Element.h"
#include "Graphemes.h"
#include "TreeEditing.h"

namespace pls::page {

namespace {

// BR and IMG are one character each. SCRIPT, STYLE and TEMPLATE are passed over whole, and every
// other element is entered. Text directly inside a table part, comments and any other node are
// passed over.
enum class Kind { Character, Text, Container, Skipped };
Kind kindOf(const Node& node) {
    if (const Element* element = node.asElement()) {
        if (element->isHtmlNamed({"br", "img"}))
            return Kind::Character;
        return element->isHtmlNamed({"script", "style", "template"}) ? Kind::Skipped : Kind::Container;
    }
    if (node.type() == NodeType::Text && !(node.parent() && isTablePart(*node.parent())))
        return Kind::Text;
    return Kind::Skipped;
}

} // namespace

std::optional<CharacterSpan> nextCharacter(const BoundaryPoint& from, const Node& limit) {
    Node* node = from.node;
    std::size_t offset = from.offset;
    while (node) {
        // Inside character data, the character is one grapheme starting at the offset if this is
        // walkable text with bytes left. Otherwise (a comment, table whitespace or the end of the
        // text), the walk carries on from just after the node in its parent.
        if (const CharacterData* data = node->asCharacterData()) {
            if (kindOf(*node) == Kind::Text && offset < data->length())
                return CharacterSpan{
                    {node, offset}, {node, offset + graphemes::nextLength(data->data(), offset)}, node};
            offset = node->index() + 1;
            node = node->parent();
            continue;
        }
        Node* child = node->child(offset);
        if (!child) {
            // The walk ends only when it runs off the end of the limit or of the root, not on the
            // way out of text.
            if (node == &limit || !node->parent())
                return std::nullopt;
            offset = node->index() + 1;
            node = node->parent();
            continue;
        }
        switch (kindOf(*child)) {
        case Kind::Character:
            // A BR or IMG is stepped over in its parent, so the span runs from offset to offset +
            // 1 there and names the element.
            return CharacterSpan{{node, offset}, {node, offset + 1}, child};
        case Kind::Skipped:
            ++offset;
            break;
        case Kind::Text:
        case Kind::Container:
            // Text is entered at offset 0 and handled by the branch above on the next turn; an
            // empty text node is left again at once.
            node = child;
            offset = 0;
            break;
        }
    }
    return std::nullopt;
}

std::optional<CharacterSpan> previousCharacter(const BoundaryPoint& from, const Node& limit) {
    Node* node = from.node;
    std::size_t offset = from.offset;
    while (node) {
        if (const CharacterData* data = node->asCharacterData()) {
            // The span ends at the offset and starts one whole grapheme back: if previousLength
            // gives 3 at offset 5, the span is 2 to 5.
            if (kindOf(*node) == Kind::Text && offset > 0) {
                const std::size_t length = graphemes::previousLength(data->data(), offset);
                return CharacterSpan{{node, offset - length}, {node, offset}, node};
            }
            offset = node->index();
            node = node->parent();
            continue;
        }
        // At the start of a container, the walk goes on from the point just before it in its
        // parent, unlike the forward walk, which uses the point after.
        if (offset == 0) {
            if (node == &limit || !node->parent())
                return std::nullopt;
            offset = node->index();
            node = node->parent();
            continue;
        }
        Node* child = node->child(offset - 1);
        switch (kindOf(*child)) {
        case Kind::Character:
            return CharacterSpan{{node, offset - 1}, {node, offset}, child};
        case Kind::Skipped:
            --offset;
            break;
        case Kind::Text:
        case Kind::Container: {
            const CharacterData* data = child->asCharacterData();
            node = child;
            // Entered from the back: text at its byte length, an element after its last child.
            offset = data ? data->length() : child->childCount();
            break;
        }
        }
    }
    return std::nullopt;
}

bool hasCharacterBetween(const BoundaryPoint& a, const BoundaryPoint& b, const Node& limit) {
    const std::optional<CharacterSpan> next = nextCharacter(a, limit);
    // True only when the first character after a starts strictly before b. Two points on either
    // side of an empty SPAN have no character between them, so this gives false.
    return next && compareBoundaryPoints(next->before, b) < 0;
}

int compareByCharacters(const BoundaryPoint& a, const BoundaryPoint& b, const Node& limit) {
    const int order = compareBoundaryPoints(a, b);
    if (order < 0)
        return hasCharacterBetween(a, b, limit) ? -1 : 0;
    if (order > 0)
        return hasCharacterBetween(b, a, limit) ? 1 : 0;
    return 0;
}

} // namespace pls::page
