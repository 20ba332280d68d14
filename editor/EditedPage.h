#pragma once

#include "EditHistory.h"
#include "EditState.h"
#include "ElementRef.h"
#include "Node.h" // the history's changes hold nodes
#include "PageHistories.h"
#include "TypingRun.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>

class ViewBinding;

namespace pls::page {
class Document;
class Element;
} // namespace pls::page

// The page being edited: its document, the file it was read from, its undo history (kept with those of the
// pages shown before it) and the selection state that the commands act on. The parts of the edit surface
// share it; each command runs through Edited or OneStep, so that it is one step of the history and the view
// shows the selection it leaves.
class EditedPage : public QObject {
    Q_OBJECT

public:
    explicit EditedPage(ViewBinding& binding);
    ~EditedPage() override;

    // Shows the page of the file, with the history it had when it was last left. `prepare` runs on the page
    // before the history records anything, so what it changes is no edit.
    void Load(const QString& path, const std::function<void()>& prepare);
    // Shows the page as the file at the path (the page was saved there).
    void ShowFrom(const QString& path);
    void RenamePages(const QList<QPair<QString, QString>>& renames);
    void ForgetPages();

    bool Loaded() const { return document_ && loaded_; }
    // The page; only while Loaded.
    pls::page::Document& Page() const { return *document_; }
    pls::page::Document* LoadedPage() const { return Loaded() ? document_.get() : nullptr; }
    QString Location() const { return location_; }
    EditState& Edit() { return edit_; }
    const EditState& Edit() const { return edit_; }
    TypingRun& Typing() { return typing_; }

    // The element of the last right-click, where the commands of the right-click menu act; it is forgotten
    // at the next left press or key.
    pls::page::Element* RightClicked() const { return rightClicked_.get(); }
    void SetRightClicked(pls::page::Element* element) { rightClicked_.reset(element); }

    // Runs an editing operation as one step and shows its result, selection included, in the view.
    template <typename Operation> auto Edited(Operation operation) {
        const SelectionShownAfter shown{*this};
        const pls::page::StepScope step(history_);
        return operation();
    }
    // Makes everything changed while the returned scope lives one step; nothing is recorded while no page is
    // loaded.
    std::unique_ptr<pls::page::StepScope> OneStep() const;
    // The history, to make a step of (null while no page was loaded).
    pls::page::EditHistory* History() const { return history_; }

    bool CanUndo() const;
    bool CanRedo() const;
    // Takes the newest step back and puts the selection state back as it was before it; false when there was
    // nothing to take back.
    bool Undo();
    // Makes the step again and puts the selection state back as it was after it; false when there was none.
    bool Redo();

    void ShowSelection();
    // Measures the caret of the current text range in the view and hands over its top left corner (-1 and -1
    // when the view cannot tell).
    void MeasureCaret(std::function<void(int left, int top)> done);
    // Raises CaretMoved for where the caret now stands.
    void ReportCaretMoved();
    // The height of the text line the caret last stood in, in pixels.
    int CaretHeight() const { return caretHeight_; }
    void SetCaretHeight(int height) { caretHeight_ = height; }

signals:
    // What can be undone or redone changed.
    void HistoryChanged();
    // The caret moved by a command; -1 and -1 when there is none or the view cannot tell where.
    void CaretMoved(int left, int top);

private:
    struct SelectionShownAfter {
        EditedPage& page;
        ~SelectionShownAfter() { page.ShowSelection(); }
    };
    // Keeps the page that is left and takes the one for the file, with their histories.
    void Switch(const QString& path, const QByteArray& page);
    bool PutBack(const std::optional<pls::page::EditMarks>& marks);

    ViewBinding& binding_;
    PageHistories pages_;
    std::unique_ptr<pls::page::Document> document_;
    pls::page::EditHistory* history_ = nullptr;
    TypingRun typing_;
    bool loaded_ = false;
    int caretHeight_ = 17;
    QString location_;
    EditState edit_;
    pls::page::ElementRef rightClicked_;
};
