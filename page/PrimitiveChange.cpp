/*
 * Records each mutation primitive of a Document as one alternative of a variant, and undoes it by
 * applying the opposite primitive through the Document. The record is then rewritten to describe
 * the way back. Each flip first resolves the stored paths against the current tree and checks that
 * indices and lengths still fit, and returns false before any mutation when they do not. Nodes
 * taken out of the page are owned by the record, so one record alternates between holding them and
 * naming them in the page.
 */
#include "PrimitiveChange.h"

#include "AsciiCase.h"
#include "CharacterData.h"
#include "Document.h"
#include "Element.h"

#include <algorithm>

namespace pls::page {

namespace {

std::size_t pathBytes(const NodePath& path) {
    return path.size() * sizeof(std::size_t);
}

// What a node kept out of the page costs, children included.
std::size_t treeBytes(const Node& root) {
    std::size_t total = 0;
    std::vector<const Node*> pending{&root};
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        total += sizeof(Element) + node->childCount() * sizeof(std::unique_ptr<Node>);
        if (const CharacterData* data = node->asCharacterData())
            total += data->length();
        if (const Element* element = node->asElement()) {
            total += element->localName().size();
            for (const Attribute& attribute : element->attributes())
                total += sizeof(Attribute) + attribute.name.size() + attribute.value.size();
        }
        for (std::size_t i = 0; i < node->childCount(); ++i)
            pending.push_back(node->child(i));
    }
    return total;
}

// The attribute's index in the element's list, matched as the element matches names.
std::optional<std::size_t> attributeIndex(const Element& element, std::string_view name) {
    const auto& attributes = element.attributes();
    for (std::size_t i = 0; i < attributes.size(); ++i)
        if (equalsIgnoringCase(attributes[i].name, name))
            return i;
    return std::nullopt;
}

} // namespace

PrimitiveChange PrimitiveChange::inserted(const Node& parent, std::size_t index, std::size_t count) {
    // An empty held list marks the nodes as present in the page, so the first flip removes them.
    return PrimitiveChange(Nodes{pathOf(parent), index, count, {}});
}

PrimitiveChange PrimitiveChange::removed(const Node& parent, std::size_t index, const Node& node) {
    Nodes change{pathOf(parent), index, 1, {}};
    change.held.push_back(node.cloneTree());
    return PrimitiveChange(std::move(change));
}

PrimitiveChange PrimitiveChange::moved(const Node& fromParent, std::size_t from, const Node& toParent,
                                       std::size_t to, std::size_t count) {
    return PrimitiveChange(Move{pathOf(fromParent), from, pathOf(toParent), to, count});
}

PrimitiveChange PrimitiveChange::textReplaced(const CharacterData& node, std::size_t offset,
                                              std::size_t count, std::string replaced) {
    return PrimitiveChange(TextData{pathOf(node), offset, count, std::move(replaced)});
}

PrimitiveChange PrimitiveChange::textSplit(const Text& text, std::size_t offset) {
    return PrimitiveChange(Split{pathOf(text), offset, false});
}

PrimitiveChange PrimitiveChange::textMerged(const Text& text, std::size_t joint) {
    return PrimitiveChange(Split{pathOf(text), joint, true});
}

PrimitiveChange PrimitiveChange::attributeChanged(const Element& element, std::string name,
                                                  std::optional<std::string> previous, std::size_t position) {
    return PrimitiveChange(AttributeValue{pathOf(element), std::move(name), std::move(previous), position});
}

bool PrimitiveChange::flip(Document& document) {
    return std::visit([&document](auto& change) { return flip(document, change); }, change_);
}

bool PrimitiveChange::flip(Document& document, Nodes& change) {
    Node* parent = nodeAtPath(document, change.parent);
    if (!parent)
        return false;
    // Held nodes mean the record undoes a removal. They go back at index, and held is cleared
    // because its pointers have moved into the document.
    if (!change.held.empty()) {
        if (change.index > parent->childCount())
            return false;
        document.insertNodes(*parent, change.index, std::move(change.held));
        change.held.clear();
        return true;
    }
    if (change.index + change.count > parent->childCount())
        return false;
    // Children are removed from last to first, so the indices still to be read do not shift, and
    // the reverse restores document order. With index 2 and count 3, children 4, 3 and 2 are taken
    // and held becomes 2, 3, 4.
    for (std::size_t i = change.count; i > 0; --i)
        change.held.push_back(document.removeNode(*parent->child(change.index + i - 1)));
    std::reverse(change.held.begin(), change.held.end());
    return true;
}

