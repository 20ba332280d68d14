#include "WBUC.h"

#include "CaretKeys.h"
#include "CharacterData.h"
#include "Document.h"
#include "EditHistory.h"
#include "Element.h"
#include "ElementOps.h"
#include "FontSizes.h"
#include "FormatCommand.h"
#include "ModFileOps.h"
#include "MouseSelection.h"
#include "PageBody.h"
#include "PageReplacement.h"
#include "PageSpelling.h"
#include "PageView.h"
#include "PictureFit.h"
#include "PictureHandles.h"
#include "QtText.h"
#include "Selection.h"
#include "SelectionFormat.h"
#include "SelectionMarks.h"
#include "SettingsStore.h"
#include "SpellingUnderlines.h"
#include "TableGrid.h"
#include "TableOps.h"
#include "TextEntry.h"
#include "TextRange.h"
#include "ViewBinding.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace pls::page;

namespace {

// Marks what the page put on the desktop's clipboard, so that a later copy elsewhere is known as newer.
const QString kOwnClipboardFormat = QStringLiteral("application/x-pageloft-studio-clip");

} // namespace

WBUC::WBUC(SettingsStore& settings, QWidget* parent)
    : QWidget(parent), settings_(settings), view_(new PageView(this)),
      binding_(std::make_unique<ViewBinding>(*view_)), handles_(new PictureHandles(this)),
      underlines_(new SpellingUnderlines(this)), spelling_(std::make_unique<PageSpelling>(*binding_)),
      mouse_(edit_, *binding_) {
    setObjectName("jWB");
    underlines_->stackUnder(handles_);
    InitSurface(settings);
    PageBridge& bridge = view_->Bridge();
    connect(binding_.get(), &ViewBinding::ready, this, [this] {
        underlines_->Follow({});
        if (!DocLoaded())
            return;
        spelling_->Start(document_.get());
        emit DocComplete();
    });
    connect(&bridge, &PageBridge::markBoxesReported, underlines_, &SpellingUnderlines::Follow);
    connect(&bridge, &PageBridge::mousePressed, this, &WBUC::OnMousePressed);
    connect(&bridge, &PageBridge::mouseReleased, this, &WBUC::OnMouseReleased);
    connect(&bridge, &PageBridge::clicked, this, &WBUC::OnClicked);
    connect(&bridge, &PageBridge::doubleClicked, this, &WBUC::OnDoubleClicked);
    connect(&bridge, &PageBridge::hovered, this, [this](const QString& tag, const QList<int>& path) {
        if (!binding_->Ready())
            return;
        hovered_.reset(mouse_.ElementAt(path));
        emit ElementHover(tag);
    });
    connect(&bridge, &PageBridge::keyPressed, this, &WBUC::OnKeyPressed);
    connect(&bridge, &PageBridge::textCommitted, this, &WBUC::OnTextCommitted);
    connect(&bridge, &PageBridge::pictureBoxReported, handles_, &PictureHandles::Follow);
    connect(handles_, &PictureHandles::resized, this, [this](const QSize& size) {
        if (Element* picture = SelectedPicture())
            SetPictureSize(*picture, size);
    });
    connect(view_, &PageView::filesDropped, this, &WBUC::OnFilesDropped);
    connect(&bridge, &PageBridge::selectionReported, this,
            [this](const ViewPoint& anchor, const ViewPoint& focus) {
                binding_->TakeSelection({anchor, focus});
            });
}

WBUC::~WBUC() {
    ClearSelectionState();
    if (document_) {
        document_->setObserver(nullptr);
        document_->setHistory(nullptr);
    }
}

void WBUC::InitSurface(SettingsStore& settings) {
    bodyFontColor_ = settings.read(SettingsStore::kSettings, "BCol", "#000000");
    bodyFontName_ = settings.read(SettingsStore::kSettings, "BFace", "Arial, Helvetica");
    bodyFontSize_ = settings.read(SettingsStore::kSettings, "BSz", "3");
    bgColor_ = "#FFFFFF";
    linkColor_ = "#0000FF";
    applyDefaultsOnLoad_ = true;
}

