#pragma once

#include "EditMarks.h"
#include "PrimitiveChange.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace pls::page {

class Document;

// Whether a new step stands alone or goes on with the newest one (a run of typing).
enum class StepJoin { New, WithLast };

// The undo and redo history of one page: steps, each a transaction of the page's primitive changes, recorded
// by Document itself while the history is set on it (Document::setHistory). Undo flips a step's changes
// back through the same primitives, so whatever follows the page (the view, live ranges) follows undo and
// redo as it follows any edit. Changes made while no step is open form a step of their own, which ends at
// the next beginStep, undo or redo.
//
// The history is bounded: past the step or byte limit the oldest steps go.
class EditHistory {
public:
    struct Limits {
        std::size_t steps = 500;
        std::size_t bytes = 20 * 1024 * 1024;
    };

    explicit EditHistory(Limits limits);
    EditHistory() : EditHistory(Limits{}) {}
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;

    // Where the marks of each step come from: asked when a step begins and when it ends.
    void setMarkSource(std::function<EditMarks()> source) { markSource_ = std::move(source); }
    // Told after every change of what can be undone or redone.
    void setListener(std::function<void()> listener) { listener_ = std::move(listener); }

    // Steps nest: only the outermost begin and end count. A step without changes leaves no trace; a step with
    // changes drops whatever could be redone.
    void beginStep(StepJoin join = StepJoin::New);
    void endStep();

    bool canUndo() const;
    bool canRedo() const { return done_ < steps_.size(); }
    // Undoes the newest step and gives the marks from before it; none when there was nothing to undo or the
    // page was not the one the history was recorded on (the history is then emptied).
    std::optional<EditMarks> undo(Document& document);
    // Makes the step after the newest again and gives the marks from after it.
    std::optional<EditMarks> redo(Document& document);
    void clear();

    std::size_t stepCount() const { return steps_.size(); }
    std::size_t bytes() const { return bytes_; }
    // Names the newest step that is done (0 for none); it changes with every new step, undo and redo.
    std::uint64_t newestStep() const { return done_ > 0 ? steps_[done_ - 1].id : 0; }

    // For Document's primitives.
    void aboutToChange();
    void record(PrimitiveChange change);
    bool recording() const { return !replaying_; }

private:
    struct Step {
        std::uint64_t id = 0;
        std::vector<PrimitiveChange> changes;
        EditMarks before;
        EditMarks after;
        std::size_t bytes = 0;
    };

    EditMarks marks() const { return markSource_ ? markSource_() : EditMarks{}; }
    void open(StepJoin join);
    void commit();
    void closeLooseStep();
    void trim();
    bool flipAll(Step& step, Document& document, bool backwards);
    static std::size_t bytesOf(const Step& step);
    void changed() const {
        if (listener_)
            listener_();
    }

    Limits limits_;
    std::vector<Step> steps_;
    std::size_t done_ = 0; // steps [0, done_) are done, the rest undone
    std::size_t bytes_ = 0;
    std::optional<Step> open_;
    int depth_ = 0;          // nesting of beginStep
    bool replaying_ = false; // undo or redo is flipping changes
    std::uint64_t nextId_ = 1;
    std::function<EditMarks()> markSource_;
    std::function<void()> listener_;
};

// Keeps a step open for the scope; does nothing without a history.
class StepScope {
public:
    explicit StepScope(EditHistory* history, StepJoin join = StepJoin::New) : history_(history) {
        if (history_)
            history_->beginStep(join);
    }
    ~StepScope() {
        if (history_)
            history_->endStep();
    }
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;

private:
    EditHistory* history_;
};

} // namespace pls::page
