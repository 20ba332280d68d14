#include "StyleRemoval.h"

#include "CharacterData.h"
#include "Document.h"
#include "Element.h"
#include "TextRange.h"
#include "TreeEditing.h"

#include <vector>

namespace pls::page {

std::string_view styleTag(ToggledStyle style) {
    switch (style) {
    case ToggledStyle::Italic:
        return "i";
    case ToggledStyle::Underline:
        return "u";
    case ToggledStyle::Bold:
        break;
    }
    return "b";
}

bool isStyleElement(const Node& node, ToggledStyle style) {
    const Element* element = node.asElement();
    if (!element)
        return false;
    switch (style) {
    case ToggledStyle::Italic:
        return element->hasTag("I") || element->hasTag("EM");
    case ToggledStyle::Underline:
        return element->hasTag("U");
    case ToggledStyle::Bold:
        break;
    }
    return element->hasTag("B") || element->hasTag("STRONG");
}

namespace {

bool insideStyle(const Node& node, const Node& limit, ToggledStyle style) {
    for (const Node* up = &node; up && up != &limit; up = up->parent())
        if (isStyleElement(*up, style))
            return true;
    return false;
}

} // namespace

bool allStyled(const std::vector<NodeRun>& runs, const Node& limit, ToggledStyle style) {
    bool any = false;
    for (const auto& [first, last] : runs)
        for (Node* node = first; node; node = node == last ? nullptr : node->nextSibling()) {
            const Node* after = node->nextSkippingChildren();
            for (Node* inner = node; inner && inner != after; inner = inner->nextInTree())
                if (inner->type() == NodeType::Text && hasVisibleContent(*inner)) {
                    if (!insideStyle(*inner, limit, style))
                        return false;
                    any = true;
                }
        }
    return any;
}

namespace {

enum class Edge { First, Last };

// A piece that a split left beside the run holds, along its edge towards the run, its part of each element
// between the run and the styled element. A part that kept nothing goes, deepest first, and with them the
// piece when nothing is left in it; elements that were empty before are not on that edge and stay.
void removeEmptyParts(Node& piece, std::size_t between, Edge edge) {
    std::vector<Node*> parts{&piece};
    while (parts.size() <= between) {
        Node* next = edge == Edge::Last ? parts.back()->lastChild() : parts.back()->firstChild();
        if (!next || !next->asElement())
            break;
        parts.push_back(next);
    }
    for (auto part = parts.rbegin(); part != parts.rend() && (*part)->childCount() == 0; ++part)
        removeIfEmpty(**part, JoinText::No);
}

// Splits the nearest styled ancestor of the run around it and unwraps the part that holds the run; false when
// the run has no styled ancestor.
bool splitStyledAncestor(Node& first, Node& last, const Node& limit, ToggledStyle style) {
    std::size_t between = 0;
    for (Node* up = first.parent(); up && up != &limit; up = up->parent(), ++between) {
        Element* styled = isStyleElement(*up, style) ? up->asElement() : nullptr;
        if (!styled)
            continue;
        splitElementAt(*styled, pointAfter(last));
        Node* tail = styled->nextSibling();
        splitElementAt(*styled, pointBefore(first));
        unwrapElement(*styled->nextSibling()->asElement(), JoinText::No);
        removeEmptyParts(*tail, between, Edge::First);
        removeEmptyParts(*styled, between, Edge::Last);
        return true;
    }
    return false;
}

void unwrapStyledInside(Node& first, Node& last, ToggledStyle style) {
    for (Node* node = &first; node;) {
        Node* next = node == &last ? nullptr : node->nextSibling();
        if (Element* element = node->asElement()) {
            for (Element* inner : element->descendants())
                if (isStyleElement(*inner, style))
                    unwrapElement(*inner, JoinText::No);
            if (isStyleElement(*element, style))
                unwrapElement(*element, JoinText::No);
        }
        node = next;
    }
}

Node& commonContainer(const BoundaryPoint& a, const BoundaryPoint& b) {
    Node* node = a.node;
    while (!node->isInclusiveAncestorOf(*b.node))
        node = node->parent();
    return *node;
}

} // namespace

// Text is joined only at the end: until then every node of the runs stays alive.
void removeStyle(const std::vector<NodeRun>& runs, const Node& limit, ToggledStyle style) {
    Document& document = runs.front().first->document();
    TextRange span(document);
    span.setPoints(pointBefore(*runs.front().first), pointAfter(*runs.back().second));
    for (const auto& [first, last] : runs) {
        while (splitStyledAncestor(*first, *last, limit, style)) {
        }
        unwrapStyledInside(*first, *last, style);
    }
    Node& container = commonContainer(span.start(), span.end());
    normalizeSubtree(container.asCharacterData() ? *container.parent() : container);
}

} // namespace pls::page