void WBUC::resizeEvent(QResizeEvent* event) {
    view_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void WBUC::Navo(const QString& path, ApplyDefaults applyDefaults) {
    UnHook();
    docLoaded_ = false;
    applyDefaultsOnLoad_ = applyDefaults == ApplyDefaults::Yes;
    ClearSelectionState();
    handles_->Follow(std::nullopt);
    edit_.document = nullptr;
    SwitchDocument(path, ReadWholeFile(path).text);
    location_ = path;
    // Loading is no edit: the defaults put on the page stay out of its history.
    CompleteDocument();
    document_->setHistory(history_);
    binding_->Show(*document_, path);
    emit HistoryChanged();
}

void WBUC::CompleteDocument() {
    docLoaded_ = true;
    edit_.document = document_.get();
    if (applyDefaultsOnLoad_)
        ApplyPageDefaults();
    else
        TakePageDefaults();
}

void WBUC::SwitchDocument(const QString& path, const QByteArray& page) {
    typing_.Break();
    const bool reload = document_ && path == location_;
    spelling_->Start(nullptr);
    if (document_) {
        document_->setObserver(nullptr);
        document_->setHistory(nullptr);
        pages_.Leave(location_, std::move(document_), ReadWholeFile(location_).text);
    }
    PageHistories::Page shown = pages_.Enter(path, page, reload);
    document_ = std::move(shown.document);
    history_ = shown.history;
    history_->setMarkSource([this] { return TakeMarks(edit_); });
    history_->setListener([this] { emit HistoryChanged(); });
}

void WBUC::ShowFrom(const QString& path) {
    if (!DocLoaded())
        return;
    typing_.Break();
    location_ = path;
    binding_->Show(*document_, path);
}

void WBUC::RenamePages(const QList<QPair<QString, QString>>& renames) {
    typing_.Break();
    pages_.Rename(renames);
    for (const auto& [from, to] : renames)
        if (from == location_) {
            location_ = to;
            break;
        }
}

void WBUC::ForgetPages() {
    typing_.Break();
    pages_.Clear();
}

void WBUC::ApplyPageDefaults() {
    PageBody body(*document_);
    body.setAttribute(BodyAttribute::TextColour, ToStdString(bodyFontColor_));
    body.setAttribute(BodyAttribute::LinkColour, ToStdString(linkColor_));
    body.setAttribute(BodyAttribute::ActiveLinkColour, ToStdString(linkColor_));
    body.setStyle(BodyStyle::FontSize, cssFontSize(ToStdString(bodyFontSize_)));
    body.setStyle(BodyStyle::FontFamily, ToStdString(bodyFontName_));
    document_->setBackgroundColor(ToStdString(bgColor_));
}

void WBUC::ReadPageDefaults() {
    const PageBody body(*document_);
    bodyFontColor_ = ToQString(body.attribute(BodyAttribute::TextColour));
    linkColor_ = ToQString(body.attribute(BodyAttribute::LinkColour));
    bodyFontName_ = ToQString(body.style(BodyStyle::FontFamily));
    bodyFontSize_ = ToQString(htmlFontSize(body.style(BodyStyle::FontSize)));
    if (const std::string colour = document_->backgroundColor(); !colour.empty())
        bgColor_ = ToQString(colour);
}

void WBUC::TakePageDefaults() {
    const PageBody body(*document_);
    SetBodyFontColor(ToQString(body.attribute(BodyAttribute::TextColour)));
    SetLinkColor(ToQString(body.attribute(BodyAttribute::LinkColour)));
    SetBodyFontName(ToQString(body.style(BodyStyle::FontFamily)));
    // Read, never written back: a page keeps the size it was saved with, whatever number names it now.
    bodyFontSize_ = ToQString(htmlFontSize(body.style(BodyStyle::FontSize)));
}

QByteArray WBUC::Source() const {
    return DocLoaded() ? QByteArray::fromStdString(document_->source()) : QByteArray();
}

QString WBUC::Title() const {
    return DocLoaded() ? ToQString(document_->title()) : QString();
}

void WBUC::SetTitle(const QString& title) {
    const StepScope step(history_);
    if (DocLoaded())
        document_->setTitle(ToStdString(title));
}

void WBUC::SetBGColor(const QString& color) {
    const StepScope step(history_);
    if (!DocLoaded())
        return;
    bgColor_ = color;
    document_->setBackgroundColor(ToStdString(color));
}

QString WBUC::BackPic() const {
    return DocLoaded() ? ToQString(PageBody(*document_).attribute(BodyAttribute::Background)) : QString();
}

void WBUC::SetBackPic(const QString& picture) {
    const StepScope step(history_);
    if (DocLoaded())
        PageBody(*document_).setAttribute(BodyAttribute::Background, ToStdString(picture));
}

void WBUC::SetBodyFontName(const QString& face) {
    const StepScope step(history_);
    if (!DocLoaded())
        return;
    bodyFontName_ = face;
    PageBody(*document_).setStyle(BodyStyle::FontFamily, ToStdString(face));
}

void WBUC::SetBodyFontSize(const QString& size) {
    const StepScope step(history_);
    if (!DocLoaded())
        return;
    bodyFontSize_ = size;
    PageBody(*document_).setStyle(BodyStyle::FontSize, cssFontSize(ToStdString(size)));
}

void WBUC::SetBodyFontColor(const QString& color) {
    const StepScope step(history_);
    bodyFontColor_ = color;
    if (DocLoaded())
        PageBody(*document_).setAttribute(BodyAttribute::TextColour, ToStdString(color));
}

void WBUC::SetLinkColor(const QString& color) {
    const StepScope step(history_);
    if (!DocLoaded())
        return;
    linkColor_ = color;
    PageBody body(*document_);
    body.setAttribute(BodyAttribute::LinkColour, ToStdString(color));
    body.setAttribute(BodyAttribute::ActiveLinkColour, ToStdString(color));
    // A visited link in the browser's own purple would be unreadable on many backgrounds.
    body.setAttribute(BodyAttribute::VisitedLinkColour, ToStdString(color));
}

void WBUC::SetCurrentElement(Element* element) {
    if (!element)
        return;
    edit_.currentElement = pls::page::ElementRef(element);
    edit_.currentElementTag = ToQString(element->tagName()).toUpper();
}

QString WBUC::CurrentSelElementTag() const {
    const Element* selected = SelectedElement();
    return selected ? ToQString(selected->tagName()) : QString();
}

void WBUC::ClearSelectionState() {
    edit_.ClearSelectionState();
}

void WBUC::OnMousePressed(const PointerReport& report) {
    if (!binding_->Ready() || report.button != 0)
        return;
    spelling_->CaretAfterTyping(nullptr);
    ClearSelectionState();
    rightClicked_.reset();
}

void WBUC::OnMouseReleased(const PointerReport& report) {
    // Without a hook on the browser's window, the release is the one place that sees a right-click.
    if (binding_->Ready() && report.button == 2) {
        rightClicked_.reset(mouse_.ElementAt(report.target));
        spelling_->TakeWordAt(report.caret);
        emit RightClick();
    }
}

void WBUC::OnClicked(const PointerReport& report) {
    if (!binding_->Ready() || !DocLoaded())
        return;
    column_ = -1;
    const MouseSelection::Click click = mouse_.OnClick(report);
    if (click.height > 0)
        caretHeight_ = click.height;
    FollowPicture();
    emit Click(click.tag, report.position.x(), report.position.y(), click.left, click.top);
}

void WBUC::OnDoubleClicked(const PointerReport& report) {
    if (!binding_->Ready() || !DocLoaded())
        return;
    const std::optional<QString> tag = mouse_.OnDoubleClick(report);
    FollowPicture();
    if (tag)
        emit DoubleClick(*tag);
}

void WBUC::FollowPicture() {
    Element* picture = SelectedPicture();
    binding_->Watch(picture);
    if (!picture)
        handles_->Follow(std::nullopt);
}

Element* WBUC::SelectedPicture() const {
    for (Element* element : {SelectedElement(), CurrentElement()}) {
        if (element && element->hasTag("IMG"))
            return element;
    }
    return nullptr;
}

Element* WBUC::PictureAtHand() const {
    if (Element* clicked = rightClicked_.get(); clicked && clicked->hasTag("IMG"))
        return clicked;
    return SelectedPicture();
}

void WBUC::SetPictureSize(Element& picture, const QSize& size) {
    const StepScope step(history_);
    picture.setAttribute("width", std::to_string(size.width()));
    picture.setAttribute("height", std::to_string(size.height()));
}

void WBUC::OnFilesDropped(const QStringList& paths, const QPoint& position) {
    if (!binding_->Ready() || !DocLoaded())
        return;
    binding_->AskPoint(position, [this, paths](const std::optional<PointerReport>& report) {
        if (!report || !DocLoaded())
            return;
        typing_.Break();
        ClearSelectionState();
        mouse_.OnClick(*report);
        FollowPicture();
        emit PicturesDropped(paths);
    });
}

void WBUC::OnKeyPressed(const KeyReport& key) {
    if (!binding_->Ready() || !DocLoaded() || WaitsForTheView([this, key] { OnKeyPressed(key); }))
        return;
    rightClicked_.reset();
    const bool ctrl = key.chord == Chord::Ctrl;
    if (key.chord != Chord::Other) {
        if (const std::optional<CaretStep> step = CaretStepFor(key.keyCode, ctrl, key.shift)) {
            MoveCaret(*step, ExtendFor(*step, key.shift));
            return;
        }
    }
    const KeyKind kind = key.keyCode == int(Key::Backspace) ? KeyKind::Backspace
                         : key.keyCode == int(Key::Delete)  ? KeyKind::Delete
                                                            : KeyKind::Typing;
    // Other keys with Ctrl, Alt or Meta type nothing; the window's menu keys go to the window before the
    // page.
    if (key.chord == Chord::None || (ctrl && kind != KeyKind::Typing))
        Type(key, kind);
}

void WBUC::Type(const KeyReport& key, KeyKind kind) {
    const std::optional<std::string> base = key.echo && edit_.currentTextRange
                                                ? binding_->EchoBase(*key.echo, *edit_.currentTextRange)
                                                : std::nullopt;
    const std::optional<std::string> typed = TypedStep(kind, [&] {
        return TypeKey(edit_, {key.keyCode, key.shift, ToStdString(key.text), key.chord == Chord::Ctrl});
    });
    // The view showed the character at once; when the document took it the same way, the caret it measured
    // then stands, and the view needs no second question.
    spelling_->CaretAfterTyping(edit_.currentTextRange ? &edit_.currentTextRange->start() : nullptr);
    const bool kept =
        key.echo && binding_->SettleEcho(*key.echo, base, key.text,
                                         edit_.currentTextRange ? &*edit_.currentTextRange : nullptr);
    if (!kept || !typed || !key.echo->caret) {
        ReportTyped(typed);
        return;
    }
    caretHeight_ = key.echo->caret->height();
    emit KeyPress(ToQString(*typed), key.echo->caret->x(), key.echo->caret->y());
}

void WBUC::MoveCaret(CaretStep step, Extend extend) {
    typing_.Break();
    spelling_->CaretAfterTyping(nullptr);
    // Up and Down keep to the column where a run of them began.
    if (!KeepsColumn(step))
        column_ = -1;
    if (!edit_.currentTextRange || !document_->body()) {
        ReportTyped(std::nullopt);
        return;
    }
    if (AddedRowByTab(step)) {
        ReportTyped(std::string());
        return;
    }
    if (!needsLayout(step)) {
        const std::optional<BoundaryPoint> edge =
            extend == Extend::No ? SelectionEdge(edit_, step) : std::nullopt;
        PlaceCaretAt(edge ? *edge : caretTarget(CaretFrom(step), step, *document_->body()), extend);
        return;
    }
    // Only the view knows where a line wraps and what lies above; keys pressed meanwhile wait for its answer.
    askingView_ = true;
    binding_->AskCaretStep(CaretFrom(step), step, column_,
                           [this, step, extend](ViewBinding::StepAnswer answer) {
                               askingView_ = false;
                               Element* body = document_ ? document_->body() : nullptr;
                               if (KeepsColumn(step))
                                   column_ = answer.column;
                               if (edit_.currentTextRange && body)
                                   PlaceCaretAt(answer.point ? caretPlace(*answer.point, *body)
                                                             : caretTarget(CaretFrom(step), step, *body),
                                                extend);
                               else
                                   ReportTyped(std::nullopt);
                               while (!askingView_ && !waitingKeys_.empty()) {
                                   const std::function<void()> key = std::move(waitingKeys_.front());
                                   waitingKeys_.pop_front();
                                   key();
                               }
                           });
}

BoundaryPoint WBUC::CaretFrom(CaretStep step) const {
    const bool back = step == CaretStep::CharacterBack || step == CaretStep::WordBack ||
                      step == CaretStep::LineStart || step == CaretStep::PageStart ||
                      step == CaretStep::LineUp || step == CaretStep::ScreenUp ||
                      step == CaretStep::PreviousCell;
    return back ? edit_.currentTextRange->start() : edit_.currentTextRange->end();
}

void WBUC::PlaceCaretAt(const BoundaryPoint& point, Extend extend) {
    if (!PlaceCaret(edit_, point, extend)) {
        ReportTyped(std::nullopt);
        return;
    }
    binding_->ShowSelection();
    ReportTyped(std::string());
}

bool WBUC::WaitsForTheView(std::function<void()> key) {
    if (!askingView_)
        return false;
    waitingKeys_.push_back(std::move(key));
    return true;
}

void WBUC::OnTextCommitted(const QString& text) {
    if (binding_->Ready() && DocLoaded() && !WaitsForTheView([this, text] { OnTextCommitted(text); })) {
        ReportTyped(TypedStep(KeyKind::Typing, [&] { return TypeText(edit_, ToStdString(text)); }));
        spelling_->CaretAfterTyping(edit_.currentTextRange ? &edit_.currentTextRange->start() : nullptr);
    }
}

template <typename Keys> std::optional<std::string> WBUC::TypedStep(KeyKind kind, Keys typing) {
    column_ = -1;
    CaretFromSelection(edit_);
    if (!edit_.currentTextRange)
        return typing();
    const bool replaces = IfSelection() == 1;
    const TypingRun::Clock::time_point now = typing_.Now();
    const bool joins =
        typing_.Continues(kind, saveRange(*edit_.currentTextRange), history_->newestStep(), now);
    std::optional<std::string> typed;
    {
        const StepScope step(history_, joins ? StepJoin::WithLast : StepJoin::New);
        typed = typing();
    }
    if (replaces && IfSelection() != 1)
        binding_->ShowSelection();
    // What is typed ends a selection made with Shift and the caret keys; Shift itself does not.
    if (kind != KeyKind::Typing || (typed && !typed->empty()))
        edit_.selectionAnchor.reset();
    // A key that typed nothing (Shift, an arrow) neither makes nor ends a run.
    if (typed && edit_.currentTextRange && (kind != KeyKind::Typing || !typed->empty()))
        typing_.Typed(kind, *typed, saveRange(*edit_.currentTextRange), history_->newestStep(), now);
    return typed;
}

void WBUC::ReportTyped(const std::optional<std::string>& typed) {
    if (!typed) {
        emit KeyPress("", 0, 0);
        return;
    }
    const QString text = ToQString(*typed);
    MeasureCaret([this, text](int left, int top) { emit KeyPress(text, left, top); });
}

void WBUC::MeasureCaret(std::function<void(int left, int top)> done) {
    const TextRange& caret = *edit_.currentTextRange;
    binding_->MeasureCaret(
        caret.start(),
        [this, done = std::move(done)](std::optional<QRect> rect) {
            if (rect && rect->height() > 0)
                caretHeight_ = rect->height();
            done(rect ? rect->x() : -1, rect ? rect->y() : -1);
        },
        caret.start() == caret.end() ? ViewBinding::CaretUse::TypingGoesHere
                                     : ViewBinding::CaretUse::Measure);
}

template <typename Operation> auto WBUC::Edited(Operation operation) {
    struct ShowAfter {
        ViewBinding& binding;
        ~ShowAfter() { binding.ShowSelection(); }
    } showAfter{*binding_};
    const StepScope step(history_);
    return operation();
}

void WBUC::MendWord(const QString& word) {
    const std::optional<TextRange> misspelt = DocLoaded() ? spelling_->WordAtHand() : std::nullopt;
    if (!misspelt)
        return;
    typing_.Break();
    Edited([&] {
        CharacterData& text = *misspelt->start().node->asCharacterData();
        const std::string mend = ToStdString(word);
        const std::size_t start = misspelt->start().offset;
        document_->replaceText(text, start, misspelt->end().offset - start, mend);
        // A right-click sets no caret; the mended word gets one after it all the same.
        if (!edit_.currentTextRange)
            edit_.currentTextRange = std::make_unique<TextRange>(*document_);
        PlaceCaret(edit_, {&text, start + mend.size()}, Extend::No);
    });
    ReportCaretMoved();
}

bool WBUC::AddedRowByTab(CaretStep step) {
    Element* cell = step == CaretStep::NextCell ? CellAround(CaretFrom(step).node) : nullptr;
    if (!cell || !IsLastCell(*cell))
        return false;
    Edited([&] { AppendRow(edit_, *TableOf(cell), NewCellFont()); });
    return true;
}

bool WBUC::CanUndo() const {
    return DocLoaded() && history_->canUndo();
}

bool WBUC::CanRedo() const {
    return DocLoaded() && history_->canRedo();
}

void WBUC::Undo() {
    if (DocLoaded())
        PutBack(history_->undo(*document_));
}

void WBUC::Redo() {
    if (DocLoaded())
        PutBack(history_->redo(*document_));
}

void WBUC::PutBack(const std::optional<EditMarks>& marks) {
    typing_.Break();
    if (!marks)
        return;
    PutMarks(edit_, *marks);
    ReadPageDefaults();
    FollowPicture();
    binding_->ShowSelection();
    ReportCaretMoved();
}

// The caret mark shows where typing goes next: where the step left the caret, or nowhere.
void WBUC::ReportCaretMoved() {
    if (HasCurrentTextRange())
        MeasureCaret([this](int left, int top) { emit CaretMoved(left, top); });
    else
        emit CaretMoved(-1, -1);
}

std::unique_ptr<StepScope> WBUC::OneStep() {
    return std::make_unique<StepScope>(DocLoaded() ? history_ : nullptr);
}

// The head and the body take the new page's content and attributes; a page of another shape (frames, nodes
// around the root) is shown from its file instead, and its history starts again.
void WBUC::ReplacePage(const QByteArray& page) {
    if (!DocLoaded())
        return;
    const std::unique_ptr<Document> replacement =
        Document::parse(std::string_view(page.constData(), std::size_t(page.size())));
    Edited([&] {
        ClearSelectionState();
        document_->selection().empty();
        replacePageContent(*document_, *replacement);
    });
    if (document_->source() != replacement->source()) {
        Navo(location_, ApplyDefaults::No);
        return;
    }
    ReadPageDefaults();
    // As after showing a page file: the window takes the page's state afresh, once this command is over.
    QMetaObject::invokeMethod(this, &WBUC::DocComplete, Qt::QueuedConnection);
}

QString WBUC::TextClip() const {
    return ToQString(edit_.textClip);
}

QString WBUC::TagClip() const {
    return ToQString(edit_.tagClip);
}

void WBUC::SetSelColor(const QString& color) {
    Edited([&] { FormatSelection(edit_, FormatCommand::ForeColor, ToStdString(color)); });
}

void WBUC::SetSelBackColor(const QString& color) {
    Edited([&] { FormatSelection(edit_, FormatCommand::BackColor, ToStdString(color)); });
}

void WBUC::SetSelFontFace(const QString& face) {
    Edited([&] { FormatSelection(edit_, FormatCommand::FontName, ToStdString(face)); });
}

void WBUC::SetSelFontSize(const QString& size) {
    Edited([&] { FormatSelection(edit_, FormatCommand::FontSize, ToStdString(size)); });
}

void WBUC::ToggleBold() {
    Edited([&] { FormatSelection(edit_, FormatCommand::Bold, {}); });
}

void WBUC::ToggleItalic() {
    Edited([&] { FormatSelection(edit_, FormatCommand::Italic, {}); });
}

void WBUC::ToggleUnderline() {
    Edited([&] { FormatSelection(edit_, FormatCommand::Underline, {}); });
}

void WBUC::CreateLinkSel(const QString& url) {
    if (!DocLoaded() || document_->selection().type() != "Text")
        return;
    Edited([&] {
        TextRange range = document_->selection().createRange();
        execCommand(range, FormatCommand::CreateLink, ToStdString(url));
    });
}

QStringList WBUC::CurFontProps() const {
    QStringList props;
    for (const std::string& prop : ::CurFontProps(edit_))
        props << ToQString(prop);
    return props;
}

QString WBUC::SelText() const {
    return ToQString(::SelText(edit_));
}

void WBUC::SetSelText(const QString& html) {
    Edited([&] { ::SetSelText(edit_, ToStdString(html)); });
}

int WBUC::IfSelection() const {
    return int(::IfSelection(edit_));
}

void WBUC::Cut() {
    const bool taken = ::IfSelection(edit_) != Selected::Nothing;
    Edited([&] { ::Cut(edit_); });
    Publish(taken);
}

void WBUC::Copy() {
    const bool taken = ::IfSelection(edit_) != Selected::Nothing;
    ::Copy(edit_);
    Publish(taken);
}

void WBUC::Publish(bool taken) {
    if (!taken)
        return;
    auto* data = new QMimeData;
    data->setText(ToQString(edit_.clipText));
    data->setHtml(ToQString(edit_.lastCopiedElement ? edit_.tagClip : edit_.textClip));
    data->setData(kOwnClipboardFormat, {});
    QGuiApplication::clipboard()->setMimeData(data);
}

bool WBUC::PastedPicture() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!DocLoaded() || !data || !data->hasImage() || data->hasText())
        return false;
    emit PicturePasted(qvariant_cast<QImage>(data->imageData()));
    return true;
}

