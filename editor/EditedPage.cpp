/*
 * Holds the page being edited and its undo history, and shows the page through the view binding.
 * Switching pages hands the outgoing document to pages_ together with its file's current bytes,
 * then takes the incoming document with its own history, so each page keeps its undo steps. The
 * history draws selection marks from the edit state and announces changes through HistoryChanged;
 * undo and redo put those marks back.
 */
#include "EditedPage.h"

#include "Document.h"
#include "ModFileOps.h"
#include "SelectionMarks.h"
#include "TextRange.h"
#include "ViewBinding.h"

using namespace pls::page;

EditedPage::EditedPage(ViewBinding& binding) : binding_(binding) {}

EditedPage::~EditedPage() {
    // The observer and the history are detached so that the document no longer calls back into
    // this page.
    edit_.ClearSelectionState();
    if (document_) {
        document_->setObserver(nullptr);
        document_->setHistory(nullptr);
    }
}

void EditedPage::Load(const QString& path, const std::function<void()>& prepare) {
    // While the switch runs, the page counts as unloaded and the edit state has no document.
    loaded_ = false;
    edit_.ClearSelectionState();
    edit_.document = nullptr;
    Switch(path, ReadWholeFile(path).text);
    location_ = path;
    loaded_ = true;
    edit_.document = document_.get();
    // prepare runs once the document is in the edit state, but before its history is attached and
    // before it is shown.
    prepare();
    document_->setHistory(history_);
    binding_.Show(*document_, path);
    emit HistoryChanged();
}

void EditedPage::Switch(const QString& path, const QByteArray& page) {
    typing_.Break();
    // Entering the same path again counts as a reload.
    const bool reload = document_ && path == location_;
    if (document_) {
        document_->setObserver(nullptr);
        document_->setHistory(nullptr);
        // The outgoing page is stored with the bytes its file holds now, read again from disk.
        pages_.Leave(location_, std::move(document_), ReadWholeFile(location_).text);
    }
    PageHistories::Page shown = pages_.Enter(path, page, reload);
    document_ = std::move(shown.document);
    history_ = shown.history;
    history_->setMarkSource([this] { return TakeMarks(edit_); });
    history_->setListener([this] { emit HistoryChanged(); });
}

void EditedPage::ShowFrom(const QString& path) {
    if (!Loaded())
        return;
    typing_.Break();
    location_ = path;
    binding_.Show(*document_, path);
}

void EditedPage::RenamePages(const QList<QPair<QString, QString>>& renames) {
    typing_.Break();
    pages_.Rename(renames);
    // The page on show follows its file; only the first match for it counts.
    for (const auto& [from, to] : renames)
        if (from == location_) {
            location_ = to;
            break;
        }
}

void EditedPage::ForgetPages() {
    typing_.Break();
    pages_.Clear();
}

std::unique_ptr<StepScope> EditedPage::OneStep() const {
    // An unloaded page gives a scope over no history.
    return std::make_unique<StepScope>(Loaded() ? history_ : nullptr);
}

bool EditedPage::CanUndo() const {
    return Loaded() && history_->canUndo();
}

bool EditedPage::CanRedo() const {
    return Loaded() && history_->canRedo();
}

bool EditedPage::Undo() {
    return Loaded() && PutBack(history_->undo(*document_));
}

bool EditedPage::Redo() {
    return Loaded() && PutBack(history_->redo(*document_));
}

bool EditedPage::PutBack(const std::optional<EditMarks>& marks) {
    typing_.Break();
    if (!marks)
        return false;
    PutMarks(edit_, *marks);
    return true;
}

void EditedPage::ShowSelection() {
    binding_.ShowSelection();
}

void EditedPage::MeasureCaret(std::function<void(int left, int top)> done) {
    // Needs a current text range; a collapsed range is measured as the place where typing goes.
    const TextRange& caret = *edit_.currentTextRange;
    binding_.MeasureCaret(
        caret.start(),
        [this, done = std::move(done)](std::optional<QRect> rect) {
            // A failed or zero-height measurement keeps the last caret height; left and top are -1
            // when nothing was measured.
            if (rect && rect->height() > 0)
                caretHeight_ = rect->height();
            done(rect ? rect->x() : -1, rect ? rect->y() : -1);
        },
        caret.start() == caret.end() ? ViewBinding::CaretUse::TypingGoesHere
                                     : ViewBinding::CaretUse::Measure);
}

// The caret mark shows where typing goes next: where the step left the caret, or nowhere.
void EditedPage::ReportCaretMoved() {
    if (edit_.currentTextRange)
        MeasureCaret([this](int left, int top) { emit CaretMoved(left, top); });
    else
        emit CaretMoved(-1, -1);
}
