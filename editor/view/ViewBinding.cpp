/*
 * Keeps the page view in step with the document by turning each observed change into a JSON
 * operation, queuing it, and sending the queue as one batch once the view's script has reported it
 * listens. Questions to the view (caret rectangle, caret step, what lies at a pixel) go into the
 * same queue, behind the changes made before them, each with an id from one counter. Answers come
 * back through the bridge's signals and are matched to their waiting callbacks by that id. Show
 * starts all of this afresh for a new page. ToModel and ToView translate between the document's
 * UTF-8 byte offsets and the view's UTF-16 offsets.
 */
#include "ViewBinding.h"

#include "CharacterData.h"
#include "Document.h"
#include "Element.h"
#include "NodePath.h"
#include "PageView.h"
#include "QtText.h"
#include "TextRange.h"
#include "Utf8.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <utility>

using namespace pls::page;

namespace {

// The indices that pathOf gives for the node, as JSON numbers; the view's script finds the same
// node by the same path.
QJsonArray PathJson(const Node& node) {
    QJsonArray path;
    for (std::size_t index : pathOf(node))
        path.append(qint64(index));
    return path;
}

// A node with its subtree, as the view's script builds it.
QJsonObject NodeJson(const Node& node) {
    QJsonObject shape;
    switch (node.type()) {
    case NodeType::Text:
        shape["text"] = ToQString(node.asCharacterData()->data());
        break;
    case NodeType::Comment:
        shape["comment"] = ToQString(node.asCharacterData()->data());
        break;
    case NodeType::Element: {
        const Element& element = *node.asElement();
        shape["tag"] = ToQString(element.localName());
        QJsonArray attributes;
        // Attributes go as [name, value] pairs in the element's own order.
        for (const Attribute& attribute : element.attributes())
            attributes.append(QJsonArray{ToQString(attribute.name), ToQString(attribute.value)});
        shape["attributes"] = attributes;
        QJsonArray children;
        for (std::size_t i = 0; i < node.childCount(); ++i)
            children.append(NodeJson(*node.child(i)));
        shape["children"] = children;
        break;
    }
    // Document and doctype nodes still go as one node, an empty comment, so the child indices
    // after them in the view stay the same as the document's.
    case NodeType::Document:
    case NodeType::DocumentType:
        shape["comment"] = QString();
        break;
    }
    return shape;
}

} // namespace

ViewBinding::ViewBinding(PageView& view) : view_(view) {
    // ready_ is set before Flush because Flush sends nothing while it is false. The changes queued
    // while the page loaded go out in this first batch, and ready is emitted only after that, so
    // listeners find the view already current.
    connect(&view_.Bridge(), &PageBridge::pageReady, this, [this] {
        ready_ = true;
        Flush();
        emit ready();
    });
    connect(&view_.Bridge(), &PageBridge::caretRectAnswered, this,
            [this](int id, const std::optional<QRect>& rect) {
                // An id that is no longer in the map belongs to a question that Show has dropped,
                // and its answer is ignored.
                const auto it = measuring_.find(id);
                if (it == measuring_.end())
                    return;
                // The callback is moved out and its entry erased before it runs, so a callback
                // that asks again or calls Show does not touch the entry in use.
                auto done = std::move(it->second);
                measuring_.erase(it);
                done(rect);
            });
    connect(&view_.Bridge(), &PageBridge::caretStepAnswered, this,
            [this](int id, const ViewPoint& point, int column) {
                const auto it = stepAsks_.find(id);
                if (it == stepAsks_.end())
                    return;
                auto done = std::move(it->second);
                stepAsks_.erase(it);
                // The view's point is translated back into the document; it is none when its path
                // no longer names a node there.
                done({ToModel(point), column});
            });
    connect(&view_.Bridge(), &PageBridge::pointAnswered, this, [this](int id, const PointerReport& report) {
        const auto it = pointAsks_.find(id);
        if (it == pointAsks_.end())
            return;
        auto done = std::move(it->second);
        pointAsks_.erase(it);
        done(report);
    });
}

ViewBinding::~ViewBinding() = default;

