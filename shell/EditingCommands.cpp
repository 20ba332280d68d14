/*
 * Wires the main window's font boxes, colour swatches, menus and Work Window buttons to the edit
 * surface. It also feeds the surface's click, hover, right-click and history events back into
 * those controls. The colour, link and most Work Window commands run through the host's Guarded,
 * so one cannot start inside another. EnableItems sets which menu items are enabled as a menu
 * opens, and EnableUndo updates Undo and Redo on every history change. Every connection is made
 * once, in the constructor.
 */
#include "EditingCommands.h"

#include "AppState.h"
#include "ColorText.h"
#include "CommandHost.h"
#include "Dialogs.h"
#include "EditHistory.h"
#include "Element.h"
#include "ElementOps.h"
#include "FTools.h"
#include "FontControls.h"
#include "MainMenus.h"
#include "NumberedTexts.h"
#include "PictureSizePanel.h"
#include "ProjectWorkspace.h"
#include "SpellingMenu.h"
#include "TableCommands.h"
#include "WBUC.h"
#include "WorkWindow.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

namespace {

QString Text(int id) {
    return QString::fromUtf8(NumberedText(id));
}

// The row order is the face box's entry order, because FaceEntry's index goes straight to
// setCurrentIndex. The second name is a longer face list a page may report for the same face, and
// it is null where only the plain name matches.
constexpr const char* kFaces[][2] = {{"Arial", "Arial, Helvetica"}, {"Verdana", "Verdana, Arial, Helvetica"},
                                     {"Times New Roman", nullptr},  {"Comic Sans MS", nullptr},
                                     {"Courier New", nullptr},      {"Tahoma", nullptr}};

// The face box entry for a font name the page reports; -1 for a face the box does not offer.
int FaceEntry(const QString& name) {
    // The bound 6 is the number of rows in kFaces. "Verdana, Arial, Helvetica" matches row 1
    // through its second name; "Georgia" matches nothing, so the box keeps its entry.
    for (int i = 0; i < 6; ++i) {
        if (name == kFaces[i][0] || (kFaces[i][1] && name == kFaces[i][1]))
            return i;
    }
    return -1;
}

// A colour as the page reports it: "#RRGGBB", or a colour number in decimal.
std::optional<qint32> ReportedColor(const QString& value) {
    if (value.isEmpty())
        return std::nullopt;
    // Anything not starting with '#' must parse as a whole decimal number: "255" gives 255, while
    // "red" or "12px" gives nullopt, so the swatch keeps its colour.
    if (value.startsWith('#'))
        return HexToColor(value);
    bool ok = false;
    const qint32 color = value.toInt(&ok);
    return ok ? std::optional<qint32>(color) : std::nullopt;
}

QString HoverText(const QString& tag, const WBUC& surface) {
    // Tags are compared upper-cased, so "img" and "IMG" both read Picture. For a link the label
    // shows the href of the hovered element, which is empty when it has none; any other tag gives
    // an empty string, which clears the label.
    const QString upper = tag.toUpper();
    if (upper == "FONT" || upper == "B" || upper == "STRONG")
        return "Text Block";
    if (upper == "IMG")
        return "Picture";
    if (upper == "TD" || upper == "TR" || upper == "TABLE")
        return "Table";
    if (upper == "BODY")
        return "Page";
    if (upper == "A" && surface.HoveredElement())
        return QString::fromStdString(surface.HoveredElement()->attributeOrEmpty("href"));
    return {};
}

} // namespace

// The parent is the host's owner widget, so this object is deleted along with it. EnableUndo runs
// last so that Undo and Redo start in the right state before the first history change.
EditingCommands::EditingCommands(CommandHost& window, WBUC& surface, Dialogs& dialogs, AppState& state)
    : QObject(window.Owner()), window_(window), surface_(surface), dialogs_(dialogs), state_(state),
      tables_(new TableCommands(window, surface, dialogs, state)),
      spelling_(new SpellingMenu(*window.Menus().Pop(), surface, dialogs)) {
    ConnectFontControls();
    ConnectMenus();
    ConnectWorkWindow();
    ConnectSurfaceEvents();
    EnableUndo();
}

