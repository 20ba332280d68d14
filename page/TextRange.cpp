/*
 * Implements the live text range: each TextRange registers with its document when constructed or
 * copied and unregisters on destruction or assignment, so the document's mutation primitives can
 * move its points. setPoints checks positions against the document tree, while moving, comparing,
 * emptiness and text extraction walk characters bounded by the body, or by the document when it
 * has no body. Content edits widen the range over whole elements, delete, insert through the
 * tree-editing helpers and collapse after what was inserted. Most operations first return early
 * for a detached range, one whose document_ is null.
 */
#include "TextRange.h"

#include "AsciiCase.h"
#include "CharacterData.h"
#include "CharacterWalk.h"
#include "Document.h"
#include "Element.h"
#include "HtmlSerializer.h"
#include "RangeContent.h"
#include "TreeEditing.h"

#include <array>

namespace pls::page {

std::optional<MoveUnit> moveUnitFromName(std::string_view name) {
    // Matching ignores case, so "Character" and "CHARACTER" both give Character; an unknown name
    // gives nullopt.
    if (equalsIgnoringCase(name, "character"))
        return MoveUnit::Character;
    if (equalsIgnoringCase(name, "textedit"))
        return MoveUnit::TextEdit;
    return std::nullopt;
}

std::optional<EndPoints> endPointsFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, EndPoints>, 4> names{{
        {"StartToStart", EndPoints::StartToStart},
        {"StartToEnd", EndPoints::StartToEnd},
        {"EndToStart", EndPoints::EndToStart},
        {"EndToEnd", EndPoints::EndToEnd},
    }};
    return valueForName(names, name);
}

namespace {

// The limit for character walks and TextEdit moves: BODY when the document has one, otherwise the
// document node itself, so a page without a body still gives ranges a place.
Node& bodyOrRoot(Document& document) {
    if (Element* body = document.body())
        return *body;
    return document;
}

// A point is accepted when its node is in this document, is connected up to the document node
// rather than sitting in a detached subtree, and its offset does not exceed the node's length:
// characters for character data, children otherwise. For example, a text node of length 5 accepts
// offsets 0 to 5.
bool belongsTo(const BoundaryPoint& point, const Document& document) {
    if (!point.node || &point.node->document() != &document)
        return false;
    const Node* top = point.node;
    while (top->parent())
        top = top->parent();
    const CharacterData* data = point.node->asCharacterData();
    return top == &document && point.offset <= (data ? data->length() : point.node->childCount());
}

} // namespace

TextRange::TextRange(Document& document) : document_(&document) {
    // Both points start at offset 0 of the body or root, and the range then registers so later
    // mutations move them.
    start_ = end_ = {&bodyOrRoot(document), 0};
    attach();
}

TextRange TextRange::bodyRange(Document& document) {
    TextRange range(document);
    // The start stays where the constructor put it; only the end moves to the far end of the same
    // node.
    range.end_ = pointAtEnd(bodyOrRoot(document));
    return range;
}

TextRange::TextRange(const TextRange& other)
    : document_(other.document_), start_(other.start_), end_(other.end_) {
    // The copy registers on its own, so the document moves the points of both ranges
    // independently.
    attach();
}

TextRange& TextRange::operator=(const TextRange& other) {
    if (this != &other) {
        // Unregistering from the old document comes before document_ is overwritten, and
        // registering with the new one comes after the points are copied.
        detach();
        document_ = other.document_;
        start_ = other.start_;
        end_ = other.end_;
        attach();
    }
    return *this;
}

TextRange::~TextRange() {
    // Unregisters so the document no longer holds this range once it is destroyed.
    detach();
}

void TextRange::attach() {
    if (document_)
        document_->attachRange(*this);
}

void TextRange::detach() {
    if (document_)
        document_->detachRange(*this);
}

const Node* TextRange::limit() const {
    // Recomputed on each call, so a body added or removed later changes the limit.
    return &bodyOrRoot(*document_);
}

DomResult TextRange::setPoints(BoundaryPoint start, BoundaryPoint end) {
    if (!document_)
        return DomResult::Detached;
    // Points are ordered by tree position here, not by characters, so start may equal end but
    // never follow it; on refusal the old points stay.
    if (!belongsTo(start, *document_) || !belongsTo(end, *document_) || compareBoundaryPoints(start, end) > 0)
        return DomResult::NotAllowed;
    start_ = start;
    end_ = end;
    return DomResult::Ok;
}

void TextRange::collapse(CollapseTo where) {
    // Only copies one point onto the other, so it needs no document.
    if (where == CollapseTo::Start)
        end_ = start_;
    else
        start_ = end_;
}

DomResult TextRange::moveToElementText(Element& element) {
    if (!document_)
        return DomResult::Detached;
    // A picture or line break is itself the text it holds.
    if (element.isVoid() && element.parent())
        return setPoints(pointBefore(element), pointAfter(element));
    // Otherwise the range spans the element's children, from offset 0 to its end; a parentless
    // void element also lands here.
    return setPoints({&element, 0}, pointAtEnd(element));
}

int TextRange::compareEndPoints(EndPoints how, const TextRange& other) const {
    // A detached range, or ranges of different documents, compare as 0, the same as equal.
    if (!document_ || other.document_ != document_)
        return 0;
    // ownStart picks this range's start for StartToStart and StartToEnd; otherStart picks the
    // other's start for StartToStart and EndToStart. For example, EndToStart compares this end
    // against the other's start.
    const bool ownStart = how == EndPoints::StartToStart || how == EndPoints::StartToEnd;
    const bool otherStart = how == EndPoints::StartToStart || how == EndPoints::EndToStart;
    return compareByCharacters(ownStart ? start_ : end_, otherStart ? other.start_ : other.end_, *limit());
}

