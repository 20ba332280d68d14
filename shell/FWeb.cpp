/*
 * Runs the main editing window. It builds the client area (browser view, top strip with font
 * controls and tool strip, sliding work window and caret mark), creates the helper objects in
 * dependency order, and connects the menu items, tool pictures and browser signals to them. Most
 * commands run through Guarded, which drops a command started while another is running, and then
 * ShowCurrentPage refreshes the page box, caption and undo state. The settings store keeps what
 * opens at start, whether the start-up window shows and, on quit, fonts and window size. Closing
 * goes through QuitProgram, which asks about unsaved work before the working folder is deleted.
 */
#include "FWeb.h"

#include "EditingCommands.h"
#include "EmailFrame.h"
#include "FOps.h"
#include "FPic.h"
#include "FSets.h"
#include "FSplash.h"
#include "FTip.h"
#include "FTools.h"
#include "FontControls.h"
#include "HelpFile.h"
#include "HelpWindow.h"
#include "ModFileOps.h"
#include "ModPics.h"
#include "ModSettings.h"
#include "NumberedTexts.h"
#include "PageList.h"
#include "PagePropertiesPanel.h"
#include "PageSpelling.h"
#include "PrintPreview.h"
#include "SingleFileCard.h"
#include "StarterCards.h"
#include "StarterGallery.h"
#include "Themes.h"
#include "ToolStrip.h"
#include "WBUC.h"
#include "WorkWindow.h"
#include "fBitmap.h"
#include "fIconMaker.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

namespace {

// Heights and widths of the window's parts, in pixels.
constexpr int kTopStripHeight = 51;
// Extra offset added in LayOut when the tool strip is centred vertically in the top strip.
constexpr int kToolStripTop = 1;
// How long a note such as "Page saved" stays in the status line, in milliseconds.
constexpr int kStatusNoteTime = 3000;
// The setting of what comes at start: a new card or the card saved last.
constexpr const char* kAtStartKey = "AtStart";
// Written by the two At start menu items. On reading, any stored value other than kAtStartLast
// counts as a new card.
constexpr const char* kAtStartNew = "new";
constexpr const char* kAtStartLast = "last";
// The setting of the start-up window: "1" shown at start, "0" not, none yet at the first start.
constexpr const char* kSplashKey = "SplashAtStart";

} // namespace

