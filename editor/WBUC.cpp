/*
 * Builds the surface from its parts and routes the view's reports into them: the view's binding
 * feeds the page, and the page feeds every part built after it. The fields are initialised in
 * declaration order, which the initialiser list relies on, so a part must stay declared after
 * those it takes. Loading, replacing, undo and redo each end by bringing the properties, pictures,
 * spelling or caret in line with the new document.
 */
#include "WBUC.h"

#include "CaretKeys.h"
#include "CharacterData.h"
#include "Document.h"
#include "Element.h"
#include "PageReplacement.h"
#include "PageSpelling.h"
#include "PageView.h"
#include "PictureHandles.h"
#include "QtText.h"
#include "SpellingUnderlines.h"
#include "TextRange.h"
#include "ViewBinding.h"

using namespace pls::page;

WBUC::WBUC(SettingsStore& settings, QWidget* parent)
    : QWidget(parent), view_(new PageView(this)), binding_(std::make_unique<ViewBinding>(*view_)),
      handles_(new PictureHandles(this)), underlines_(new SpellingUnderlines(this)),
      spelling_(std::make_unique<PageSpelling>(*binding_)), page_(*binding_), defaults_(page_, settings),
      pictures_(page_, *binding_, view_->Bridge(), *handles_, settings), tables_(page_, defaults_),
      clipboard_(page_), commands_(page_), keys_(page_, *binding_, view_->Bridge(), *spelling_, tables_),
      pointer_(page_, *binding_, *view_, *spelling_, pictures_, keys_) {
    setObjectName("jWB");
    // Keeps the spelling lines below the picture handles, so the handles stay on top.
    underlines_->stackUnder(handles_);
    PageBridge& bridge = view_->Bridge();
    // Each time the view is ready the old underlines are cleared; spelling starts and DocComplete
    // goes out only when a page is loaded.
    connect(binding_.get(), &ViewBinding::ready, this, [this] {
        underlines_->Follow({});
        if (!DocLoaded())
            return;
        spelling_->Start(&page_.Page());
        emit DocComplete();
    });
    connect(&bridge, &PageBridge::markBoxesReported, underlines_, &SpellingUnderlines::Follow);
    connect(&bridge, &PageBridge::selectionReported, this,
            [this](const ViewPoint& anchor, const ViewPoint& focus) {
                binding_->TakeSelection({anchor, focus});
            });
    ForwardSignals();
}

// Defined here, where ViewBinding and PageSpelling are complete types, as the unique_ptr members
// need for deleting them.
WBUC::~WBUC() = default;

void WBUC::ForwardSignals() {
    connect(&page_, &EditedPage::HistoryChanged, this, &WBUC::HistoryChanged);
    connect(&page_, &EditedPage::CaretMoved, this, &WBUC::CaretMoved);
    connect(&keys_, &KeyboardInput::KeyPress, this, &WBUC::KeyPress);
    connect(&pointer_, &PointerInput::Click, this, &WBUC::Click);
    connect(&pointer_, &PointerInput::RightClick, this, &WBUC::RightClick);
    connect(&pointer_, &PointerInput::DoubleClick, this, &WBUC::DoubleClick);
    connect(&pointer_, &PointerInput::ElementHover, this, &WBUC::ElementHover);
    connect(&pointer_, &PointerInput::PicturesDropped, this, &WBUC::PicturesDropped);
    connect(&clipboard_, &PageClipboard::PicturePasted, this, &WBUC::PicturePasted);
}

void WBUC::resizeEvent(QResizeEvent* event) {
    view_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void WBUC::Navo(const QString& path, ApplyDefaults applyDefaults) {
    UnHook();
    pictures_.HideHandles();
    // Spelling stops before the old page goes and starts again on the ready signal.
    spelling_->Start(nullptr);
    // Loading is no edit: the defaults put on the page stay out of its history.
    page_.Load(path, [this, applyDefaults] {
        if (applyDefaults == ApplyDefaults::Yes)
            defaults_.Apply();
        else
            defaults_.Take();
    });
}

QByteArray WBUC::Source() const {
    return DocLoaded() ? QByteArray::fromStdString(page_.Page().source()) : QByteArray();
}

// The head and the body take the new page's content and attributes; a page of another shape (frames, nodes
// around the root) is shown from its file instead, and its history starts again.
void WBUC::ReplacePage(const QByteArray& page) {
    if (!DocLoaded())
        return;
    const std::unique_ptr<Document> replacement =
        Document::parse(std::string_view(page.constData(), std::size_t(page.size())));
    Document& document = page_.Page();
    page_.Edited([&] {
        // The selection is cleared first, so the step starts with nothing selected.
        page_.Edit().ClearSelectionState();
        document.selection().empty();
        replacePageContent(document, *replacement);
    });
    // When the sources still differ, the replacement could not be taken in place; the page is
    // shown from its file, with no defaults put on it.
    if (document.source() != replacement->source()) {
        Navo(page_.Location(), ApplyDefaults::No);
        return;
    }
    defaults_.Read();
    // As after showing a page file: the window takes the page's state afresh, once this command is over.
    QMetaObject::invokeMethod(this, &WBUC::DocComplete, Qt::QueuedConnection);
}

void WBUC::Undo() {
    if (page_.Undo())
        FollowPutBack();
}

void WBUC::Redo() {
    if (page_.Redo())
        FollowPutBack();
}

void WBUC::FollowPutBack() {
    defaults_.Read();
    pictures_.Follow();
    page_.ShowSelection();
    page_.ReportCaretMoved();
}

void WBUC::SetCurrentElement(Element* element) {
    if (!element)
        return;
    page_.Edit().currentElement = ElementRef(element);
    // The tag is stored upper case, while CurrentSelElementTag returns the tag as the element has
    // it.
    page_.Edit().currentElementTag = ToQString(element->tagName()).toUpper();
}

QString WBUC::CurrentSelElementTag() const {
    const Element* selected = SelectedElement();
    return selected ? ToQString(selected->tagName()) : QString();
}

void WBUC::MendWord(const QString& word) {
    const std::optional<TextRange> misspelt = DocLoaded() ? spelling_->WordAtHand() : std::nullopt;
    if (!misspelt)
        return;
    // Breaking the run keeps the next typed key out of this step.
    page_.Typing().Break();
    page_.Edited([&] {
        CharacterData& text = *misspelt->start().node->asCharacterData();
        const std::string mend = ToStdString(word);
        const std::size_t start = misspelt->start().offset;
        // Replaces the misspelt characters in the start node's text: for a word at offsets 4 to 9
        // and the mend "word", the count is 5 and the caret ends at 4 + 4 = 8.
        page_.Page().replaceText(text, start, misspelt->end().offset - start, mend);
        // A right-click sets no caret; the mended word gets one after it all the same.
        EditState& edit = page_.Edit();
        if (!edit.currentTextRange)
            edit.currentTextRange = std::make_unique<TextRange>(page_.Page());
        PlaceCaret(edit, {&text, start + mend.size()}, Extend::No);
    });
    // Reported outside the step, once the caret stands after the word.
    page_.ReportCaretMoved();
}
