/*
 * Replaces a page's content in place with that of another document: the root's attributes, then
 * HEAD's and BODY's attributes and children, are taken from the replacement. Children are copied
 * as new nodes of the page and put in through Document's removeNode and insertNodes, so the page's
 * own mutation handling sees each change. Parts that are already equal are left untouched.
 */
#include "PageReplacement.h"

#include "CharacterData.h"
#include "Document.h"
#include "Element.h"

#include <algorithm>

namespace pls::page {

namespace {

bool sameAttributes(const Element& a, const Element& b) {
    const auto& left = a.attributes();
    const auto& right = b.attributes();
    return std::equal(
        left.begin(), left.end(), right.begin(), right.end(),
        [](const Attribute& x, const Attribute& y) { return x.name == y.name && x.value == y.value; });
}

// All removed and set again in order, so that the order is the replacement's too.
void takeAttributes(Element& element, const Element& from) {
    // Equal lists, order included, leave the element untouched, so no change is made to it.
    if (sameAttributes(element, from))
        return;
    // Removing from the back until none are left, so the setAttribute calls after it add the
    // attributes in the replacement's order.
    while (!element.attributes().empty())
        element.removeAttribute(element.attributes().back().name);
    for (const Attribute& attribute : from.attributes())
        element.setAttribute(attribute.name, attribute.value);
}

std::unique_ptr<Node> importedShallow(Document& page, const Node& node) {
    if (const Element* element = node.asElement()) {
        // The copy belongs to the page's document, not to the replacement's.
        auto made = std::make_unique<Element>(page, element->localName(), element->elementNamespace());
        for (const Attribute& attribute : element->attributes())
            made->appendAttributeRaw(attribute.name, attribute.value);
        return made;
    }
    // A node that is neither an element nor a comment becomes a Text with its character data, or
    // with "" when it has none.
    const std::string data = node.asCharacterData() ? node.asCharacterData()->data() : std::string();
    if (node.type() == NodeType::Comment)
        return std::make_unique<Comment>(page, data);
    return std::make_unique<Text>(page, data);
}

// A copy of the node made of the page's own nodes, so that it can go into the page. Pairs still to fill are
// kept on a list, so that a deeply nested page copies without deep recursion.
std::unique_ptr<Node> imported(Document& page, const Node& node) {
    std::unique_ptr<Node> root = importedShallow(page, node);
    std::vector<std::pair<const Node*, Node*>> pending{{&node, root.get()}};
    while (!pending.empty()) {
        auto [original, copy] = pending.back();
        pending.pop_back();
        for (std::size_t i = 0; i < original->childCount(); ++i)
            pending.push_back(
                {original->child(i), &copy->appendChildRaw(importedShallow(page, *original->child(i)))});
    }
    return root;
}

void takeElement(Element* element, const Element* from) {
    if (!element || !from)
        return;
    takeAttributes(*element, *from);
    // When both serialize to the same markup, the children are kept and nothing is removed or
    // inserted.
    if (element->innerHtml() == from->innerHtml())
        return;
    Document& page = element->document();
    // Removing from the last child keeps the indexes of the children still to go unchanged.
    while (element->childCount() > 0)
        page.removeNode(*element->lastChild());
    std::vector<std::unique_ptr<Node>> children;
    for (std::size_t i = 0; i < from->childCount(); ++i)
        children.push_back(imported(page, *from->child(i)));
    // All the copies go in through one call at position 0.
    page.insertNodes(*element, 0, std::move(children));
}

} // namespace

void replacePageContent(Document& page, const Document& replacement) {
    Element* root = page.documentElement();
    const Element* newRoot = replacement.documentElement();
    // A page or replacement without a root element is left as it is.
    if (!root || !newRoot)
        return;
    takeAttributes(*root, *newRoot);
    // takeElement does nothing when either side lacks its HEAD or BODY.
    takeElement(page.head(), replacement.head());
    takeElement(page.body(), replacement.body());
}

} // namespace pls::page