// Order matters here. BuildClientArea must create jWB_ before the workspace uses it, fTools_ must
// exist before themes_ takes its colour box, and editing_ must exist before the first
// ShowCurrentPage call, which uses it.
FWeb::FWeb(AppState& state, Dialogs& dialogs, SettingsStore& store)
    : state_(state), dialogs_(dialogs), store_(store) {
    setObjectName("FWeb");
    menus_ = std::make_unique<MainMenus>(menuBar(), this);
    statusBar()->setObjectName("StatusLine");
    BuildClientArea();
    workspace_ = std::make_unique<ProjectWorkspace>(state_, *jWB_, dialogs_);
    recent_ = std::make_unique<RecentCards>(store_, state_);
    projects_ = std::make_unique<SavedProjects>(state_, *workspace_, dialogs_, *recent_);
    fOps_ = std::make_unique<FOps>(state_, store_, dialogs_, *projects_,
                                   [this] { return workspace_->SaveCurrentPage(); });
    fBitmap_ = new fBitmap(this);
    pics_ = std::make_unique<ModPics>(state_.ProgramFolder, *fBitmap_, dialogs_);
    fTools_ = new FTools(this, *jWB_, dialogs_, state_, *pics_, *fBitmap_);
    fPic_ = new FPic(this, *pics_, *fBitmap_, dialogs_, [this] { OpenHelp(); });
    themes_ =
        std::make_unique<Themes>(state_, *workspace_, *jWB_, dialogs_, *fTools_->Properties().BoxColor(2));
    fTip_ = new FTip(this);
    fSplash_ = new FSplash(
        this, [this] { OpenHelp(); }, [this] { ShowStarterGallery(); });
    // The checkbox writes its setting on every toggle, so OpenAtStart's read reflects the user's
    // last choice.
    connect(fSplash_->ShowAtStart(), &QCheckBox::toggled, this,
            [this](bool on) { store_.write(SettingsStore::kSettings, kSplashKey, on ? "1" : "0"); });
    pageList_ = new PageList(*workspace_, this);
    connect(pageList_, &PageList::pagesChanged, this, &FWeb::ShowCurrentPage);
    starterGallery_ = new StarterGallery(this);
    connect(starterGallery_, &StarterGallery::chosen, this, &FWeb::NewFromStarterCard);
    fIconMaker_ = new fIconMaker(
        dialogs_, [this] { OpenHelp(); }, this);
    fSets_ = new FSets(state_, store_, dialogs_, this);
    helpWindow_ = new HelpWindow(this);
    printPreview_ = new PrintPreview(state_, dialogs_, this);
    ConnectCommands();
    editing_ = new EditingCommands(*this, *jWB_, dialogs_, state_);
    // The minimum size fits the tool strip and font controls side by side plus 16 pixels, and the
    // top strip, work window and 120 pixels of page in height.
    frTool_->adjustSize();
    frFont_->adjustSize();
    frWork_->adjustSize();
    setMinimumSize(frTool_->width() + frFont_->width() + 16, kTopStripHeight + frWork_->height() + 120);

    workspace_->PrepareWorkFolder();
    // Font face goes to the first entry and size to the third before the first page is shown.
    frFont_->BoxFace()->setCurrentIndex(0);
    frFont_->BoxSize()->setCurrentIndex(2);
    ShowCurrentPage();
    themes_->SetThemeMenuBitmaps(*menus_);
    UpdateCaption();

    // The recovery copy is made on every tick, but only when the page was edited.
    recoveryTimer_.setInterval(PageRecovery::kInterval);
    connect(&recoveryTimer_, &QTimer::timeout, this, [this] { workspace_->Recovery().CopyIfEdited(); });
    recoveryTimer_.start();
}

FWeb::~FWeb() = default;

// Mouse tracking on client_ and frTool2_ sends MouseMove events with no button pressed, which
// eventFilter uses to clear tool hover. A Resize of client_ drives LayOut.
void FWeb::BuildClientArea() {
    client_ = new QWidget(this);
    client_->setObjectName("client");
    client_->setMouseTracking(true);
    client_->installEventFilter(this);
    setCentralWidget(client_);

    jWB_ = new WBUC(store_, client_);
    jWB_->SetCompat4(state_.Compat4Mode);
    jWB_->Spelling().KeepPersonalWordsIn(state_.ProgramFolder);
    // After each page loads, the spelling checker follows the card's current project folder.
    connect(jWB_, &WBUC::DocComplete, this, [this] { jWB_->Spelling().FollowCard(state_.ProjectFolder); });

    frTool2_ = new QFrame(client_);
    frTool2_->setObjectName("FrTool2");
    frTool2_->setMouseTracking(true);
    frTool2_->installEventFilter(this);
    auto* lnTool2 = new QFrame(frTool2_);
    lnTool2->setObjectName("LnTool2");
    lnTool2->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    frFont_ = new FontControls(frTool2_);
    // The tool strip is a child of client_, not of the top strip; LayOut places it over the strip
    // and raises it.
    frTool_ = new ToolStrip(client_);

    frWork_ = new WorkWindow(client_);
    // A 1-pixel blue bar standing in for the text caret. It stays hidden until a position in
    // typable text is known, and ShowCaretMark sets its height each time.
    frCaret_ = new QFrame(client_);
    frCaret_->setObjectName("FrCaret");
    frCaret_->setStyleSheet("background: blue;");
    frCaret_->resize(1, 17);
    frCaret_->hide();
}

