/*
 * Records the page's primitive changes into steps and flips them back for undo and forward for
 * redo. beginStep and endStep nest through depth_, so only the outermost pair opens and commits a
 * step. A change recorded with no step open starts a loose step, which the next beginStep, undo or
 * redo commits first. Steps before done_ are done and the rest can be redone. Committing drops the
 * redoable tail, and trim drops the oldest steps past the limits, keeping bytes_ equal to the sum
 * of the stored steps' estimated sizes.
 */
#include "EditHistory.h"

#include "Document.h"

#include <algorithm>

namespace pls::page {

EditHistory::EditHistory(Limits limits) : limits_(limits) {}

void EditHistory::beginStep(StepJoin join) {
    // Loose changes made before this step are committed as a step of their own, so they are not
    // merged into the new one.
    if (depth_ == 0)
        closeLooseStep();
    // Only the outermost begin opens a step; inner ones just deepen the nesting.
    if (depth_++ == 0)
        open(join);
}

void EditHistory::endStep() {
    // An unmatched endStep at depth 0 is ignored, and inner ends only unwind the nesting.
    if (depth_ == 0 || --depth_ > 0)
        return;
    commit();
}

// A step that goes on with the newest takes it back off the list, keeping its marks from before.
void EditHistory::open(StepJoin join) {
    // Reopening is allowed only when the newest step is done and nothing waits to be redone. Its
    // bytes leave bytes_ here because commit adds them back, recomputed.
    if (join == StepJoin::WithLast && done_ > 0 && done_ == steps_.size()) {
        open_ = std::move(steps_.back());
        steps_.pop_back();
        --done_;
        bytes_ -= open_->bytes;
        return;
    }
    open_ = Step{nextId_++, {}, marks(), {}, 0};
}

void EditHistory::commit() {
    if (!open_)
        return;
    Step step = std::move(*open_);
    open_.reset();
    // An empty step is dropped, but the listener is still told.
    if (step.changes.empty()) {
        changed();
        return;
    }
    step.after = marks();
    step.bytes = bytesOf(step);
    // New changes make the undone steps unreachable, so they and their bytes go before the new
    // step is pushed.
    for (std::size_t i = done_; i < steps_.size(); ++i)
        bytes_ -= steps_[i].bytes;
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    bytes_ += step.bytes;
    steps_.push_back(std::move(step));
    done_ = steps_.size();
    trim();
    changed();
}

void EditHistory::closeLooseStep() {
    if (depth_ == 0 && open_)
        commit();
}

// The newest step always stays, however big: it is the one the user is most likely to take back.
void EditHistory::trim() {
    std::size_t drop = 0;
    std::size_t bytes = bytes_;
    // With a limit of 500 steps and 501 stored, only the oldest step goes. The loop stops at one
    // step even when that step alone is over the byte limit.
    while (steps_.size() - drop > 1 && (steps_.size() - drop > limits_.steps || bytes > limits_.bytes))
        bytes -= steps_[drop++].bytes;
    steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(drop));
    done_ -= std::min(done_, drop);
    bytes_ = bytes;
}

void EditHistory::aboutToChange() {
    // Opens a loose step holding the marks from before the change. No step is opened while undo or
    // redo replays.
    if (!replaying_ && !open_)
        open_ = Step{nextId_++, {}, marks(), {}, 0};
}

void EditHistory::record(PrimitiveChange change) {
    if (replaying_)
        return;
    aboutToChange();
    open_->changes.push_back(std::move(change));
}

bool EditHistory::canUndo() const {
    // A loose step with changes counts, since undo first commits it and then undoes it.
    return done_ > 0 || (depth_ == 0 && open_ && !open_->changes.empty());
}

std::optional<EditMarks> EditHistory::undo(Document& document) {
    closeLooseStep();
    if (depth_ > 0 || done_ == 0)
        return std::nullopt;
    Step& step = steps_[done_ - 1];
    if (!flipAll(step, document, true))
        return std::nullopt;
    --done_;
    changed();
    return step.before;
}

std::optional<EditMarks> EditHistory::redo(Document& document) {
    closeLooseStep();
    if (depth_ > 0 || !canRedo())
        return std::nullopt;
    Step& step = steps_[done_];
    if (!flipAll(step, document, false))
        return std::nullopt;
    ++done_;
    changed();
    return step.after;
}

// A change that does not fit the page means the page is not the one recorded: rather than guess, the
// history is given up.
bool EditHistory::flipAll(Step& step, Document& document, bool backwards) {
    replaying_ = true;
    bool fits = true;
    const std::size_t count = step.changes.size();
    // Undo flips the changes newest first; redo flips them oldest first.
    for (std::size_t i = 0; i < count && fits; ++i)
        fits = step.changes[backwards ? count - 1 - i : i].flip(document);
    replaying_ = false;
    if (!fits) {
        clear();
        return false;
    }
    // The step's size is taken again after the flip, so bytes_ stays the sum of the stored steps.
    bytes_ -= step.bytes;
    step.bytes = bytesOf(step);
    bytes_ += step.bytes;
    return true;
}

std::size_t EditHistory::bytesOf(const Step& step) {
    // The size is an estimate: the step itself, each change's own size, and one size_t per path
    // entry in both marks. A saved range with paths of lengths 3 and 2 adds 5 size_t.
    std::size_t total = sizeof(Step);
    for (const PrimitiveChange& change : step.changes)
        total += change.bytes();
    for (const EditMarks* marks : {&step.before, &step.after}) {
        for (const auto& path : {marks->currentElement, marks->selectedElement})
            total += path ? path->size() * sizeof(std::size_t) : 0;
        for (const auto& range : {marks->textRange, marks->selection})
            total += range ? (range->startNode.size() + range->endNode.size()) * sizeof(std::size_t) : 0;
    }
    return total;
}

void EditHistory::clear() {
    steps_.clear();
    open_.reset();
    // Depth returns to zero as well, so any endStep calls still pending afterwards are ignored.
    depth_ = 0;
    done_ = 0;
    bytes_ = 0;
    changed();
}

} // namespace pls::page
