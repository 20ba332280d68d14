#pragma once

#include "BoundaryPoint.h"
#include "CaretMotion.h"
#include "DocumentObserver.h"
#include "ElementRef.h"
#include "LayoutOracle.h"
#include "PageBridge.h"

#include <QJsonArray>
#include <QObject>
#include <functional>
#include <map>

class PageView;

namespace pls::page {
class Document;
class TextRange;
} // namespace pls::page

// Keeps the browser view equal to the program's document: the page is shown from the document's
// serialization, and every change of the document afterwards reaches the view as the same change, in order.
// It also translates between the view's (node path, UTF-16 offset) positions and the document's boundary
// points, and answers the layout questions of the document from what the view reported.
class ViewBinding : public QObject, public pls::page::DocumentObserver, public pls::page::LayoutOracle {
    Q_OBJECT

public:
    explicit ViewBinding(PageView& view);
    ~ViewBinding() override;

    // Shows the document as the page file `path` and follows its changes from now on. Whoever owns a document
    // takes the binding off it (setObserver(nullptr)) before either goes.
    void Show(pls::page::Document& document, const QString& path);
    // True from the moment the view shows the document and reports its input.
    bool Ready() const { return ready_; }
    // Sends the changes made so far to the view. Changes are also sent by themselves at the next event-loop
    // turn.
    void Flush();
    // Shows the document's selection in the view.
    void ShowSelection();
    // Makes the selection that the view reports the document's selection; none when the view's points are
    // not in the document.
    void TakeSelection(const ViewSelection& selection);
    // Measures where the caret at a point is drawn; the answer comes later, once the view has caught up.
    // The caret that typing goes to next is told to the view, which then shows a typed character there at
    // once (see Echo).
    enum class CaretUse { Measure, TypingGoesHere };
    void MeasureCaret(const pls::page::BoundaryPoint& point, std::function<void(std::optional<QRect>)> done,
                      CaretUse use = CaretUse::Measure);

    // What the document's text held where the view echoed a key, when the echo stood on the document as it
    // is: the view had every change, and the caret is the document's and collapsed. Asked before the key is
    // typed.
    std::optional<std::string> EchoBase(const Echo& echo, const pls::page::TextRange& caret) const;
    // Keeps the echo when typing made the document what the view shows (`base` with `text` in at the echo,
    // the caret after it, nothing else changed), else has the view take it back before the changes. Every
    // echo is settled, so that the view echoes again.
    bool SettleEcho(const Echo& echo, const std::optional<std::string>& base, const QString& text,
                    const pls::page::TextRange* caret);

    // Where a caret step that only the layout can tell goes (see needsLayout): a line's edges as laid out,
    // the line above or below, a screen up or down. Up and down keep to the column, in pixels from the view's
    // left (-1: the caret's own), and the view scrolls the place into sight.
    struct StepAnswer {
        std::optional<pls::page::BoundaryPoint> point; // none when the view cannot tell
        int column = -1;                               // the column kept
    };
    // The answer comes later: none when the view shows another page before it answers.
    void AskCaretStep(const pls::page::BoundaryPoint& point, pls::page::CaretStep step, int column,
                      std::function<void(StepAnswer)> done);

    // Asks what lies at a point of the view, as a click there would report it; the answer comes later, none
    // when the view shows another page before it answers.
    void AskPoint(const QPoint& position, std::function<void(std::optional<PointerReport>)> done);
    // Follows where the view draws the element (a picture whose handles show) with `pictureBoxReported` of
    // the view's bridge; null stops.
    void Watch(pls::page::Element* element);

    // Marks words of a text node (misspelt ones) in the view, replacing its marks: [start, end) in UTF-16
    // offsets of its text. The view reports where they are drawn with `markBoxesReported` of its bridge; the
    // page itself never holds them.
    void MarkWords(const pls::page::CharacterData& text, const QList<std::pair<int, int>>& words);
    // Is told of every change of the document after the view (the spelling that follows the page); null for
    // none.
    void SetFollower(pls::page::DocumentObserver* follower) { follower_ = follower; }

    std::optional<pls::page::BoundaryPoint> ToModel(const ViewPoint& point) const;
    ViewPoint ToView(const pls::page::BoundaryPoint& point) const;

    // Remembers the caret position that the view reported for a place, so that moving a range to that place
    // needs no further question to the view.
    void NoteReportedPoint(const QPoint& position, const ViewPoint& caret, const std::optional<QRect>& box);

    // DocumentObserver
    void nodesInserted(pls::page::Node& parent, std::size_t index, std::size_t count) override;
    void nodeRemoved(pls::page::Node& parent, std::size_t index) override;
    void textChanged(pls::page::CharacterData& node) override;
    void attributeChanged(pls::page::Element& element, const std::string& name) override;

    // LayoutOracle
    std::optional<pls::page::BoundaryPoint> pointAt(int x, int y) const override;
    std::optional<pls::page::LayoutOffset> caretOffset(const pls::page::BoundaryPoint& point) const override;

signals:
    // The view shows the document and listens.
    void ready();

private:
    void Queue(QJsonObject change);
    void ScheduleFlush();
    QJsonObject WatchChange() const;
    // Sends a question about a point along with the changes before it, so the view answers in one trip.
    int Ask(QJsonObject question, const pls::page::BoundaryPoint& point);

    PageView& view_;
    pls::page::Document* document_ = nullptr;
    pls::page::DocumentObserver* follower_ = nullptr;
    bool ready_ = false;
    bool flushScheduled_ = false;
    QJsonArray pending_;
    int sent_ = 0; // batches of changes sent to the view since it showed the document
    std::map<int, std::function<void(std::optional<QRect>)>> measuring_;
    std::map<int, std::function<void(StepAnswer)>> stepAsks_;
    std::map<int, std::function<void(std::optional<PointerReport>)>> pointAsks_;
    pls::page::ElementRef watched_;
    bool watching_ = false;
    int nextMeasure_ = 1;

    struct Reported {
        QPoint position;
        ViewPoint caret;
        std::optional<QRect> box;
    };
    std::optional<Reported> reported_;
};
