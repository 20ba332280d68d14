#pragma once

#include "EditedPage.h"
#include "KeyboardInput.h"
#include "PageClipboard.h"
#include "PageDefaults.h"
#include "PagePictures.h"
#include "PageSurface.h"
#include "PageTables.h"
#include "PointerInput.h"
#include "SelectionCommands.h"
#include "TableOps.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class PageView;
class PageSpelling;
class PictureHandles;
class SpellingUnderlines;
class SettingsStore;
class ViewBinding;
enum class CellCommand;
enum class Placement;
enum class Selected;
enum class PasteFrom;
enum class Nudge;
enum class Toward;
enum class MoveResult;

namespace pls::page {
class Document;
class Element;
class StepScope;
class TextRange;
} // namespace pls::page

// The edit surface: shows the current page in the browser view and builds editing on top of it. The page is
// the program's own document; clicks set the current element and an empty text range at the clicked point,
// double-clicks select whole elements, and every change of the document shows in the view. Positions in the
// events are pixels relative to the view.
//
// Every change of the page is a step of the page's undo history: each command is one step, and so is a run of
// typing (see TypingRun). Each page keeps its history while the program runs (see PageHistories).
//
// The surface is the face that the windows call; the work is done by its parts, each with one job: the page
// and its history (EditedPage), its properties (PageDefaults), the keys (KeyboardInput), the pointer
// (PointerInput), the clipboards (PageClipboard), the commands on the selection (SelectionCommands), tables
// (PageTables) and pictures (PagePictures).
class WBUC : public QWidget, public PageSurface {
    Q_OBJECT

public:
    WBUC(SettingsStore& settings, QWidget* parent = nullptr);
    ~WBUC() override;

    // PageSurface
    void Navo(const QString& path, ApplyDefaults applyDefaults) override;
    QByteArray Source() const override;
    void ShowFrom(const QString& path) override { page_.ShowFrom(path); }
    void ForgetPages() override { page_.ForgetPages(); }
    void RenamePages(const QList<QPair<QString, QString>>& renames) override { page_.RenamePages(renames); }

    // Replaces the page by the page text (the page file as the page source wrote it), as one step.
    void ReplacePage(const QByteArray& page);

    bool CanUndo() const { return page_.CanUndo(); }
    bool CanRedo() const { return page_.CanRedo(); }
    // Takes the newest step back, and puts the selection state back as it was before it.
    void Undo();
    // Makes the step again, and puts the selection state back as it was after it.
    void Redo();
    // Makes everything changed while the returned scope lives one step, commands called inside included.
    std::unique_ptr<pls::page::StepScope> OneStep() { return page_.OneStep(); }

    bool DocLoaded() const { return page_.Loaded(); }
    pls::page::Document* WBDocument() const { return page_.LoadedPage(); }
    QString Location() const { return page_.Location(); }

    QString Title() const { return defaults_.Title(); }
    void SetTitle(const QString& title) { defaults_.SetTitle(title); }
    QString BGColor() const { return defaults_.BGColor(); }
    void SetBGColor(const QString& color) { defaults_.SetBGColor(color); }
    QString BackPic() const { return defaults_.BackPic(); }
    void SetBackPic(const QString& picture) { defaults_.SetBackPic(picture); }
    QString BodyFontName() const { return defaults_.BodyFontName(); }
    void SetBodyFontName(const QString& face) { defaults_.SetBodyFontName(face); }
    QString BodyFontSize() const { return defaults_.BodyFontSize(); }
    void SetBodyFontSize(const QString& size) { defaults_.SetBodyFontSize(size); }
    QString BodyFontColor() const { return defaults_.BodyFontColor(); }
    void SetBodyFontColor(const QString& color) { defaults_.SetBodyFontColor(color); }
    QString LinkColor() const { return defaults_.LinkColor(); }
    void SetLinkColor(const QString& color) { defaults_.SetLinkColor(color); }

    pls::page::Element* CurrentElement() const { return page_.Edit().currentElement.get(); }
    // Writing an element stores it and takes its tag; writing null is ignored.
    void SetCurrentElement(pls::page::Element* element);
    QString CurrentElementTag() const { return page_.Edit().currentElementTag; }
    QString CurrentSelElementTag() const;
    bool HasCurrentElement() const { return CurrentElement() != nullptr; }
    // The element under the pointer, as the last ElementHover told; null off the page.
    pls::page::Element* HoveredElement() const { return pointer_.HoveredElement(); }
    pls::page::TextRange* CurrentTextRange() const { return page_.Edit().currentTextRange.get(); }
    bool HasCurrentTextRange() const { return CurrentTextRange() != nullptr; }
    pls::page::Element* SelectedElement() const { return page_.Edit().selectedElement.get(); }

    QString TextClip() const { return clipboard_.TextClip(); }
    QString TagClip() const { return clipboard_.TagClip(); }
    bool HasTextClip() const { return clipboard_.HasTextClip(); }
    bool HasTagClip() const { return clipboard_.HasTagClip(); }

    // Formatting of the text selection; nothing happens while a whole element is selected.
    void SetSelColor(const QString& color) { commands_.SetSelColor(color); }
    void SetSelBackColor(const QString& color) { commands_.SetSelBackColor(color); }
    void SetSelFontFace(const QString& face) { commands_.SetSelFontFace(face); }
    void SetSelFontSize(const QString& size) { commands_.SetSelFontSize(size); }
    void ToggleBold() { commands_.ToggleBold(); }
    void ToggleItalic() { commands_.ToggleItalic(); }
    void ToggleUnderline() { commands_.ToggleUnderline(); }
    // Makes the selected text a link to the address.
    void CreateLinkSel(const QString& url) { commands_.CreateLinkSel(url); }
    // Colour, face, size and background colour at the caret, and "*" when the four are valid.
    QStringList CurFontProps() const { return commands_.CurFontProps(); }
    QString SelText() const { return commands_.SelText(); }
    void SetSelText(const QString& html) { commands_.SetSelText(html); }