void EditingCommands::ConnectFontControls() {
    FontControls& fonts = window_.Fonts();
    // activated fires only when the user picks an entry, not on setCurrentIndex. So when
    // FollowCaret moves the box to the caret's face, that face is not applied to the selection
    // again. A blank entry applies "Arial, Helvetica".
    connect(fonts.BoxFace(), &QComboBox::activated, this, [this, &fonts] {
        const QString face = fonts.BoxFace()->currentText().trimmed();
        surface_.SetSelFontFace(face.isEmpty() ? "Arial, Helvetica" : face);
    });
    // Box index 0 is size 1, so the third entry sends "3"; FollowCaret reverses the same offset.
    connect(fonts.BoxSize(), &QComboBox::activated, this,
            [this](int index) { surface_.SetSelFontSize(QString::number(index + 1)); });
    connect(fonts.bBold(), &QPushButton::clicked, this, [this] { surface_.ToggleBold(); });
    connect(fonts.bItalic(), &QPushButton::clicked, this, [this] { surface_.ToggleItalic(); });
    connect(fonts.bUnderline(), &QPushButton::clicked, this, [this] { surface_.ToggleUnderline(); });
    // Swatch 0 is the text colour and swatch 1 the background colour, as ChooseColor applies them.
    for (int swatch : {0, 1})
        connect(fonts.BoxColor(swatch), &QPushButton::clicked, this,
                [this, swatch] { window_.Guarded([this, swatch] { ChooseColor(swatch); }); });
}

void EditingCommands::ChooseColor(int swatch) {
    FontControls& fonts = window_.Fonts();
    const qint32 color = dialogs_.ChooseColorDialog(window_.Owner(), fonts.Swatch(swatch), state_.CustColors);
    if (color == -1)
        return;
    fonts.SetSwatch(swatch, color);
    if (swatch == 0)
        surface_.SetSelColor(ColorToHex(color));
    else
        surface_.SetSelBackColor(ColorToHex(color));
}

void EditingCommands::ConnectMenus() {
    const MainMenus& menus = window_.Menus();
    auto on = [this, &menus](const QString& item, auto command) {
        connect(menus.Item(item), &QAction::triggered, this, command);
    };
    for (const char* item : {"mUndo", "mUndoPop"})
        on(item, [this] { window_.Undo(); });
    for (const char* item : {"mRedo", "mRedoPop"})
        on(item, [this] { surface_.Redo(); });
    for (const char* item : {"mCut", "mCutPop"})
        on(item, [this] { surface_.Cut(); });
    for (const char* item : {"mCopy", "mCopyPop"})
        on(item, [this] { surface_.Copy(); });
    on("mPasteNewest", [this] { surface_.PasteNewest(); });
    // The items are numbered in the order of the three clipboards.
    const PasteFrom clipboards[] = {PasteFrom::TextClip, PasteFrom::TagClip, PasteFrom::SystemClipboard};
    // Item i of each name pattern, such as "mPaste_0", "mPasteP_0" and "mPasteP2_0", pastes from
    // clipboards[i]. EnableItems enables these items by the same index, so the two orders must
    // stay in step.
    for (int i = 0; i < 3; ++i) {
        for (const char* menu : {"mPaste_%1", "mPasteP_%1", "mPasteP2_%1"})
            on(QString(menu).arg(i), [this, from = clipboards[i]] { surface_.Paste(from); });
    }
    on("mBold", [this] { surface_.ToggleBold(); });
    on("mItalic", [this] { surface_.ToggleItalic(); });
    on("mUnderline", [this] { surface_.ToggleUnderline(); });
    on("mMakeLink", [this] { window_.Guarded([this] { AddLink(); }); });
    for (const char* item : {"mMakeTBlock", "mMakeTBlockP"})
        on(item, [this] { surface_.SetSelColor(surface_.BodyFontColor()); });
    // Apply Font copies the face, the size (index + 1) and swatch 0 onto the selection; the
    // background swatch is left out.
    for (const char* item : {"mApplyFont", "mApplyFontP"}) {
        on(item, [this] {
            FontControls& fonts = window_.Fonts();
            surface_.SetSelFontFace(fonts.BoxFace()->currentText());
            surface_.SetSelFontSize(QString::number(fonts.BoxSize()->currentIndex() + 1));
            surface_.SetSelColor(ColorToHex(fonts.Swatch(0)));
        });
    }
    const char* alignments[] = {"left", "right", "center"};
    for (int i = 0; i < 3; ++i) {
        for (const char* menu : {"mAlign_%1", "mAlignP_%1"}) {
            on(QString(menu).arg(i), [this, align = alignments[i]] {
                // Alignment acts only on a current picture; for any other element the item does
                // nothing. The value from OneStep is held until the attribute has been set.
                if (surface_.HasCurrentElement() && surface_.CurrentElementTag() == "IMG") {
                    const auto step = surface_.OneStep();
                    surface_.CurrentElement()->setAttribute("align", align);
                }
            });
        }
    }
    on("mPicSize", [this] {
        if (pls::page::Element* picture = surface_.PictureAtHand())
            window_.ToolWindow().PictureSize().EditPictureSize(*picture);
    });
    on("mViewSource", [this] { window_.ToolWindow().ShowPageSource(); });
    connect(menus.Menu("mEdit"), &QMenu::aboutToShow, this, &EditingCommands::EnableItems);
    // A menu greys what cannot apply while it shows; the keys stay live and do nothing where nothing
    // applies, so a key never depends on when a menu was last opened, the right-click menu's included.
    for (QMenu* menu : {menus.Menu("mEdit"), menus.Pop()}) {
        connect(menu, &QMenu::aboutToHide, this, [&menus] {
            // Only these four main-menu names are re-enabled; the Pop variants keep whatever
            // EnableItems last gave them.
            for (const char* name : {"mCut", "mCopy", "mPasteNewest", "mSelText"})
                menus.Enable(name, true);
        });
    }
}

