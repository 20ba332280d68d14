#pragma once

#include "EditState.h"
#include "MouseSelection.h"
#include "PageHistories.h"
#include "PageSurface.h"
#include "TypingRun.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class PageView;
class PageSpelling;
class PictureHandles;
class SpellingUnderlines;
class SettingsStore;
class ViewBinding;
struct KeyReport;
struct PointerReport;
enum class Extend;
enum class Placement;
struct TableSettings;
struct TableShape;
struct BodyFont;
enum class CellCommand;

namespace pls::page {
class Document;
class EditHistory;
class Element;
class Node;
class StepScope;
class TextRange;
enum class CaretStep;
struct BoundaryPoint;
struct EditMarks;
} // namespace pls::page

// The edit surface: shows the current page in the browser view and builds editing on top of it. The page is
// the program's own document; clicks set the current element and an empty text range at the clicked point,
// double-clicks select whole elements, and every change of the document shows in the view. Positions in the
// events are pixels relative to the view.
//
// Every change of the page is a step of the page's undo history: each command is one step, and so is a run of
// typing (see TypingRun). Each page keeps its history while the program runs (see PageHistories).
class WBUC : public QWidget, public PageSurface {
    Q_OBJECT

public:
    WBUC(SettingsStore& settings, QWidget* parent = nullptr);
    ~WBUC() override;

    // PageSurface
    void Navo(const QString& path, ApplyDefaults applyDefaults) override;
    QByteArray Source() const override;
    void ShowFrom(const QString& path) override;
    void ForgetPages() override;
    void RenamePages(const QList<QPair<QString, QString>>& renames) override;

    // Replaces the page by the page text (the page file as the page source wrote it), as one step.
    void ReplacePage(const QByteArray& page);

    bool CanUndo() const;
    bool CanRedo() const;
    // Takes the newest step back, and puts the selection state back as it was before it.
    void Undo();
    // Makes the step again, and puts the selection state back as it was after it.
    void Redo();
    // Makes everything changed while the returned scope lives one step, commands called inside included.
    std::unique_ptr<pls::page::StepScope> OneStep();

    bool DocLoaded() const { return document_ && docLoaded_; }
    pls::page::Document* WBDocument() const { return DocLoaded() ? document_.get() : nullptr; }
    QString Location() const { return location_; }

    QString Title() const;
    void SetTitle(const QString& title);
    QString BGColor() const { return bgColor_; }
    void SetBGColor(const QString& color);
    QString BackPic() const;
    void SetBackPic(const QString& picture);
    QString BodyFontName() const { return bodyFontName_; }
    void SetBodyFontName(const QString& face);
    QString BodyFontSize() const { return bodyFontSize_; }
    void SetBodyFontSize(const QString& size);
    QString BodyFontColor() const { return bodyFontColor_; }
    void SetBodyFontColor(const QString& color);
    QString LinkColor() const { return linkColor_; }
    void SetLinkColor(const QString& color);

    pls::page::Element* CurrentElement() const { return edit_.currentElement.get(); }
    // Writing an element stores it and takes its tag; writing null is ignored.
    void SetCurrentElement(pls::page::Element* element);
    QString CurrentElementTag() const { return edit_.currentElementTag; }
    QString CurrentSelElementTag() const;
    bool HasCurrentElement() const { return CurrentElement() != nullptr; }
    // The element under the pointer, as the last ElementHover told; null off the page.
    pls::page::Element* HoveredElement() const { return hovered_.get(); }
    pls::page::TextRange* CurrentTextRange() const { return edit_.currentTextRange.get(); }
    bool HasCurrentTextRange() const { return edit_.currentTextRange != nullptr; }
    pls::page::Element* SelectedElement() const { return edit_.selectedElement.get(); }

    QString TextClip() const;
    QString TagClip() const;
    bool HasTextClip() const { return !edit_.textClip.empty(); }
    bool HasTagClip() const { return !edit_.tagClip.empty(); }

    // Formatting of the text selection; nothing happens while a whole element is selected.
    void SetSelColor(const QString& color);
    void SetSelBackColor(const QString& color);
    void SetSelFontFace(const QString& face);
    void SetSelFontSize(const QString& size);
    void ToggleBold();
    void ToggleItalic();
    void ToggleUnderline();
    // Makes the selected text a link to the address.
    void CreateLinkSel(const QString& url);
    // Colour, face, size and background colour at the caret, and "*" when the four are valid.
    QStringList CurFontProps() const;
    QString SelText() const;
    void SetSelText(const QString& html);