// Each item is looked up by object name in the menus and connected to its lambda.
void FWeb::ConnectCommands() {
    auto on = [this](const char* item, auto command) {
        connect(menus_->Item(item), &QAction::triggered, this, command);
    };
    // ShowCurrentPage runs even when Guarded drops the command, so the page box always matches the
    // workspace.
    on("mOpenFile", [this] {
        Guarded([this] { workspace_->OpenHtmlFile(this); });
        ShowCurrentPage();
    });
    // Exports run only after the current page has been saved successfully, so the file has the
    // latest edits.
    on("mSavePageFil", [this] {
        Guarded([this] {
            if (workspace_->SaveCurrentPage())
                workspace_->Output().SavePageAsHtmlFile(this);
        });
    });
    on("mSaveCardFil", [this] {
        Guarded([this] {
            if (workspace_->SaveCurrentPage())
                SaveSingleFileCard(state_, dialogs_, this);
        });
    });
    // The card prints as its pages are saved.
    on("mPrint", [this] {
        Guarded([this] {
            if (workspace_->SaveCurrentPage())
                printPreview_->ShowCard();
        });
    });
    // The preview must show the card before SavePdf can write it.
    on("mSavePdf", [this] {
        Guarded([this] {
            if (!workspace_->SaveCurrentPage())
                return;
            printPreview_->ShowCard();
            printPreview_->SavePdf();
        });
    });
    // close() goes through closeEvent, so quitting from the menu asks about unsaved work too.
    on("mExit", [this] { close(); });
    // These menu items share the tool-picture indexes handled in ToolPicture.
    on("mOpenProject", [this] { ToolPicture(2); });
    on("mSaveProject", [this] { Guarded([this] { SaveProject(&SavedProjects::SaveProject); }); });
    on("mNewPage", [this] { ToolPicture(0); });
    on("mSavePage", [this] { ToolPicture(3); });
    on("mDelPage", [this] { ToolPicture(4); });
    on("mNewProject", [this] { ToolPicture(1); });
    on("mNewStarter", [this] { ShowStarterGallery(); });
    on("mRefresh", [this] { workspace_->Refresh(); });
    ConnectProjectCommands();
    on("mMakePack", [this] { ToolPicture(8); });
    on("mOpenIcoEd", [this] { ToolPicture(6); });
    on("mEmail", [this] { ToolPicture(7); });
    on("mPicEditor", [this] { ToolPicture(5); });
    on("mSettings", [this] {
        fTools_->HideTools();
        fSets_->ShowWindow();
    });
    // Tip items are named mQuik_0 to mQuik_11. The tip title is the item's menu text read at the
    // moment it is chosen.
    for (int index = 0; index < FTip::kTipCount; ++index) {
        const QString item = QString("mQuik_%1").arg(index);
        on(qPrintable(item), [this, index, item] { fTip_->ShowTip(index, menus_->Item(item)->text()); });
    }
    on("mPLSHelp", [this] { OpenHelp(); });
    on("mAboutPLS", [this] { fSplash_->ShowAbout(); });
    for (int index = 0; index < Themes::kCount; ++index) {
        on(qPrintable(QString("mmtheme_%1").arg(index)), [this, index] {
            Guarded([this, index] { themes_->Apply(Themes::Kind::Theme, index); });
            ShowCurrentPage();
        });
        on(qPrintable(QString("mmthemeS_%1").arg(index)), [this, index] {
            Guarded([this, index] { themes_->Apply(Themes::Kind::Stationery, index); });
            ShowCurrentPage();
        });
    }
    connect(frTool_, &ToolStrip::pictureClicked, this, &FWeb::ToolPicture);
    // A negative left means the browser gave no usable position, so the mark hides.
    connect(jWB_, &WBUC::Click, this, [this](const QString&, int, int, int left, int top) {
        // Every element that takes typing shows the caret, the text of pages opened from a file too.
        const bool typable = jWB_->HasCurrentTextRange() && left >= 0;
        ShowCaretMark(typable ? std::optional<QPoint>(QPoint(left, top)) : std::nullopt);
    });
    // A new page has no text range yet: typing does nothing until the user clicks into text.
    connect(jWB_, &WBUC::DocComplete, this, [this] { ShowCaretMark(std::nullopt); });
    // Shared by KeyPress and CaretMoved, so typing and arrow keys move the mark in the same way.
    auto followTyping = [this](int left, int top) {
        ShowCaretMark(jWB_->HasCurrentTextRange() ? std::optional<QPoint>(QPoint(left, top)) : std::nullopt);
    };
    connect(jWB_, &WBUC::KeyPress, this,
            [followTyping](const QString&, int left, int top) { followTyping(left, top); });
    connect(jWB_, &WBUC::CaretMoved, this, followTyping);
    connect(jWB_, &WBUC::DoubleClick, this, [this] { ShowCaretMark(std::nullopt); });
    connect(jWB_, &WBUC::RightClick, this, [this] { ShowCaretMark(std::nullopt); });
    connect(fOps_.get(), &FOps::projectOpened, this, [this] {
        UpdateCaption();
        ShowCurrentPage();
    });
    // The chosen giftlet folder goes straight into the settings window's path field.
    connect(fOps_.get(), &FOps::giftletFolderChosen, fSets_,
            [this](const QString& folder) { fSets_->tPath()->setText(folder); });
    // Turning the compatibility mode off also unhooks the browser.
    connect(fSets_, &FSets::compat4Changed, this, [this](bool on) {
        jWB_->SetCompat4(on);
        if (!on)
            jWB_->UnHook();
    });
    // The "new page" entry adds a page; any other entry i switches to page i+1 because pages count
    // from 1, so entry 0 opens page 1.
    connect(frFont_->BoxPage(), &QComboBox::activated, this, [this](int index) {
        const bool newPage = frFont_->BoxPage()->itemText(index) == FontControls::kNewPageEntry;
        Guarded(
            [this, index, newPage] { newPage ? workspace_->NewPage() : workspace_->SwitchPage(index + 1); });
        ShowCurrentPage();
    });
    // A click on the work window's title toggles it between raised and lowered; it is ignored
    // while the main window is minimized.
    connect(frWork_, &WorkWindow::titleClicked, this, [this] {
        if (isMinimized())
            return;
        frWork_->ShowsRaised() ? LowerWorkWindow() : RaiseWorkWindow();
    });
}

