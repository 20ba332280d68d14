/*
 * Owns the page tree and carries every change to it. Each of insertNodes, removeNode, moveNodes,
 * replaceText, splitText, mergeWithNextText and the attribute methods makes its change, moves the
 * boundary points of each attached TextRange along, records a primitive change when the history is
 * recording, and tells the observer. A list of all elements in tree order is kept, together with
 * each element's source index, and is rebuilt on demand when it has been marked out of date.
 * Ranges and ElementRefs register themselves through attach and detach and are emptied when the
 * page goes.
 */
#include "Document.h"

#include "AsciiCase.h"
#include "CharacterData.h"
#include "DocumentObserver.h"
#include "EditHistory.h"
#include "Element.h"
#include "ElementRef.h"
#include "HtmlParser.h"
#include "HtmlSerializer.h"
#include "TextRange.h"

#include <algorithm>

namespace pls::page {

Document::Document() : Node(NodeType::Document), selection_(*this) {
    setDocumentForRoot(*this);
}

// Ranges may outlive the page (the editor's current range, a copy in a caller); they are detached, not left
// pointing at freed nodes.
Document::~Document() {
    for (TextRange* range : ranges_)
        range->document_ = nullptr;
    ranges_.clear();
    for (ElementRef* reference : elementRefs_) {
        reference->element_ = nullptr;
        reference->document_ = nullptr;
    }
    elementRefs_.clear();
}

std::unique_ptr<Document> Document::parse(std::string_view bytes) {
    return parseDocument(bytes);
}

// The first element child, so a doctype or comments before the root are passed over.
Element* Document::documentElement() const {
    for (std::size_t i = 0; i < childCount(); ++i)
        if (Element* element = child(i)->asElement())
            return element;
    return nullptr;
}

// Looks only at the direct children of under and returns the first with the tag.
Element* Document::findElement(const Node& under, std::string_view tag) const {
    for (std::size_t i = 0; i < under.childCount(); ++i)
        if (Element* element = under.child(i)->asElement(); element && element->hasTag(tag))
            return element;
    return nullptr;
}

Element* Document::head() const {
    Element* root = documentElement();
    return root ? findElement(*root, "HEAD") : nullptr;
}

Element* Document::body() const {
    Element* root = documentElement();
    if (!root)
        return nullptr;
    Element* body = findElement(*root, "BODY");
    // A frameset page has no BODY; its FRAMESET plays that part.
    return body ? body : findElement(*root, "FRAMESET");
}

// A rebuild walks the whole tree and renumbers every element's sourceIndex_. The returned
// reference belongs to the cache, and a later rebuild changes it under a caller that is still
// looping over it.
const std::vector<Element*>& Document::allElements() const {
    if (elementsValid_)
        return elements_;
    elements_.clear();
    for (Node* node = firstChild(); node; node = node->nextInTree())
        if (Element* element = node->asElement()) {
            element->sourceIndex_ = elements_.size();
            elements_.push_back(element);
        }
    elementsValid_ = true;
    return elements_;
}

Element* Document::elementAt(std::size_t sourceIndex) const {
    const auto& elements = allElements();
    return sourceIndex < elements.size() ? elements[sourceIndex] : nullptr;
}

std::size_t Document::sourceIndexOf(const Element& element) const {
    // Called for its effect: it brings sourceIndex_ up to date before it is read.
    allElements();
    return element.sourceIndex_;
}

std::string Document::title() const {
    const Element* title = nullptr;
    for (const Element* element : allElements())
        if (element->hasTag("TITLE")) {
            title = element;
            break;
        }
    // Only the first TITLE in tree order counts, and only its first child, if that child holds
    // character data.
    if (!title || !title->firstChild() || !title->firstChild()->asCharacterData())
        return {};
    return title->firstChild()->asCharacterData()->data();
}

void Document::setTitle(std::string_view text) {
    Element* headElement = head();
    if (!headElement)
        return;
    Element* title = findElement(*headElement, "TITLE");
    // A missing TITLE is created at the end of HEAD. A page without HEAD gets no title at all.
    if (!title) {
        std::vector<std::unique_ptr<Node>> nodes;
        nodes.push_back(std::make_unique<Element>(*this, "title"));
        insertNodes(*headElement, headElement->childCount(), std::move(nodes));
        title = findElement(*headElement, "TITLE");
    }
    while (title->childCount() > 0)
        removeNode(*title->firstChild());
    std::vector<std::unique_ptr<Node>> nodes;
    if (!text.empty())
        nodes.push_back(std::make_unique<Text>(*this, std::string(text)));
    // With empty text the vector is empty, insertNodes does nothing, and TITLE is left empty.
    insertNodes(*title, 0, std::move(nodes));
}

std::string Document::backgroundColor() const {
    Element* bodyElement = body();
    return bodyElement ? bodyElement->attributeOrEmpty("bgcolor") : std::string();
}

void Document::setBackgroundColor(std::string_view colour) {
    if (Element* bodyElement = body())
        setAttribute(*bodyElement, "bgcolor", colour);
}

std::string Document::source() const {
    Element* root = documentElement();
    // Only the root element's markup. serialize below also includes the nodes beside it, such as a
    // doctype or comments.
    return root ? outerHtml(*root) : std::string();
}

std::string Document::serialize() const {
    return innerHtml(*this);
}

std::unique_ptr<Node> Document::cloneShallow() const {
    // A fresh, empty document with none of this one's ranges, references, history or observer.
    return std::make_unique<Document>();
}

bool Document::recording() const {
    return history_ && history_->recording();
}

void Document::attachRange(TextRange& range) {
    ranges_.push_back(&range);
}

void Document::detachRange(TextRange& range) {
    std::erase(ranges_, &range);
}

void Document::attachElementRef(ElementRef& reference) {
    elementRefs_.push_back(&reference);
}

void Document::detachElementRef(ElementRef& reference) {
    std::erase(elementRefs_, &reference);
}

template <typename Fix> void Document::fixRanges(Fix fix) {
    // Both ends of every attached range are fixed by the same rule.
    for (TextRange* range : ranges_) {
        fix(range->start_);
        fix(range->end_);
    }
}

// DOM Standard, "insert": points in the parent after the insertion index move along.
void Document::insertNodes(Node& parent, std::size_t index, std::vector<std::unique_ptr<Node>> nodes) {
    const std::size_t count = nodes.size();
    // An empty insertion changes nothing and records nothing.
    if (count == 0)
        return;
    // An index past the end is clamped, so the nodes are appended.
    index = std::min(index, parent.childCount());
    if (recording())
        history_->aboutToChange();
    parent.insertChildren(index, std::move(nodes));
    fixRanges([&](BoundaryPoint& point) {
        // A point exactly at the insertion index stays before the new nodes. A point at offset 3,
        // with 2 nodes inserted at index 1, moves to 5.
        if (point.node == &parent && point.offset > index)
            point.offset += count;
    });
    structureChanged();
    if (recording())
        history_->record(PrimitiveChange::inserted(parent, index, count));
    if (observer_)
        observer_->nodesInserted(parent, index, count);
}

// DOM Standard, "remove": points inside the removed subtree collapse to where it was.
std::unique_ptr<Node> Document::removeNode(Node& node) {
    // The node must have a parent. The removal is recorded while the node is still in the tree.
    Node& parent = *node.parent();
    const std::size_t index = node.index();
    if (recording())
        history_->record(PrimitiveChange::removed(parent, index, node));
    fixRanges([&](BoundaryPoint& point) {
        // A point at parent offset 4 becomes 3 when the child at index 2 goes.
        if (node.isInclusiveAncestorOf(*point.node))
            point = {&parent, index};
        else if (point.node == &parent && point.offset > index)
            --point.offset;
    });
    // From the back: emptying a reference takes it off the list.
    for (std::size_t i = elementRefs_.size(); i > 0; --i)
        if (ElementRef& reference = *elementRefs_[i - 1]; node.isInclusiveAncestorOf(*reference.get()))
            reference.reset();
    // Ownership of the removed subtree passes to the caller.
    std::unique_ptr<Node> removed = parent.takeChild(index);
    structureChanged();
    if (observer_)
        observer_->nodeRemoved(parent, index);
    return removed;
}

void Document::moveNodes(Node& first, std::size_t count, Node& newParent, std::size_t index) {
    Node& oldParent = *first.parent();
    const std::size_t from = first.index();
    // The index counts children before the move. Moving 2 nodes from index 1 to index 5 in the
    // same parent inserts them at 3, once they have been taken out.
    if (&oldParent == &newParent && index > from)
        index -= count;
    if (recording())
        history_->aboutToChange();
    // Points in the old parent from just before the first moved node to just after the last are taken along,
    // each to the same place relative to its neighbour among the moved nodes.
    struct Carried {
        BoundaryPoint* point;
        Node* neighbour;
        bool after;
    };
    std::vector<Carried> carried;
    fixRanges([&](BoundaryPoint& point) {
        if (point.node != &oldParent || point.offset < from)
            return;
        // A point from just before the first moved node up to before the last one keeps that node
        // as its neighbour. A point just after the last one keeps the last one, seen from behind.
        // Later points in the old parent close up by count.
        if (point.offset < from + count)
            carried.push_back({&point, oldParent.child(point.offset), false});
        else if (point.offset == from + count)
            carried.push_back({&point, oldParent.child(point.offset - 1), true});
        else
            point.offset -= count;
    });
    std::vector<std::unique_ptr<Node>> nodes = oldParent.takeChildren(from, count);
    // Each notification describes the tree as it is when the observer hears it.
    if (observer_)
        for (std::size_t i = 0; i < count; ++i)
            observer_->nodeRemoved(oldParent, from + count - 1 - i);
    newParent.insertChildren(index, std::move(nodes));
    fixRanges([&](BoundaryPoint& point) {
        if (point.node == &newParent && point.offset > index)
            point.offset += count;
    });
    for (const Carried& c : carried)
        *c.point = c.after ? pointAfter(*c.neighbour) : pointBefore(*c.neighbour);
    structureChanged();
    if (recording())
        history_->record(PrimitiveChange::moved(oldParent, from, newParent, index, count));
    if (observer_)
        observer_->nodesInserted(newParent, index, count);
}

// DOM Standard, "replace data".
void Document::replaceText(CharacterData& node, std::size_t offset, std::size_t count,
                           std::string_view data) {
    // Offset and count are clamped to the data. With length 5, offset 3 and count 10, only 2 bytes
    // are replaced.
    offset = std::min(offset, node.length());
    count = std::min(count, node.length() - offset);
    if (recording())
        history_->record(
            PrimitiveChange::textReplaced(node, offset, data.size(), node.data_.substr(offset, count)));
    node.data_.replace(offset, count, data);
    fixRanges([&](BoundaryPoint& point) {
        if (point.node != &node)
            return;
        // Points after the replaced bytes shift by the change in length. Points inside it, or at
        // its end, go to its start. Replacing offset 2, count 3 with 2 bytes moves a point at 6 to
        // 5, and points at 4 or 5 to 2. Writing it as offset + size - count cannot wrap, because
        // the offset there already exceeds count.
        if (point.offset > offset + count)
            point.offset = point.offset + data.size() - count;
        else if (point.offset > offset)
            point.offset = offset;
    });
    if (observer_)
        observer_->textChanged(node);
}

// DOM Standard, "split a Text node".
Text& Document::splitText(Text& text, std::size_t offset) {
    offset = std::min(offset, text.length());
    Node& parent = *text.parent();
    const std::size_t index = text.index();
    if (recording())
        history_->record(PrimitiveChange::textSplit(text, offset));
    std::vector<std::unique_ptr<Node>> nodes;
    nodes.push_back(std::make_unique<Text>(*this, text.data_.substr(offset)));
    Text& tail = *nodes.back()->asText();
    // The tail is inserted before the text is cut, so its copy is taken from the whole data.
    parent.insertChildren(index + 1, std::move(nodes));
    text.data_.erase(offset);
    fixRanges([&](BoundaryPoint& point) {
        // Splitting "hello" at 2 moves a point at 4 into the tail at 2. A point exactly at 2 stays
        // at the end of the first part.
        if (point.node == &text && point.offset > offset)
            point = {&tail, point.offset - offset};
        else if (point.node == &parent && point.offset > index)
            ++point.offset;
    });
    structureChanged();
    if (observer_) {
        observer_->textChanged(text);
        observer_->nodesInserted(parent, index + 1, 1);
    }
    return tail;
}

// DOM Standard, "normalize", for one pair of neighbours.
void Document::mergeWithNextText(Text& text) {
    Node& parent = *text.parent();
    Text* next = text.nextSibling() ? text.nextSibling()->asText() : nullptr;
    // Only a text node directly after it is merged; anything else leaves the tree as it is.
    if (!next)
        return;
    const std::size_t nextIndex = next->index();
    const std::size_t joint = text.length();
    if (recording())
        history_->record(PrimitiveChange::textMerged(text, joint));
    text.data_ += next->data_;
    fixRanges([&](BoundaryPoint& point) {
        // For "ab" followed by "cd", a point at 1 in "cd" becomes 3 in "ab". A point between the
        // two nodes in the parent becomes 2 in "ab", and later parent points close up by one.
        if (point.node == next)
            point = {&text, joint + point.offset};
        else if (point.node == &parent && point.offset == nextIndex)
            point = {&text, joint};
        else if (point.node == &parent && point.offset > nextIndex)
            --point.offset;
    });
    std::unique_ptr<Node> gone = parent.takeChild(nextIndex);
    structureChanged();
    if (observer_) {
        observer_->textChanged(text);
        observer_->nodeRemoved(parent, nextIndex);
    }
}

void Document::setAttribute(Element& element, std::string_view name, std::string_view value) {
    auto it = element.findAttribute(name);
    if (it == element.attributes_.end()) {
        // HTML attribute names are lower case in the tree, as the parser would make them.
        std::string stored =
            element.elementNamespace() == Namespace::Html ? toLowerAscii(name) : std::string(name);
        // A new attribute is recorded as having had no value, at the position it is appended to.
        if (recording())
            history_->record(
                PrimitiveChange::attributeChanged(element, stored, std::nullopt, element.attributes_.size()));
        element.attributes_.push_back({stored, std::string(value)});
        it = element.attributes_.end() - 1;
    } else {
        // Setting the value it has changes nothing, and leaves nothing to undo.
        if (recording() && it->value != value)
            history_->record(PrimitiveChange::attributeChanged(
                element, it->name, it->value, static_cast<std::size_t>(it - element.attributes_.begin())));
        it->value = value;
    }
    if (observer_)
        observer_->attributeChanged(element, it->name);
}

// The attributes after the place leave and come back behind the new one, each step told as it happens, so
// that an observer that can only append (the browser's DOM) ends with the same order.
void Document::insertAttribute(Element& element, std::size_t position, std::string_view name,
                               std::string_view value) {
    // A position past the end appends. The name is stored as given, without the lower-casing that
    // setAttribute applies.
    position = std::min(position, element.attributes_.size());
    if (recording())
        history_->record(
            PrimitiveChange::attributeChanged(element, std::string(name), std::nullopt, position));
    const auto at = element.attributes_.begin() + static_cast<std::ptrdiff_t>(position);
    std::vector<Attribute> after(at, element.attributes_.end());
    element.attributes_.erase(at, element.attributes_.end());
    if (observer_)
        for (const Attribute& attribute : after)
            observer_->attributeChanged(element, attribute.name);
    element.attributes_.push_back({std::string(name), std::string(value)});
    element.attributes_.insert(element.attributes_.end(), after.begin(), after.end());
    if (observer_) {
        observer_->attributeChanged(element, std::string(name));
        for (const Attribute& attribute : after)
            observer_->attributeChanged(element, attribute.name);
    }
}

DomResult Document::removeAttribute(Element& element, std::string_view name) {
    auto it = element.findAttribute(name);
    if (it == element.attributes_.end())
        return DomResult::NothingToDo;
    // The name is copied before erase, because the erased attribute's own string goes with it.
    const std::string stored = it->name;
    if (recording())
        history_->record(PrimitiveChange::attributeChanged(
            element, stored, it->value, static_cast<std::size_t>(it - element.attributes_.begin())));
    element.attributes_.erase(it);
    // A missing attribute returns NothingToDo before anything is recorded or told.
    if (observer_)
        observer_->attributeChanged(element, stored);
    return DomResult::Ok;
}

} // namespace pls::page
