/*
 * Tells whether the visible text of a selection's runs is all bold, and takes bold away from runs.
 * removeBold splits each bold ancestor around a run until none is left below the limit, unwraps
 * bold elements inside the run, and only then merges adjacent text within the smallest node that
 * holds the whole span.
 */
#include "BoldRemoval.h"

#include "CharacterData.h"
#include "Document.h"
#include "Element.h"
#include "TextRange.h"
#include "TreeEditing.h"

namespace pls::page {

namespace {

bool insideBold(const Node& node, const Node& limit) {
    for (const Node* up = &node; up && up != &limit; up = up->parent())
        if (isBoldElement(*up))
            return true;
    return false;
}

} // namespace

bool allBold(const std::vector<NodeRun>& runs, const Node& limit) {
    // Stays false for runs without visible text, so a blank selection is never called bold.
    bool any = false;
    for (const auto& [first, last] : runs)
        for (Node* node = first; node; node = node == last ? nullptr : node->nextSibling()) {
            const Node* after = node->nextSkippingChildren();
            for (Node* inner = node; inner && inner != after; inner = inner->nextInTree())
                if (inner->type() == NodeType::Text && hasVisibleContent(*inner)) {
                    if (!insideBold(*inner, limit))
                        return false;
                    any = true;
                }
        }
    return any;
}

namespace {

// Splits the nearest bold ancestor of the run around it and unwraps the part that holds the run; false when
// the run has no bold ancestor.
bool splitBoldAncestor(Node& first, Node& last, const Node& limit) {
    for (Node* up = first.parent(); up && up != &limit; up = up->parent()) {
        Element* bold = isBoldElement(*up) ? up->asElement() : nullptr;
        if (!bold)
            continue;
        // Splitting after the run first lets tail be taken as bold's next sibling before the
        // second split puts the run's part there; that middle part is unwrapped, and leftovers
        // that are empty are removed.
        splitElementAt(*bold, pointAfter(last));
        Node* tail = bold->nextSibling();
        splitElementAt(*bold, pointBefore(first));
        unwrapElement(*bold->nextSibling()->asElement(), JoinText::No);
        removeIfEmpty(*tail, JoinText::No);
        removeIfEmpty(*bold, JoinText::No);
        return true;
    }
    return false;
}

void unwrapBoldInside(Node& first, Node& last) {
    for (Node* node = &first; node;) {
        // Taken before the node may be unwrapped.
        Node* next = node == &last ? nullptr : node->nextSibling();
        if (Element* element = node->asElement()) {
            for (Element* inner : element->descendants())
                if (isBoldElement(*inner))
                    unwrapElement(*inner, JoinText::No);
            if (isBoldElement(*element))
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
void removeBold(const std::vector<NodeRun>& runs, const Node& limit) {
    Document& document = runs.front().first->document();
    TextRange span(document);
    // A TextRange follows the changes below, so afterwards it still spans what the runs became.
    span.setPoints(pointBefore(*runs.front().first), pointAfter(*runs.back().second));
    for (const auto& [first, last] : runs) {
        // Repeats until no bold ancestor is left below the limit, so nested bold such as B inside
        // STRONG all goes.
        while (splitBoldAncestor(*first, *last, limit)) {
        }
        unwrapBoldInside(*first, *last);
    }
    Node& container = commonContainer(span.start(), span.end());
    // A text container is not normalized itself; its parent is, so the text can join its
    // neighbours.
    normalizeSubtree(container.asCharacterData() ? *container.parent() : container);
}

} // namespace pls::page