// This local on helper wraps each command in Guarded and refreshes the page display afterwards.
void FWeb::ConnectProjectCommands() {
    auto on = [this](const char* item, auto command) {
        connect(menus_->Item(item), &QAction::triggered, this, [this, command] {
            Guarded(command);
            ShowCurrentPage();
        });
    };
    on("mSaveProjectAs", [this] { SaveProject(&SavedProjects::SaveProjectAs); });
    on("mMovePageUp", [this] { workspace_->MoveCurrentPage(ProjectWorkspace::Direction::Up); });
    on("mMovePageDown", [this] { workspace_->MoveCurrentPage(ProjectWorkspace::Direction::Down); });
    on("mPageList", [this] { pageList_->ShowPages(); });
    // The recent-cards menu is rebuilt each time it opens, not kept up to date.
    connect(menus_->Menu("mRecent"), &QMenu::aboutToShow, this, &FWeb::FillRecentMenu);
    // The action group makes the two At start choices exclusive.
    auto* atStart = new QActionGroup(this);
    for (const char* item : {"mStartNew", "mStartLast"}) {
        QAction* choice = menus_->Item(item);
        choice->setCheckable(true);
        atStart->addAction(choice);
    }
    // With no stored setting, the card saved last is the default.
    const bool last = store_.read(SettingsStore::kSettings, kAtStartKey, kAtStartLast) == kAtStartLast;
    menus_->Item(last ? "mStartLast" : "mStartNew")->setChecked(true);
    connect(menus_->Item("mStartNew"), &QAction::triggered, this,
            [this] { store_.write(SettingsStore::kSettings, kAtStartKey, kAtStartNew); });
    connect(menus_->Item("mStartLast"), &QAction::triggered, this,
            [this] { store_.write(SettingsStore::kSettings, kAtStartKey, kAtStartLast); });
    // Each step back or forward in the browser's history updates the workspace's current page and
    // the caption.
    connect(jWB_, &WBUC::HistoryChanged, this, [this] {
        workspace_->PageStepped();
        UpdateCaption();
    });
}