// sent_ restarts at 0, so an echo from the old page cannot match the batch count of the new one.
void ViewBinding::Show(Document& document, const QString& path) {
    document_ = &document;
    document_->setObserver(this);
    ready_ = false;
    pending_ = {};
    sent_ = 0;
    reported_.reset();
    // Caret rectangles asked for on the old page are dropped unanswered; the other two kinds of
    // callers are told there is no answer.
    measuring_.clear();
    // Whoever waits for a caret step is told that the view cannot tell any more.
    for (auto& [id, done] : std::exchange(stepAsks_, {}))
        done({});
    for (auto& [id, done] : std::exchange(pointAsks_, {}))
        done(std::nullopt);
    watched_.reset();
    watching_ = false;
    // The page is the document's serialization as it is now, so every change queued before this is
    // already in it, which is why pending_ was emptied.
    view_.ShowPage(path, QByteArray::fromStdString(document.serialize()));
}

// Each change waits for the next event-loop turn, so that changes made together reach the view as
// one batch.
void ViewBinding::Queue(QJsonObject change) {
    pending_.append(change);
    ScheduleFlush();
}

// At most one timer is outstanding. The flag is cleared before Flush runs, so a change queued from
// within Flush schedules a new turn.
void ViewBinding::ScheduleFlush() {
    if (flushScheduled_)
        return;
    flushScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        flushScheduled_ = false;
        Flush();
    });
}

void ViewBinding::Flush() {
    // Before pageReady the queue only grows; pageReady sends it.
    if (!ready_ || pending_.isEmpty())
        return;
    // The changes may have moved the watched picture, or taken it away.
    if (watching_) {
        // The watch op goes after the changes, so the view finds the element at its path once they
        // are applied. When the element is gone, one last watch op with a null path goes out, and
        // watching stops.
        pending_.append(WatchChange());
        watching_ = bool(watched_);
    }
    view_.ApplyChanges(QString::fromUtf8(QJsonDocument(pending_).toJson(QJsonDocument::Compact)));
    pending_ = {};
    // EchoBase compares this count with the echo's applied count to tell whether the view had
    // every batch when it echoed.
    ++sent_;
}

void ViewBinding::ShowSelection() {
    if (!document_ || !ready_)
        return;
    // Changes go first, so the view already has the nodes that Select names; Select does not
    // travel through the queue.
    Flush();
    if (!document_->selection().hasRange()) {
        // Empty points stand for no selection.
        view_.Select({}, {});
        return;
    }
    const TextRange range = document_->selection().createRange();
    view_.Select(ToView(range.start()), ToView(range.end()));
}

void ViewBinding::TakeSelection(const ViewSelection& selection) {
    if (!document_ || !ready_)
        return;
    const auto a = ToModel(selection.anchor);
    const auto b = ToModel(selection.focus);
    // A point the document does not have empties the selection rather than keep one the view no
    // longer shows.
    if (!a || !b) {
        document_->selection().empty();
        return;
    }
    TextRange range(*document_);
    // The view's anchor may come after its focus, as in a selection made backwards. The range is
    // set from the earlier point to the later one, and the direction is not kept. If setPoints
    // fails, the selection stays as it was.
    const bool forward = compareBoundaryPoints(*a, *b) <= 0;
    if (range.setPoints(forward ? *a : *b, forward ? *b : *a) == DomResult::Ok)
        document_->selection().setRange(range);
}

void ViewBinding::MeasureCaret(const BoundaryPoint& point, std::function<void(std::optional<QRect>)> done,
                               CaretUse use) {
    // Before the page listens, there is nothing to measure, and the answer none comes at once.
    if (!ready_) {
        done(std::nullopt);
        return;
    }
    measuring_[Ask({{"op", "caret"}, {"typing", use == CaretUse::TypingGoesHere}}, point)] = std::move(done);
}