bool PrimitiveChange::flip(Document& document, Move& change) {
    Node* now = nodeAtPath(document, change.toParent);
    Node* back = nodeAtPath(document, change.fromParent);
    if (!now || !back || change.count == 0 || change.to + change.count > now->childCount())
        return false;
    Node& first = *now->child(change.to);
    // A moved node that contains the destination parent cannot go into it, so the flip refuses.
    for (std::size_t i = 0; i < change.count; ++i)
        if (now->child(change.to + i)->isInclusiveAncestorOf(*back))
            return false;
    // moveNodes counts the index before the nodes leave; within one parent the place after them is further
    // on.
    const bool sameParent = now == back;
    // Within one parent, the destination must fit among the children that are left once the count
    // nodes are out.
    const std::size_t room = back->childCount() - (sameParent ? change.count : 0);
    if (change.from > room)
        return false;
    // Take children A B C D E, where A was moved from index 2 to index 0 (count 1). The index is
    // 3, which is before D as counted with A still present. This gives B C A D E, with A back at
    // 2.
    const std::size_t index =
        sameParent && change.from > change.to ? change.from + change.count : change.from;
    document.moveNodes(first, change.count, *back, index);
    // The record now describes the move just made, in reverse. Paths are taken after the move, so
    // they name the parents as the tree now stands.
    change.from = change.to;
    change.to = first.index();
    change.fromParent = pathOf(*now);
    change.toParent = pathOf(*back);
    return true;
}

bool PrimitiveChange::flip(Document& document, TextData& change) {
    Node* node = nodeAtPath(document, change.node);
    CharacterData* data = node ? node->asCharacterData() : nullptr;
    if (!data || change.offset + change.count > data->length())
        return false;
    // Take offset 3, count 2 and other "xyz". The two bytes at 3 are saved and "xyz" replaces
    // them; count becomes 3 and other becomes the saved bytes, ready to swap back.
    std::string now = data->data().substr(change.offset, change.count);
    document.replaceText(*data, change.offset, change.count, change.other);
    change.count = change.other.size();
    change.other = std::move(now);
    return true;
}

bool PrimitiveChange::flip(Document& document, Split& change) {
    Node* node = nodeAtPath(document, change.text);
    Text* text = node ? node->asText() : nullptr;
    if (!text)
        return false;
    // joined says the text is now one node. A textMerged record starts joined, and its flip splits
    // at the joint; a textSplit record merges the node with the Text after it.
    if (change.joined) {
        if (change.offset > text->length())
            return false;
        document.splitText(*text, change.offset);
    } else {
        if (!text->nextSibling() || !text->nextSibling()->asText())
            return false;
        document.mergeWithNextText(*text);
    }
    change.joined = !change.joined;
    return true;
}

bool PrimitiveChange::flip(Document& document, AttributeValue& change) {
    Node* node = nodeAtPath(document, change.element);
    Element* element = node ? node->asElement() : nullptr;
    if (!element)
        return false;
    const std::optional<std::size_t> index = attributeIndex(*element, change.name);
    std::optional<std::string> now;
    if (index)
        now = element->attributes()[*index].value;
    // No stored value means the attribute was absent, so it is removed. Otherwise an existing
    // attribute gets the value in place, and an absent one is inserted at the recorded position so
    // the list order comes back.
    if (!change.other) {
        document.removeAttribute(*element, change.name);
    } else if (index) {
        document.setAttribute(*element, change.name, *change.other);
    } else {
        if (change.position > element->attributes().size())
            return false;
        document.insertAttribute(*element, change.position, change.name, *change.other);
    }
    // The value just replaced becomes the way back, and an attribute that existed keeps its index,
    // so a later re-insert puts it where it stood.
    change.other = std::move(now);
    if (index)
        change.position = *index;
    return true;
}

std::size_t PrimitiveChange::bytes() const {
    struct Measure {
        std::size_t operator()(const Nodes& change) const {
            std::size_t total = pathBytes(change.parent);
            for (const auto& node : change.held)
                total += treeBytes(*node);
            return total;
        }
        std::size_t operator()(const Move& change) const {
            return pathBytes(change.fromParent) + pathBytes(change.toParent);
        }
        std::size_t operator()(const TextData& change) const {
            return pathBytes(change.node) + change.other.size();
        }
        std::size_t operator()(const Split& change) const { return pathBytes(change.text); }
        std::size_t operator()(const AttributeValue& change) const {
            return pathBytes(change.element) + change.name.size() + (change.other ? change.other->size() : 0);
        }
    };
    // Each alternative adds its paths and its owned strings or subtrees to the record's fixed
    // size.
    return sizeof(PrimitiveChange) + std::visit(Measure{}, change_);
}

} // namespace pls::page