// Every action except the placeholder is deleted before refilling, so entries do not pile up
// across openings. The disabled placeholder is visible only when the list is empty.
void FWeb::FillRecentMenu() {
    QMenu* menu = menus_->Menu("mRecent");
    QAction* none = menus_->Item("mRecentNone");
    for (QAction* item : menu->actions())
        if (item != none)
            delete item;
    const std::vector<RecentCards::Card> cards = recent_->List();
    none->setEnabled(false);
    none->setVisible(cards.empty());
    for (const RecentCards::Card& card : cards) {
        QAction* item =
            menu->addAction(card.name + "\t" + QLocale().toString(card.saved, QLocale::ShortFormat));
        item->setObjectName("mRecentCard");
        // The name is copied into the lambda because the cards vector is gone when the item is
        // triggered. The inner lambda's reference points at that copy.
        connect(item, &QAction::triggered, this, [this, name = card.name] {
            Guarded([this, &name] { projects_->OpenProject(name); });
            ShowCurrentPage();
        });
    }
}

// Decides between the browser's undo and bringing back a deleted page. With no deleted page, the
// browser undoes. With a deleted page that is newest, the page comes back. With a deleted page
// that is older than edits the browser can undo, the browser undoes. When the browser cannot undo,
// the page comes back.
void FWeb::Undo() {
    const bool page = !workspace_->CanBringBackPage() || (!workspace_->DeletionIsNewest() && jWB_->CanUndo());
    if (page) {
        jWB_->Undo();
        return;
    }
    Guarded([this] { workspace_->BringBackPage(); });
    ShowCurrentPage();
}

// The card saved last opens only when that setting is chosen and the default "Project1" has no
// unsaved changes.
void FWeb::OpenAtStart() {
    const bool last = store_.read(SettingsStore::kSettings, kAtStartKey, kAtStartLast) == kAtStartLast;
    const bool fresh = state_.ProjectName == "Project1" && !workspace_->Unsaved().Any();
    if (last && fresh) {
        const std::vector<RecentCards::Card> cards = recent_->List();
        if (!cards.empty())
            projects_->OpenProject(cards.front().name);
        ShowCurrentPage();
    }
    // An empty value writes "0" but still shows the window with the box unticked. "1" shows it
    // ticked, and "0" skips it.
    const QString splash = store_.read(SettingsStore::kSettings, kSplashKey, {});
    // Shown at the first start; later only when the user ticked "Show at start".
    if (splash.isEmpty())
        store_.write(SettingsStore::kSettings, kSplashKey, "0");
    fSplash_->ShowAtStart()->setChecked(splash == "1");
    if (splash != "0")
        ShowSplash();
}

// Save, email and giftlet are not guarded but run only after a successful page save. Unknown
// indexes do nothing. Every index ends with a page refresh.
void FWeb::ToolPicture(int index) {
    switch (index) {
    case 0:
        Guarded([this] { workspace_->NewPage(); });
        break;
    case 1:
        Guarded([this] {
            workspace_->NewProject();
            UpdateCaption();
        });
        break;
    case 2:
        Guarded([this] { fOps_->ShowSavedProjects(); });
        break;
    case 3:
        if (workspace_->SaveCurrentPage())
            statusBar()->showMessage("Page saved", kStatusNoteTime);
        break;
    case 4:
        Guarded([this] { workspace_->DeleteCurrentPage(); });
        break;
    case 5:
        fTools_->HideTools();
        fPic_->OpenEditor();
        break;
    case 6:
        Guarded([this] {
            fTools_->HideTools();
            fIconMaker_->ShowEditor();
        });
        break;
    case 7:
        if (workspace_->SaveCurrentPage())
            fOps_->ShowEmailWindow();
        break;
    case 8:
        if (workspace_->SaveCurrentPage())
            fOps_->ShowGiftletWindow();
        break;
    default:
        break;
    }
    ShowCurrentPage();
}