std::optional<std::string> ViewBinding::EchoBase(const Echo& echo, const TextRange& caret) const {
    // Example: the echo says it was applied after 3 batches while sent_ is 4. The view echoed on a
    // page that lacked the fourth batch, so there is no base. Changes still pending, a caret that
    // is not collapsed, or a caret that is not where the view echoed, give none in the same way.
    if (!ready_ || echo.applied != sent_ || !pending_.isEmpty() || caret.start() != caret.end() ||
        ToView(caret.start()) != echo.at)
        return std::nullopt;
    // A caret between an element's children has no text to echo into.
    const CharacterData* text = caret.start().node->asCharacterData();
    return text ? std::optional(text->data()) : std::nullopt;
}

bool ViewBinding::SettleEcho(const Echo& echo, const std::optional<std::string>& base, const QString& text,
                             const TextRange* caret) {
    const CharacterData* typedInto = caret ? caret->start().node->asCharacterData() : nullptr;
    // Example: base "ct", echo at offset 1, text "a". The echo is kept only if the node now holds
    // "cat" and the caret sits at UTF-16 offset 2 of that node.
    bool kept = base && typedInto && caret->start() == caret->end() &&
                ToView(caret->start()) == ViewPoint{echo.at.path, echo.at.offset + int(text.size())} &&
                ToQString(typedInto->data()) == ToQString(*base).insert(echo.at.offset, text);
    const QJsonArray path =
        QJsonArray::fromVariantList(QVariantList(echo.at.path.begin(), echo.at.path.end()));
    // Any pending change other than a text change of the echoed node means the typing did more
    // than the view showed, so the echo is taken back.
    for (const QJsonValue& change : pending_)
        kept = kept && change["op"] == "text" && change["path"] == path;
    // First of all: the view's echo was the last thing done to it.
    pending_.prepend(QJsonObject{{"op", "echo"}, {"id", echo.id}, {"kept", kept}});
    ScheduleFlush();
    return kept;
}

void ViewBinding::AskCaretStep(const BoundaryPoint& point, CaretStep step, int column,
                               std::function<void(StepAnswer)> done) {
    // A step that needsLayout says the document can work out itself is not sent; the caller gets
    // an empty answer at once.
    if (!ready_ || !needsLayout(step)) {
        done({});
        return;
    }
    // The names that the view's script takes for each step.
    static const std::map<CaretStep, const char*> kMoves = {
        {CaretStep::LineStart, "lineStart"}, {CaretStep::LineEnd, "lineEnd"},
        {CaretStep::LineUp, "lineUp"},       {CaretStep::LineDown, "lineDown"},
        {CaretStep::ScreenUp, "screenUp"},   {CaretStep::ScreenDown, "screenDown"}};
    stepAsks_[Ask({{"op", "caretStep"}, {"move", kMoves.at(step)}, {"column", column}}, point)] =
        std::move(done);
}

int ViewBinding::Ask(QJsonObject question, const BoundaryPoint& point) {
    // One counter serves all three kinds of question, so ids never repeat while the binding lives.
    const int id = nextMeasure_++;
    const ViewPoint at = ToView(point);
    QJsonArray path;
    for (int index : at.path)
        path.append(index);
    question["id"] = id;
    question["path"] = path;
    question["offset"] = at.offset;
    pending_.append(question);
    // Sent at once rather than at the next turn, so that the question and the changes before it
    // reach the view in one trip.
    Flush();
    return id;
}

// This question bypasses Ask because it names a pixel position, not a boundary point.
void ViewBinding::AskPoint(const QPoint& position, std::function<void(std::optional<PointerReport>)> done) {
    if (!ready_) {
        done(std::nullopt);
        return;
    }
    const int id = nextMeasure_++;
    pointAsks_[id] = std::move(done);
    pending_.append(QJsonObject{{"op", "point"}, {"id", id}, {"x", position.x()}, {"y", position.y()}});
    Flush();
}

void ViewBinding::Watch(Element* element) {
    watched_.reset(element);
    // With a null element, this queues a watch op with a null path; the next Flush sends one more
    // and then stops watching.
    watching_ = true;
    Queue(WatchChange());
}

QJsonObject ViewBinding::WatchChange() const {
    return {{"op", "watch"}, {"path", watched_ ? QJsonValue(PathJson(*watched_.get())) : QJsonValue()}};
}