void WBUC::PasteNewest() {
    if (PastedPicture())
        return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Another program's copy replaced the page's own marked one: that is the newer.
    const bool system = data && data->hasText() && !data->hasFormat(kOwnClipboardFormat);
    if (system || (!HasTextClip() && !HasTagClip()))
        Paste(int(PasteFrom::SystemClipboard));
    else
        Paste(int(edit_.lastCopiedElement ? PasteFrom::TagClip : PasteFrom::TextClip));
}

void WBUC::Paste(int mode) {
    if (mode == int(PasteFrom::SystemClipboard) && PastedPicture())
        return;
    const QString clipboard =
        mode == int(PasteFrom::SystemClipboard) ? QGuiApplication::clipboard()->text() : QString();
    Edited([&] { ::Paste(edit_, mode, ToStdString(clipboard)); });
    if (mode != int(PasteFrom::TagClip) && HasCurrentTextRange())
        MeasureCaret([this](int left, int top) { emit CaretMoved(left, top); });
}

void WBUC::DeleteElement(Element* element) {
    Edited([&] { ::DeleteElement(edit_, element); });
}

void WBUC::ReplaceElemHTML(Element* element, const QString& html) {
    Edited([&] { ::ReplaceElemHTML(edit_, element, ToStdString(html)); });
}

