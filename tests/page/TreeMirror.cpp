/*
 * Mirrors a page into a second document that starts as a parse of the page's serialization and is
 * then changed only by replaying the DocumentObserver notifications on it. Each notified node is
 * found in the copy by its path in the page, through pathOf and nodeAtPath, so the copy must have
 * the page's shape at every notification. Inserted subtrees are therefore copied node by node, not
 * through a parse.
 */
#include "TreeMirror.h"

#include "CharacterData.h"
#include "Element.h"
#include "NodePath.h"

namespace pls::page::test {

TreeMirror::TreeMirror(const Document& page) : copy_(Document::parse(page.serialize())) {}

namespace {

// A copy of the subtree made node by node, as the view builds it in the browser, so the copy has exactly
// the model's shape.
std::unique_ptr<Node> copyInto(Document& document, const Node& node) {
    // Elements keep their local name, namespace and attributes in order, and text stays text;
    // every other node type is copied as a comment. Children are copied by recursion, one level
    // for each level of the subtree.
    std::unique_ptr<Node> copy;
    if (const Element* element = node.asElement()) {
        auto made = std::make_unique<Element>(document, element->localName(), element->elementNamespace());
        for (const Attribute& attribute : element->attributes())
            made->appendAttributeRaw(attribute.name, attribute.value);
        copy = std::move(made);
    } else if (node.type() == NodeType::Text) {
        copy = std::make_unique<Text>(document, node.asCharacterData()->data());
    } else {
        copy = std::make_unique<Comment>(document, node.asCharacterData()->data());
    }
    for (std::size_t i = 0; i < node.childCount(); ++i)
        copy->appendChildRaw(copyInto(document, *node.child(i)));
    return copy;
}

} // namespace

// By the time this runs, the new nodes already sit at index to index + count - 1 in the page, so
// all of them are copied before being inserted at the same index in the copy's counterpart.
void TreeMirror::nodesInserted(Node& parent, std::size_t index, std::size_t count) {
    std::vector<std::unique_ptr<Node>> nodes;
    for (std::size_t i = 0; i < count; ++i)
        nodes.push_back(copyInto(*copy_, *parent.child(index + i)));
    copy_->insertNodes(counterpart(parent), index, std::move(nodes));
}

void TreeMirror::nodeRemoved(Node& parent, std::size_t index) {
    // index is the place the removed node had, which in the copy still holds its counterpart.
    copy_->removeNode(*counterpart(parent).child(index));
}

void TreeMirror::textChanged(CharacterData& node) {
    CharacterData& target = *counterpart(node).asCharacterData();
    // The whole of the copy's text, from 0 to its length, is replaced with the page node's new
    // data.
    copy_->replaceText(target, 0, target.length(), node.data());
}

void TreeMirror::attributeChanged(Element& element, const std::string& name) {
    Element& target = *counterpart(element).asElement();
    // An attribute the page element still has is set in the copy; one it no longer has is removed.
    if (auto value = element.attribute(name))
        copy_->setAttribute(target, name, *value);
    else
        copy_->removeAttribute(target, name);
}

Node& TreeMirror::counterpart(const Node& node) {
    // nodeAtPath's result is dereferenced unchecked, so the path must exist in the copy.
    return *nodeAtPath(*copy_, pathOf(node));
}

} // namespace pls::page::test