    // 0 nothing, 1 a text selection, 2 a selected element.
    int IfSelection() const;
    // Cut and Copy put what they take on the desktop's clipboard as well: as text, and as HTML.
    void Cut();
    void Copy();
    // 0 the text clipboard, 1 the element clipboard, 2 the system clipboard's text.
    void Paste(int mode);
    // What was cut or copied last, here or in another program: one clipboard, as on every desktop.
    void PasteNewest();
    void DeleteElement(pls::page::Element* element);
    void ReplaceElemHTML(pls::page::Element* element, const QString& html);
    void AddNewElement(const QString& html);
    // New content where the current element says (see ElementOps).
    void InsertElementHTML(const QString& html);
    // A picture's IMG element, placed where the current element says or at the caret.
    void InsertPicture(const QString& html, Placement placement);
    // The widest a new picture shows, in pixels (a setting).
    int PictureFitWidth() const;
    // The picture that is clicked or selected, whose handles show; null when there is none.
    pls::page::Element* SelectedPicture() const;
    // The picture a right-click was on, else the selected one; null when there is none.
    pls::page::Element* PictureAtHand() const;
    // Gives the picture the size as its WIDTH and HEIGHT, as one step.
    void SetPictureSize(pls::page::Element& picture, const QSize& size);
    PictureHandles& Handles() const { return *handles_; }
    void MoveElementOneSpace(int mode);
    // 0 moved, 1 nothing selected, 2 not a text block or picture, 3 nothing to swap with within 10 elements.
    int MoveElementOneElement(int direction);
    // A new table at the very end of the body, each cell holding a text block in the body's font.
    void AddTable(const QString& width, const QString& height, const QString& border, const QString& bgColor,
                  const QString& align, const QString& tdAlign, const QString& vAlign,
                  const QString& cellPadding, TableShape shape);
    // The table's attributes, its rows and columns, and the alignment of all its cells.
    void EditTable(pls::page::Element& table, const TableSettings& settings, TableShape shape);
    // Where the table commands act: in the element of the last right-click, else at the caret or the current
    // element. Null outside a table.
    pls::page::Element* CellAtHand() const;
    pls::page::Element* TableAtHand() const;
    // Changes the table of the cell at hand as one step; the caret moves to where the change is.
    void RunCellCommand(CellCommand command);
    // The background colour of the cell at hand, as one step.
    void SetCellColor(const QString& color);

    EditState& Edit() { return edit_; }
    TypingRun& Typing() { return typing_; }

    // There is no hook on the browser's window on this platform; the setting is kept and right-clicks are
    // reported either way.
    void SetCompat4(bool on) { compat4_ = on; }
    bool Compat4() const { return compat4_; }
    void UnHook() {}

    // The height of the text line the caret last stood in, in pixels.
    int CaretHeight() const { return caretHeight_; }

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
    // Puts the page's own clipboard on the desktop's when `taken` (something was cut or copied).
    void Publish(bool taken);
    void InitSurface(SettingsStore& settings);
    void CompleteDocument();
    void ApplyPageDefaults();
    void TakePageDefaults();
    // The body defaults as the page now has them, without touching the page (after undo and redo).
    void ReadPageDefaults();
    // Keeps the page that is left and takes the one for the file, with their histories.
    void SwitchDocument(const QString& path, const QByteArray& page);
    void PutBack(const std::optional<pls::page::EditMarks>& marks);
    void ReportCaretMoved();
    // Runs one key's typing as a step, joined to the steps of the keys before it while they make a run.
    template <typename Keys> std::optional<std::string> TypedStep(KeyKind kind, Keys typing);
    void ClearSelectionState();
    BodyFont NewCellFont() const;
    // The element the table commands start from (see CellAtHand).
    pls::page::Node* PlaceAtHand() const;
    // Tab in a table's last cell adds a row and goes into it; false anywhere else.
    bool AddedRowByTab(pls::page::CaretStep step);
    void OnMousePressed(const PointerReport& report);
    void OnMouseReleased(const PointerReport& report);
    void OnClicked(const PointerReport& report);
    void OnDoubleClicked(const PointerReport& report);
    void OnKeyPressed(const KeyReport& key);
    // Types a key (Backspace and Delete too) as a step of a typing run and raises KeyPress.
    void Type(const KeyReport& key, KeyKind kind);
    void OnFilesDropped(const QStringList& paths, const QPoint& position);
    // Shows the handles on the picture that is clicked or selected, or none.
    void FollowPicture();
    // Emits PicturePasted and is true when the clipboard holds a picture and no text.
    bool PastedPicture();
    // Moves the current text range by a caret key, as a click there would, and moves the caret mark; with
    // Shift, the text selection follows.
    void MoveCaret(pls::page::CaretStep step, Extend extend);
    // Where a step starts: the start of the current text range going back, its end going forward.
    pls::page::BoundaryPoint CaretFrom(pls::page::CaretStep step) const;
    void PlaceCaretAt(const pls::page::BoundaryPoint& point, Extend extend);
    // Keeps a key for later while the view is asked where a line ends, so keys still act in the order
    // pressed.
    bool WaitsForTheView(std::function<void()> key);
    void OnTextCommitted(const QString& text);
    // Raises KeyPress with the caret where it stands once the view shows what was typed.
    void ReportTyped(const std::optional<std::string>& typed);
    // Measures the caret of the current text range in the view and hands over its top left corner.
    void MeasureCaret(std::function<void(int left, int top)> done);
    // Runs an editing operation and shows its result, selection included, in the view.
    template <typename Operation> auto Edited(Operation operation);

    SettingsStore& settings_;
    PageView* view_;
    std::unique_ptr<ViewBinding> binding_;
    PictureHandles* handles_;
    SpellingUnderlines* underlines_;
    std::unique_ptr<PageSpelling> spelling_;
    PageHistories pages_;
    std::unique_ptr<pls::page::Document> document_;
    pls::page::EditHistory* history_ = nullptr;
    TypingRun typing_;
    bool askingView_ = false;
    int column_ = -1; // where Up and Down keep to, in the view's pixels; -1 the caret's own

    std::deque<std::function<void()>> waitingKeys_;
    bool docLoaded_ = false;
    bool applyDefaultsOnLoad_ = true;
    bool compat4_ = false;
    int caretHeight_ = 17;
    QString location_;
    QString bodyFontName_;
    QString bodyFontSize_;
    QString bodyFontColor_;
    QString linkColor_;
    QString bgColor_;
    EditState edit_;
    MouseSelection mouse_;
    pls::page::ElementRef hovered_;
    pls::page::ElementRef rightClicked_; // until the next left press or key
};