void WBUC::AddNewElement(const QString& html) {
    const StepScope step(history_);
    ::AddNewElement(edit_, ToStdString(html));
}

void WBUC::InsertElementHTML(const QString& html) {
    Edited([&] { ::InsertElementHTML(edit_, ToStdString(html)); });
}

void WBUC::InsertPicture(const QString& html, Placement placement) {
    Edited([&] {
        if (placement == Placement::AtCaret)
            ::InsertAtCaret(edit_, ToStdString(html));
        else
            ::InsertElementHTML(edit_, ToStdString(html));
    });
}

int WBUC::PictureFitWidth() const {
    return FitWidth(settings_);
}

void WBUC::MoveElementOneSpace(int mode) {
    const StepScope step(history_);
    ::MoveElementOneSpace(edit_, mode);
}

int WBUC::MoveElementOneElement(int direction) {
    return Edited([&] { return int(::MoveElementOneElement(edit_, direction)); });
}

void WBUC::AddTable(const QString& width, const QString& height, const QString& border,
                    const QString& bgColor, const QString& align, const QString& tdAlign,
                    const QString& vAlign, const QString& cellPadding, TableShape shape) {
    const TableSettings table{ToStdString(width),   ToStdString(height),     ToStdString(border),
                              ToStdString(bgColor), ToStdString(align),      ToStdString(tdAlign),
                              ToStdString(vAlign),  ToStdString(cellPadding)};
    Edited([&] { ::AddTable(edit_, table, shape, NewCellFont()); });
}