// The caret position is relative to the browser, so the browser's position is added. For example,
// browser at (0, 51) and caret (10, 20) puts the mark at (10, 71). The work window is raised after
// it so it stays on top of the mark.
void FWeb::ShowCaretMark(std::optional<QPoint> caret) {
    if (!caret || caret->x() < 0 || caret->y() < 0) {
        frCaret_->hide();
        return;
    }
    frCaret_->setGeometry(QRect(jWB_->pos() + *caret, QSize(1, jWB_->CaretHeight())));
    frCaret_->show();
    frCaret_->raise();
    frWork_->raise();
}

// A command started while another is running, for example from a dialog's event loop, is dropped,
// not queued.
void FWeb::Guarded(const std::function<void()>& command) {
    if (commandBusy_)
        return;
    commandBusy_ = true;
    command();
    commandBusy_ = false;
}

// The start-up window is hidden first so the gallery is not hidden behind it.
void FWeb::ShowStarterGallery() {
    fSplash_->hide();
    starterGallery_->ShowGallery();
}

void FWeb::NewFromStarterCard(const StarterCard& card) {
    Guarded([this, &card] { workspace_->NewProject(StarterCardProject(card, QLocale())); });
    ShowCurrentPage();
}

// The page box gets at least as many entries as the current page number. With 3 counted pages and
// page 4 current, it shows 4.
void FWeb::ShowCurrentPage() {
    frFont_->ShowPages(std::max<int>(workspace_->CountPages().count, state_.CurrentPageNumber),
                       state_.CurrentPageNumber);
    UpdateCaption();
    editing_->EnableUndo();
}

// save is either SaveProject or SaveProjectAs, called on the shared SavedProjects object.
void FWeb::SaveProject(SaveProjectResult (SavedProjects::*save)()) {
    (projects_.get()->*save)();
    UpdateCaption();
}

// Stored size and face indexes are applied only when present. The face index goes to both the font
// box and the page properties box.
void FWeb::ShowAtStart(const MainWindowSettings& settings) {
    if (settings.sizeIndex)
        FontControls::SelectEntry(frFont_->BoxSize(), *settings.sizeIndex);
    frFont_->SetSwatch(0, settings.textColor);
    if (settings.faceIndex) {
        FontControls::SelectEntry(frFont_->BoxFace(), *settings.faceIndex);
        FontControls::SelectEntry(fTools_->Properties().BoxFace(), *settings.faceIndex);
    }
    // Centred at a comfortable size, for the times it is not maximized.
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        // Without a stored size, the normal size is 85% of the available screen area. The resize
        // happens even before maximizing, so un-maximizing later has a size to return to.
        resize(settings.normalSize.value_or(available.size() * 0.85));
        move(available.center() - rect().center());
    }
    if (settings.normalSize) {
        showNormal();
    } else {
        showMaximized();
    }
}

// adjustSize runs first so the centring uses the window's final size.
void FWeb::ShowSplash() {
    fSplash_->adjustSize();
    fSplash_->move(geometry().center() - fSplash_->rect().center());
    fSplash_->show();
    fSplash_->raise();
}

// The help file's URL is shown in the built-in help window.
void FWeb::OpenHelp() {
    OpenHelpFile(state_.ShareFolder, dialogs_, [this](const QUrl& url) {
        helpWindow_->ShowPage(url);
        return true;
    });
}

// An asterisk before the project name marks unsaved changes.
void FWeb::UpdateCaption() {
    setWindowTitle("Pageloft Studio - " + QString(workspace_->Unsaved().Any() ? "*" : "") +
                   state_.ProjectName);
}

// Centres the work window horizontally. For example, a 1000-pixel client and a 600-pixel work
// window give 200.
int FWeb::WorkWindowLeft() const {
    return (client_->width() - frWork_->width()) / 2;
}

// Lays out the client area by hand. The strip is 51 pixels high with its 2-pixel line at 49. The
// font controls are right-aligned at y=1, the tool strip is centred in the strip one pixel lower,
// and the browser fills the rest. Every resize raises the work window again.
void FWeb::LayOut() {
    const QRect s = client_->rect();
    frTool2_->setGeometry(s.left(), s.top(), s.width(), kTopStripHeight);
    frTool2_->findChild<QFrame*>("LnTool2")->setGeometry(0, kTopStripHeight - 2, s.width(), 2);
    frFont_->adjustSize();
    frFont_->move(s.width() - frFont_->width(), 1);
    frTool_->adjustSize();
    frTool_->move(s.left(), s.top() + kToolStripTop + (kTopStripHeight - frTool_->height()) / 2);
    frTool_->raise();
    jWB_->setGeometry(s.left(), s.top() + kTopStripHeight, s.width(), s.height() - kTopStripHeight);
    frWork_->adjustSize();
    RaiseWorkWindow();
}