std::optional<BoundaryPoint> ViewBinding::ToModel(const ViewPoint& point) const {
    // A negative offset, or a path that names no node, gives none.
    if (!document_ || point.offset < 0)
        return std::nullopt;
    NodePath path(point.path.begin(), point.path.end());
    Node* node = nodeAtPath(*document_, path);
    if (!node)
        return std::nullopt;
    if (const CharacterData* text = node->asCharacterData()) {
        // A text offset goes from UTF-16 units to UTF-8 bytes and is clamped to the text. For
        // example, with "é!" a view offset of 1 becomes byte 2. Any other node's offset is clamped
        // to its child count.
        const std::size_t offset = utf8::byteOffsetFromUtf16(text->data(), std::size_t(point.offset));
        return BoundaryPoint{node, std::min(offset, text->data().size())};
    }
    return BoundaryPoint{node, std::min(std::size_t(point.offset), node->childCount())};
}

ViewPoint ViewBinding::ToView(const BoundaryPoint& point) const {
    // A point with no node becomes an empty view point.
    if (!point.node)
        return {};
    ViewPoint view;
    for (std::size_t index : pathOf(*point.node))
        view.path.append(int(index));
    const CharacterData* text = point.node->asCharacterData();
    view.offset = int(text ? utf8::utf16FromByteOffset(text->data(), point.offset) : point.offset);
    return view;
}

void ViewBinding::NoteReportedPoint(const QPoint& position, const ViewPoint& caret,
                                    const std::optional<QRect>& box) {
    // Only the latest report is kept; pointAt and caretOffset answer from it alone.
    reported_ = Reported{position, caret, box};
}

void ViewBinding::nodesInserted(Node& parent, std::size_t index, std::size_t count) {
    QJsonArray nodes;
    // The inserted nodes go with their whole subtrees as they stand at this moment. The follower
    // hears of the change after it is queued for the view.
    for (std::size_t i = index; i < index + count; ++i)
        nodes.append(NodeJson(*parent.child(i)));
    Queue({{"op", "insert"}, {"path", PathJson(parent)}, {"index", qint64(index)}, {"nodes", nodes}});
    if (follower_)
        follower_->nodesInserted(parent, index, count);
}

void ViewBinding::nodeRemoved(Node& parent, std::size_t index) {
    Queue({{"op", "remove"}, {"path", PathJson(parent)}, {"index", qint64(index)}});
    if (follower_)
        follower_->nodeRemoved(parent, index);
}

void ViewBinding::textChanged(CharacterData& node) {
    Queue({{"op", "text"}, {"path", PathJson(node)}, {"data", ToQString(node.data())}});
    if (follower_)
        follower_->textChanged(node);
}

// The offsets are already UTF-16 and go as they are; the follower is not told, because the
// document has not changed.
void ViewBinding::MarkWords(const CharacterData& text, const QList<std::pair<int, int>>& words) {
    QJsonArray ranges;
    for (const auto& [start, end] : words)
        ranges.append(QJsonArray{start, end});
    Queue({{"op", "marks"}, {"path", PathJson(text)}, {"ranges", ranges}});
}

void ViewBinding::attributeChanged(Element& element, const std::string& name) {
    const std::optional<std::string> value = element.attribute(name);
    // A removed attribute goes as a null value.
    Queue({{"op", "attribute"},
           {"path", PathJson(element)},
           {"name", ToQString(name)},
           {"value", value ? QJsonValue(ToQString(*value)) : QJsonValue(QJsonValue::Null)}});
    if (follower_)
        follower_->attributeChanged(element, name);
}

std::optional<BoundaryPoint> ViewBinding::pointAt(int x, int y) const {
    // Only the pixel of the last report is answered; any other position gives none, since the call
    // cannot wait for the view.
    if (!reported_ || reported_->position != QPoint(x, y))
        return std::nullopt;
    return ToModel(reported_->caret);
}

std::optional<LayoutOffset> ViewBinding::caretOffset(const BoundaryPoint& point) const {
    // Answered only when the last report had a box and its caret is this very point; the box's
    // top-left is the offset.
    if (!reported_ || !reported_->box || ToModel(reported_->caret) != point)
        return std::nullopt;
    return LayoutOffset{reported_->box->x(), reported_->box->y()};
}