void EditingCommands::ConnectWorkWindow() {
    WorkWindow& work = window_.Work();
    // Each button's command runs inside Guarded; button 2 and the properties button are connected
    // directly instead.
    auto on = [this, &work](int button, auto command) {
        connect(work.bSel(button), &QPushButton::clicked, this,
                [this, command] { window_.Guarded(command); });
    };
    on(0, [this] { surface_.Cut(); });
    on(1, [this] { surface_.Copy(); });
    connect(work.bSel(2), &QPushButton::clicked, this, [this] { ShowMenu(window_.Menus().Pop2()); });
    on(3, [this] { AddLink(); });
    on(4, [this, &work] { window_.ToolWindow().InsertPictureFromFile(window_.Owner(), work.height()); });
    for (int button : {6, 7, 8, 9, 10, 11})
        on(button, [this, button] { Move(button); });
    on(5, [this] { window_.ToolWindow().ShowToolPanel(3, ""); });
    connect(work.bProps(), &QPushButton::clicked, this,
            [this] { window_.ToolWindow().ShowPageProperties(); });
}

void EditingCommands::Move(int button) {
    // Button 6 moves the element toward the next element and button 11 toward the previous one. A
    // failed move becomes a message.
    if (button == 6 || button == 11) {
        ShowMoveResult(surface_.MoveElementOneElement(button == 6 ? Toward::Next : Toward::Previous));
        return;
    }
    if (!surface_.HasCurrentElement()) {
        dialogs_.MessageBox(Text(108), MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    // Buttons 7 to 10 nudge the current element one space each way.
    const Nudge nudges[] = {Nudge::Left, Nudge::Up, Nudge::Right, Nudge::Down};
    // Button 7 picks nudges[0], which is Left; 8 gives Up, 9 Right and 10 Down. Only buttons 7 to
    // 10 reach this line, so the index stays within 0 to 3.
    surface_.MoveElementOneSpace(nudges[button - 7]);
}

void EditingCommands::ShowMoveResult(MoveResult result) {
    // Any other result, such as the element having moved, maps to 0 and shows no message.
    const int text = result == MoveResult::NothingSelected     ? 108
                     : result == MoveResult::NotBlockOrPicture ? 110
                     : result == MoveResult::NoPartner         ? 111
                                                               : 0;
    if (text != 0)
        dialogs_.MessageBox(Text(text), MessageButtons::Ok, MessageIcon::None);
}

void EditingCommands::AddLink() {
    // A link needs selected text; without it the user is told so and no URL is asked for. A
    // cancelled or emptied URL box makes no link.
    if (surface_.SelText().isEmpty()) {
        dialogs_.MessageBox(Text(113), MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    const QString url = dialogs_.InputBox("Enter URL for link.", "Create Link", "http://");
    if (!url.isEmpty())
        surface_.CreateLinkSel(url);
}

void EditingCommands::EnableItems() {
    const MainMenus& menus = window_.Menus();
    const Selected selection = surface_.IfSelection();
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    // A picture on the clipboard goes in as a picture file of the project.
    const bool clipboardText = clipboard && (clipboard->hasImage() || !clipboard->text().isEmpty());
    // These are indexed like the paste items. Index 0 is the text clip, which also needs a current
    // text range to paste into. Index 1 is the tag clip, and index 2 is the system clipboard
    // holding an image or text.
    const bool pastable[] = {surface_.HasCurrentTextRange() && surface_.HasTextClip(), surface_.HasTagClip(),
                             clipboardText};
    const QString tag = surface_.CurrentElementTag();
    auto enable = [&menus](std::initializer_list<const char*> names, bool on) {
        for (const char* name : names)
            menus.Enable(name, on);
    };
    EnableUndo();
    enable({"mCut", "mCopy", "mCutPop", "mCopyPop"}, selection != Selected::Nothing);
    enable({"mSelText", "mSelTextP"}, selection == Selected::Text);
    for (int i = 0; i < 3; ++i) {
        for (const char* menu : {"mPaste_%1", "mPasteP_%1", "mPasteP2_%1"})
            menus.Enable(QString(menu).arg(i), pastable[i]);
    }
    menus.Enable("mPasteNewest", pastable[0] || pastable[1] || pastable[2]);
    enable({"mAlignPic1", "mAlignPic"}, tag == "IMG");
    tables_->EnableItems();
    menus.Enable("mPicSize", surface_.PictureAtHand() != nullptr);
}

// Kept current as the history changes, so that the keys work only when there is something to take back.
void EditingCommands::EnableUndo() {
    const MainMenus& menus = window_.Menus();
    // Undo stays enabled when the surface has nothing left to undo but the workspace can bring
    // back a page.
    for (const char* item : {"mUndo", "mUndoPop"})
        menus.Enable(item, surface_.CanUndo() || window_.Workspace().CanBringBackPage());
    for (const char* item : {"mRedo", "mRedoPop"})
        menus.Enable(item, surface_.CanRedo());
}

void EditingCommands::ShowMenu(QMenu* menu) {
    EnableItems();
    PopUp(menu);
}

void EditingCommands::PopUp(QMenu* menu) {
    const QPoint at = QCursor::pos();
    // The menu is centred horizontally on the cursor, with its top edge at the cursor; a menu 200
    // pixels wide opens 100 pixels to the left.
    menu->popup(at - QPoint(menu->sizeHint().width() / 2, 0));
}

void EditingCommands::ConnectSurfaceEvents() {
    connect(&surface_, &WBUC::Click, this, [this](const QString& tag) {
        if (tag != "A")
            window_.Guarded([this] { FollowCaret(); });
    });
    connect(&surface_, &WBUC::DoubleClick, this, [this](const QString& tag) {
        // The move-button group is enabled only when the double-click selected a whole FONT or IMG
        // element.
        const bool movable = surface_.IfSelection() == Selected::Element && (tag == "FONT" || tag == "IMG");
        window_.Work().findChild<QGroupBox*>("FrSel")->setEnabled(movable);
    });
    connect(&surface_, &WBUC::RightClick, this, [this] {
        bool shown = false;
        // `shown` stays false when Guarded does not run the command, and then no menu appears.
        window_.Guarded([this, &shown] {
            EnableItems();
            spelling_->Fill();
            shown = true;
        });
        // Shown only after the guard is released, so that the chosen item can run.
        if (shown)
            PopUp(window_.Menus().Pop());
    });
    connect(&surface_, &WBUC::HistoryChanged, this, &EditingCommands::EnableUndo);
    connect(&surface_, &WBUC::ElementHover, this,
            [this](const QString& tag) { window_.Work().LabHover()->setText(HoverText(tag, surface_)); });
}

void EditingCommands::FollowCaret() {
    const QStringList props = surface_.CurFontProps();
    // The fifth entry must be "*" for the rest to be used. value() gives an empty string for a
    // short list, so a list that passes has at least five entries, which keeps props[0] to
    // props[3] in range. Entry 0 is the text colour, 1 the face, 2 the size and 3 the background
    // colour.
    if (props.value(4) != "*")
        return;
    FontControls& fonts = window_.Fonts();
    if (const auto color = ReportedColor(props[0]))
        fonts.SetSwatch(0, *color);
    if (const int face = FaceEntry(props[1]); face >= 0)
        fonts.BoxFace()->setCurrentIndex(face);
    bool isNumber = false;
    const int size = props[2].toInt(&isNumber);
    // A reported size of 3 selects entry 2, the reverse of the size box's index + 1. A size that
    // is not a number leaves the box alone.
    if (isNumber)
        FontControls::SelectEntry(fonts.BoxSize(), size - 1);
    if (const auto color = ReportedColor(props[3]))
        fonts.SetSwatch(1, *color);
}