bool TextRange::isEmpty() const {
    // A detached range counts as empty; otherwise empty means no character between the points,
    // even when tags lie between them.
    return !document_ || !hasCharacterBetween(start_, end_, *limit());
}

namespace {

// Steps a point by count characters; returns how many it stepped.
int stepPoint(BoundaryPoint& point, int count, const Node& limit) {
    // Only one loop runs: a positive count steps forward, a negative one backward. moved stops at
    // count or where the walk runs out; count 5 with 3 characters left returns 3, and count -2 at
    // the start of the limit returns 0.
    int moved = 0;
    for (; moved < count; ++moved) {
        const auto next = nextCharacter(point, limit);
        if (!next)
            break;
        point = next->after;
    }
    for (; moved > count; --moved) {
        const auto previous = previousCharacter(point, limit);
        if (!previous)
            break;
        point = previous->before;
    }
    return moved;
}

int stepToEdge(BoundaryPoint& point, int count, Node& limit) {
    // A TextEdit move jumps to the end of the limit for a positive count and to its start for a
    // negative one, counting as one unit whatever the size of count; count 0 leaves the point.
    if (count == 0)
        return 0;
    point = count > 0 ? pointAtEnd(limit) : BoundaryPoint{&limit, 0};
    return count > 0 ? 1 : -1;
}

} // namespace

int TextRange::move(MoveUnit unit, int count) {
    if (!document_)
        return 0;
    // Collapsing first means only start_ is stepped, and end_ then follows it so the range stays
    // collapsed.
    collapse(CollapseTo::Start);
    const int moved = unit == MoveUnit::Character ? stepPoint(start_, count, *limit())
                                                  : stepToEdge(start_, count, bodyOrRoot(*document_));
    end_ = start_;
    return moved;
}

int TextRange::moveEnd(MoveUnit unit, int count) {
    if (!document_)
        return 0;
    const int moved = unit == MoveUnit::Character ? stepPoint(end_, count, *limit())
                                                  : stepToEdge(end_, count, bodyOrRoot(*document_));
    // An end that lands before the start pulls the start to it, collapsing the range there.
    if (compareBoundaryPoints(end_, start_) < 0)
        start_ = end_;
    return moved;
}

std::string TextRange::text() const {
    std::string result;
    if (!document_)
        return result;
    BoundaryPoint point = start_;
    // Walks from the start one character at a time and stops at the first character that begins at
    // or after end_.
    while (auto next = nextCharacter(point, *limit())) {
        if (compareBoundaryPoints(next->before, end_) >= 0)
            break;
        // Text adds its slice and BR adds a newline; an IMG counts as a character but adds
        // nothing.
        if (const CharacterData* data = next->node->asCharacterData())
            result += data->data().substr(next->before.offset, next->after.offset - next->before.offset);
        else if (next->node->asElement()->hasTag("BR"))
            result += '\n';
        point = next->after;
    }
    return result;
}

std::string TextRange::htmlText() const {
    if (isEmpty())
        return {};
    // Widening over elements the range wholly covers lets their tags be cloned and serialized as
    // well.
    return serializeNodes(cloneContents(widenOverWholeElements({start_, end_}, *limit())));
}

DomResult TextRange::replaceContent(std::string_view content, Content kind) {
    if (!document_)
        return DomResult::Detached;
    BoundaryPoint at = start_;
    // A range holding characters is deleted first, widened as in htmlText, and deleteContents
    // gives the insertion point; an empty range inserts at its start and leaves any tags between
    // its points.
    if (!isEmpty())
        at = deleteContents(widenOverWholeElements({start_, end_}, *limit()));
    const Element* context = contextElementAt(at);
    // This check follows the deletion, so a refused insert still leaves the old content removed.
    if (!acceptsMarkup(context))
        return DomResult::NotAllowed;
    std::vector<std::unique_ptr<Node>> nodes;
    if (kind == Content::Html)
        nodes = parseHtmlFor(*context, content);
    else if (!content.empty())
        nodes.push_back(std::make_unique<Text>(*document_, std::string(content)));
    // Both points go to the end of what was inserted.
    start_ = end_ = insertNodesAt(at, std::move(nodes));
    return DomResult::Ok;
}

DomResult TextRange::setText(std::string_view text) {
    return replaceContent(text, Content::PlainText);
}

DomResult TextRange::pasteHtml(std::string_view html) {
    return replaceContent(html, Content::Html);
}

DomResult TextRange::select() {
    if (!document_)
        return DomResult::Detached;
    // The selection stores its own copy, which registers separately, so later moves of this range
    // do not move the selection.
    document_->selection().setRange(*this);
    return DomResult::Ok;
}

DomResult TextRange::moveToPoint(const LayoutOracle& layout, int x, int y) {
    if (!document_)
        return DomResult::Detached;
    const std::optional<BoundaryPoint> point = layout.pointAt(x, y);
    // Without layout there is no point and the range is unchanged; otherwise it collapses there,
    // subject to the checks in setPoints.
    if (!point)
        return DomResult::NoLayout;
    return setPoints(*point, *point);
}

std::optional<LayoutOffset> TextRange::offset(const LayoutOracle& layout) const {
    if (!document_)
        return std::nullopt;
    // Only the start is measured.
    return layout.caretOffset(start_);
}

} // namespace pls::page