void WBUC::EditTable(Element& table, const TableSettings& settings, TableShape shape) {
    Edited([&] {
        Reshape(table, shape, NewCellFont());
        ApplyTableSettings(table, settings);
    });
}

BodyFont WBUC::NewCellFont() const {
    return {ToStdString(bodyFontName_), ToStdString(bodyFontSize_), ToStdString(bodyFontColor_)};
}

Node* WBUC::PlaceAtHand() const {
    if (!DocLoaded())
        return nullptr;
    if (Element* clicked = rightClicked_.get())
        return clicked;
    if (Element* current = CurrentElement())
        return current;
    return edit_.currentTextRange ? edit_.currentTextRange->start().node : nullptr;
}

Element* WBUC::CellAtHand() const {
    return CellAround(PlaceAtHand());
}

Element* WBUC::TableAtHand() const {
    return TableOf(PlaceAtHand());
}

void WBUC::RunCellCommand(CellCommand command) {
    Element* cell = CellAtHand();
    if (!cell)
        return;
    typing_.Break();
    Edited([&] { ::RunCellCommand(edit_, *cell, command, NewCellFont()); });
    rightClicked_.reset();
    ReportCaretMoved();
}

void WBUC::SetCellColor(const QString& color) {
    if (Element* cell = CellAtHand())
        Edited([&] { cell->setAttribute("bgColor", ToStdString(color)); });
}