// Raised means the work window's bottom edge sits on the client's bottom edge. state_ records
// which way it is.
void FWeb::RaiseWorkWindow() {
    frWork_->move(WorkWindowLeft(), client_->height() - frWork_->height());
    frWork_->raise();
    frWork_->ShowRaised(true);
    state_.WorkWindowUp = true;
}

// Lowered leaves only the title bar and 4 more pixels showing above the bottom edge.
void FWeb::LowerWorkWindow() {
    frWork_->move(WorkWindowLeft(), client_->height() - WorkWindow::kTitleHeight - 4);
    frWork_->ShowRaised(false);
    state_.WorkWindowUp = false;
}

// Moving the mouse over the client or the top strip clears the tool strip's hover highlight.
bool FWeb::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize)
        LayOut();
    if ((watched == client_ || watched == frTool2_) && event->type() == QEvent::MouseMove)
        frTool_->ClearToolHover();
    return QMainWindow::eventFilter(watched, event);
}

// True when the user chose No, or chose Yes and everything reached the disk. Otherwise quitting stops, so the
// working folder is never deleted with work that was not saved elsewhere.
bool FWeb::WorkKeptForQuit() {
    if (!workspace_->Unsaved().Any())
        return true;
    // A named project saves only the current page. The default "Project1" asks about saving the
    // whole project. Cancel returns false either way.
    if (state_.ProjectName != "Project1") {
        const MessageAnswer answer =
            dialogs_.MessageBox("Save changes to this page?", MessageButtons::YesNoCancel, MessageIcon::None);
        return answer == MessageAnswer::No || (answer == MessageAnswer::Yes && workspace_->SaveCurrentPage());
    }
    const MessageAnswer answer = dialogs_.MessageBox(QString::fromUtf8(NumberedText(187)),
                                                     MessageButtons::YesNoCancel, MessageIcon::Question);
    if (answer != MessageAnswer::Yes)
        return answer == MessageAnswer::No;
    const SaveProjectResult saved = projects_->SaveProject();
    UpdateCaption();
    // PageUpdated counts as kept work, the same as Saved.
    return saved == SaveProjectResult::Saved || saved == SaveProjectResult::PageUpdated;
}

bool FWeb::QuitProgram() {
    if (!WorkKeptForQuit())
        return false;
    // The recovery timer stops before the working folder is deleted, so no copy runs against a
    // folder being removed.
    recoveryTimer_.stop();
    fOps_->hide();
    fOps_->EmailWindow().MUC().CloseDown();
    jWB_->UnHook();
    DeleteTree(state_.WorkFolder);
    workspace_->Recovery().RemoveAll();

    SessionSettings session;
    session.bodyColor = jWB_->BodyFontColor();
    session.bodyFace = jWB_->BodyFontName();
    session.bodySize = jWB_->BodyFontSize();
    session.pageFaceIndex = fTools_->Properties().BoxFace()->currentIndex();
    // Minimized is checked first, then maximized; anything else is stored as normal.
    session.windowState = isMinimized()   ? WindowState::Minimized
                          : isMaximized() ? WindowState::Maximized
                                          : WindowState::Normal;
    session.windowSize = size();
    SaveSettings(store_, session);
    SaveCustColors(store_, state_);

    // Set before quitConfirmed so a close that follows it is accepted without asking again.
    quitting_ = true;
    emit quitConfirmed();
    return true;
}

void FWeb::closeEvent(QCloseEvent* event) {
    // The window closes only through QuitProgram, which asks first.
    if (quitting_ || QuitProgram())
        event->accept();
    else
        event->ignore();
}