    Selected IfSelection() const { return commands_.IfSelection(); }
    // Cut and Copy put what they take on the desktop's clipboard as well: as text, and as HTML.
    void Cut() { clipboard_.Cut(); }
    void Copy() { clipboard_.Copy(); }
    void Paste(PasteFrom from) { clipboard_.Paste(from); }
    // What was cut or copied last, here or in another program: one clipboard, as on every desktop.
    void PasteNewest() { clipboard_.PasteNewest(); }
    void DeleteElement(pls::page::Element* element) { commands_.DeleteElement(element); }
    void ReplaceElemHTML(pls::page::Element* element, const QString& html) {
        commands_.ReplaceElemHTML(element, html);
    }
    void AddNewElement(const QString& html) { commands_.AddNewElement(html); }
    // New content where the current element says (see ElementOps).
    void InsertElementHTML(const QString& html) { commands_.InsertElementHTML(html); }
    // A picture's IMG element, placed where the current element says or at the caret.
    void InsertPicture(const QString& html, Placement placement) { pictures_.InsertPicture(html, placement); }
    // The widest a new picture shows, in pixels (a setting).
    int PictureFitWidth() const { return pictures_.PictureFitWidth(); }
    // The picture that is clicked or selected, whose handles show; null when there is none.
    pls::page::Element* SelectedPicture() const { return pictures_.SelectedPicture(); }
    // The picture a right-click was on, else the selected one; null when there is none.
    pls::page::Element* PictureAtHand() const { return pictures_.PictureAtHand(); }
    // Gives the picture the size as its WIDTH and HEIGHT, as one step.
    void SetPictureSize(pls::page::Element& picture, const QSize& size) {
        pictures_.SetPictureSize(picture, size);
    }
    PictureHandles& Handles() const { return pictures_.Handles(); }
    void MoveElementOneSpace(Nudge nudge) { commands_.MoveElementOneSpace(nudge); }
    // Swaps the selected text block or picture with the nearest one that way, within 10 elements.
    MoveResult MoveElementOneElement(Toward toward) { return commands_.MoveElementOneElement(toward); }
    // A new table at the very end of the body, each cell holding a text block in the body's font.
    void AddTable(const TableSettings& settings, TableShape shape) { tables_.AddTable(settings, shape); }
    // The table's attributes, its rows and columns, and the alignment of all its cells.
    void EditTable(pls::page::Element& table, const TableSettings& settings, TableShape shape) {
        tables_.EditTable(table, settings, shape);
    }
    // Where the table commands act: in the element of the last right-click, else at the caret or the current
    // element. Null outside a table.
    pls::page::Element* CellAtHand() const { return tables_.CellAtHand(); }
    pls::page::Element* TableAtHand() const { return tables_.TableAtHand(); }
    // Changes the table of the cell at hand as one step; the caret moves to where the change is.
    void RunCellCommand(CellCommand command) { tables_.RunCellCommand(command); }
    // The background colour of the cell at hand, as one step.
    void SetCellColor(const QString& color) { tables_.SetCellColor(color); }

    EditState& Edit() { return page_.Edit(); }
    TypingRun& Typing() { return page_.Typing(); }

    // There is no hook on the browser's window on this platform; the setting is kept and right-clicks are
    // reported either way.
    void SetCompat4(bool on) { compat4_ = on; }
    bool Compat4() const { return compat4_; }
    void UnHook() {}

    // The height of the text line the caret last stood in, in pixels.
    int CaretHeight() const { return page_.CaretHeight(); }

    // Spelling as the page is edited, with the red lines under misspelt words drawn over the view.
    PageSpelling& Spelling() const { return *spelling_; }
    SpellingUnderlines& Underlines() const { return *underlines_; }
    // Puts the word into the page in place of the misspelt word of the last right-click, as one step, with
    // the caret after it; nothing when that word is not there as it was.
    void MendWord(const QString& word);

    PageView& View() const { return *view_; }
    ViewBinding& Binding() const { return *binding_; }

signals:
    void Click(const QString& tag, int x, int y, int left, int top);
    void RightClick();
    void DoubleClick(const QString& tag);
    void KeyPress(const QString& text, int left, int top);
    void DocComplete();
    // The pointer moved onto an element of the page (HoveredElement), or off the page with tag "".
    void ElementHover(const QString& tag);
    // A paste, undo or redo moved the caret; -1 and -1 when there is none or the view cannot tell where.
    void CaretMoved(int left, int top);
    // What can be undone or redone changed.
    void HistoryChanged();
    // Files were dropped on the page; the current element and text range stand where they were dropped.
    void PicturesDropped(const QStringList& paths);
    // A paste found a picture on the clipboard, and no text.
    void PicturePasted(const QImage& picture);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ForwardSignals();
    // After undo and redo: the page's properties, the picture handles and the caret follow the page.
    void FollowPutBack();

    PageView* view_;
    std::unique_ptr<ViewBinding> binding_;
    PictureHandles* handles_;
    SpellingUnderlines* underlines_;
    std::unique_ptr<PageSpelling> spelling_;
    EditedPage page_;
    PageDefaults defaults_;
    PagePictures pictures_;
    PageTables tables_;
    PageClipboard clipboard_;
    SelectionCommands commands_;
    KeyboardInput keys_;
    PointerInput pointer_;
    bool compat4_ = false;
};
