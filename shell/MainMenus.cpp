/*
 * Builds every menu and menu item of the main window from tables of rows, and the keyboard
 * shortcuts from a table of keys, keeping each menu and action by its object name. The constructor
 * first makes the two right-click menus, then walks the bar table and the popup table: a row whose
 * name another row of the same table uses as its menu becomes a submenu, any other row an action
 * or a separator under its menu. Menus go into menus_ and actions into items_, both keyed by name;
 * Enable looks an entry up by that name.
 */
#include "MainMenus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// One row a menu entry: the menu it belongs to, its name and its caption. A caption "-" is a separator; a
// name that later rows name as their menu is a submenu. Rows of a menu follow their menu.
struct Row {
    // The parent menu's name; "" finds no menu in menus_, so such a row goes straight onto the
    // menu bar.
    const char* menu;
    // Becomes the object name and the key the menu or action is stored and looked up under,
    // including by the key table.
    const char* name;
    // An "&" marks the letter that opens the entry from the keyboard.
    const char* caption;
};

// A row's parent must already be made when the row is reached, so each menu's row comes before its
// entries: "mRecent" is a submenu because "mRecentNone" names it as its menu, and "mRecentNone" is
// a plain item.
constexpr Row kBar[] = {
    {"", "mFile", "&File"},
    {"mFile", "mNewStarter", "&New from Starter Card..."},
    {"mFile", "mOpenFile", "&Open HTML File"},
    {"mFile", "mLineF2", "-"},
    {"mFile", "mSavePageFil", "&Save Current Page as HTML File"},
    {"mFile", "mSaveCardFil", "Save as Single-File &Card..."},
    {"mFile", "mlinePrint", "-"},
    {"mFile", "mPrint", "&Print..."},
    {"mFile", "mSavePdf", "Save as P&DF..."},
    {"mFile", "mline2", "-"},
    {"mFile", "mExit", "E&xit"},
    {"", "mPage", "&Page"},
    {"mPage", "mNewPage", "&New"},
    {"mPage", "mSavePage", "&Save Current"},
    {"mPage", "mDelPage", "&Delete Current"},
    {"mPage", "mline20", "-"},
    {"mPage", "mMovePageUp", "Move &Up"},
    {"mPage", "mMovePageDown", "Move Do&wn"},
    {"mPage", "mPageList", "&Pages..."},
    {"", "mProject", "P&roject"},
    {"mProject", "mNewProject", "&New"},
    {"mProject", "mOpenProject", "&Open Saved Project"},
    {"mProject", "mSaveProject", "&Save Current Project"},
    {"mProject", "mSaveProjectAs", "Save Project &As..."},
    {"mProject", "mline21", "-"},
    {"mProject", "mRecent", "Recent &Cards"},
    {"mRecent", "mRecentNone", "(none yet)"},
    {"mProject", "mAtStart", "At S&tart"},
    {"mAtStart", "mStartNew", "A &New Card"},
    {"mAtStart", "mStartLast", "The &Last Card"},
    {"", "mEdit", "&Edit"},
    {"mEdit", "mUndo", "&Undo"},
    {"mEdit", "mRedo", "&Redo"},
    {"mEdit", "mline12", "-"},
    {"mEdit", "mCut", "Cu&t"},
    {"mEdit", "mCopy", "&Copy"},
    {"mEdit", "mPasteMain", "&Paste..."},
    {"mPasteMain", "mPasteNewest", "&Last Cut or Copied"},
    {"mPasteMain", "mPaste_0", "&Cut/Copied Text"},
    {"mPasteMain", "mPaste_1", "Cut/Copied &Element"},
    {"mPasteMain", "mPaste_2", "Text From Clip&Board"},
    {"mEdit", "mline11", "-"},
    {"mEdit", "mSelText", "&With Selected Text..."},
    {"mSelText", "mMakeTBlock", "Make &Text Block"},
    {"mSelText", "mApplyFont", "Apply &Current Size, Face, Color"},
    {"mSelText", "mBold", "&Bold"},
    {"mSelText", "mItalic", "&Italic"},
    {"mSelText", "mUnderline", "&Underline"},
    {"mSelText", "mMakeLink", "Make &Link..."},
    {"mEdit", "mAlignPic1", "Align &Image"},
    {"mAlignPic1", "mAlign_0", "&Left"},
    {"mAlignPic1", "mAlign_1", "&Right"},
    {"mAlignPic1", "mAlign_2", "&Center"},
    {"mEdit", "mTableProps1", "Ta&ble Properties"},
    {"", "mView", "&View"},
    {"mView", "mViewSource", "Page &Source"},
    {"mView", "mline5", "-"},
    {"mView", "mRefresh", "&Refresh"},
    {"", "mTools", "&Tools"},
    {"mTools", "mPicEditor", "Picture &Editor"},
    {"mTools", "mOpenIcoEd", "&Icon Editor"},
    {"mTools", "mline6", "-"},
    {"mTools", "mMakePack", "&Create Giftlet File"},
    {"mTools", "mEmail", "E-&mail Current Page"},
    {"mTools", "mline1", "-"},
    {"mTools", "mSettings", "&Settings"},
    {"", "mThemesMain", "T&hemes"},
    {"mThemesMain", "mmtheme_0", "Rainbow"},
    {"mThemesMain", "mmtheme_1", "Hearts"},
    {"mThemesMain", "mmtheme_2", "Metallic"},
    {"mThemesMain", "mmtheme_3", "Forest Green"},
    {"mThemesMain", "mmtheme_4", "Ruby"},
    {"mThemesMain", "mmtheme_5", "Deep Blue"},
    {"mThemesMain", "mmtheme_6", "Outer Space"},
    {"mThemesMain", "mTheme2", "Stationery"},
    {"mTheme2", "mmthemeS_0", "Parchment"},
    {"mTheme2", "mmthemeS_1", "White Marble"},
    {"mTheme2", "mmthemeS_2", "Elegant - Linen"},
    {"mTheme2", "mmthemeS_3", "Elegant - Lilac"},
    {"mTheme2", "mmthemeS_4", "Elegant - Peach"},
    {"mTheme2", "mmthemeS_5", "Paper"},
    {"mTheme2", "mmthemeS_6", "Pink Pinstripe"},
    {"", "mQuikTip", "&Quick Tips"},
    {"mQuikTip", "mQuik_0", "What can I do with Pageloft Studio?"},
    {"mQuikTip", "mQuik_1", "What can I do with webpages?"},
    {"mQuikTip", "mQuik_2", "How do I start?"},
    {"mQuikTip", "mQuik_3", "What is the Work Window?"},
    {"mQuikTip", "mQuik_4", "What are Themes?"},
    {"mQuikTip", "mQuik_5", "How do I change the background?"},
    {"mQuikTip", "mQuik_6", "How do I change text?"},
    {"mQuikTip", "mQuik_7", "How do I add or remove pictures?"},
    {"mQuikTip", "mQuik_8", "What is a table?"},
    {"mQuikTip", "mQuik_9", "How do I control the page layout?"},
    {"mQuikTip", "mQuik_10", "How do I email a page?"},
    {"mQuikTip", "mQuik_11", "How do I make a package?"},
    {"", "mHelpGen", "&Help"},
    {"mHelpGen", "mPLSHelp", "&Pageloft Studio Help"},
    {"mHelpGen", "mhline1", "-"},
    {"mHelpGen", "mAboutPLS", "&About Pageloft Studio"},
};

// The right-click menus, never on the menu bar.
constexpr Row kPopups[] = {
    {"mPop", "mUndoPop", "&Undo"},
    {"mPop", "mRedoPop", "&Redo"},
    {"mPop", "mline12p", "-"},
    {"mPop", "mCutPop", "Cu&t"},
    {"mPop", "mCopyPop", "&Copy"},
    {"mPop", "mPasteP_0", "&Paste Cut/Copied Text"},
    {"mPop", "mPasteP_1", "Paste Cut/Copied &Element"},
    {"mPop", "mPasteP_2", "Paste Text From Clip&Board"},
    {"mPop", "mLine10", "-"},
    {"mPop", "mSelTextP", "&With Selected Text..."},
    {"mSelTextP", "mMakeTBlockP", "Make &Text Block"},
    {"mSelTextP", "mApplyFontP", "Apply &Current Size, Face, Color"},
    {"mPop", "mline6p", "-"},
    {"mPop", "mAlignPic", "Align &Image"},
    {"mAlignPic", "mAlignP_0", "&Left"},
    {"mAlignPic", "mAlignP_1", "&Right"},
    {"mAlignPic", "mAlignP_2", "&Center"},
    {"mPop", "mPicSize", "Picture &Size..."},
    {"mPop", "mTableProps", "Ta&ble Properties"},
    {"mPop", "mlineTable", "-"},
    {"mPop", "mInsRowAbove", "Insert Row Abo&ve"},
    {"mPop", "mInsRowBelow", "I&nsert Row Below"},
    {"mPop", "mInsColLeft", "Insert Column &Left"},
    {"mPop", "mInsColRight", "Insert Column Ri&ght"},
    {"mPop", "mDelRow", "&Delete Row"},
    {"mPop", "mDelCol", "Delete Colu&mn"},
    {"mPop", "mDelTable", "Delete T&able"},
    {"mPop", "mCellColor", "Cell C&olour..."},
    {"mPop2", "mPasteP2_0", "&Paste Cut/Copied Text"},
    {"mPop2", "mPasteP2_1", "Paste Cut/Copied  &Element"},
    {"mPop2", "mPasteP2_2", "Paste Text From Clip&Board"},
};

// The keys of the menu bar's items, shown beside them. They work wherever the keyboard is in the window, the
// page included, and each has this one way in.
struct Keys {
    const char* name;
    // Given to QAction::setShortcuts, where the first key is the primary one shown beside the
    // item; for mExit Ctrl+Q is shown and Ctrl+W works as well.
    std::initializer_list<QKeyCombination> keys;
};

// Each name must be one that became an action, since the keys are looked up in items_ only, never
// among the menus.
const Keys kKeys[] = {
    {"mSavePage", {Qt::CTRL | Qt::Key_S}},
    {"mSaveProject", {Qt::CTRL | Qt::SHIFT | Qt::Key_S}},
    {"mOpenProject", {Qt::CTRL | Qt::Key_O}},
    {"mNewPage", {Qt::CTRL | Qt::Key_N}},
    {"mExit", {Qt::CTRL | Qt::Key_Q, Qt::CTRL | Qt::Key_W}},
    {"mUndo", {Qt::CTRL | Qt::Key_Z}},
    {"mRedo", {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}},
    {"mCut", {Qt::CTRL | Qt::Key_X}},
    {"mCopy", {Qt::CTRL | Qt::Key_C}},
    {"mPasteNewest", {Qt::CTRL | Qt::Key_V}},
    {"mBold", {Qt::CTRL | Qt::Key_B}},
    {"mItalic", {Qt::CTRL | Qt::Key_I}},
    {"mUnderline", {Qt::CTRL | Qt::Key_U}},
    {"mMakeLink", {Qt::CTRL | Qt::Key_K}},
    {"mPLSHelp", {QKeyCombination(Qt::Key_F1)}},
    {"mPrint", {Qt::CTRL | Qt::Key_P}},
};

// Compares text, not pointers, and scans only the table given, so a submenu's entries must be in
// the same table as the submenu's own row.
bool IsMenu(const Row* begin, const Row* end, const char* name) {
    return std::any_of(begin, end, [name](const Row& row) { return QString(row.menu) == name; });
}

} // namespace

MainMenus::MainMenus(QMenuBar* bar, QWidget* owner) {
    // Made before the tables are read, with the owner as parent, so the popup rows naming "mPop"
    // or "mPop2" find a parent although no row creates these two.
    for (const char* popup : {"mPop", "mPop2"}) {
        auto* menu = new QMenu(popup, owner);
        menu->setObjectName(popup);
        menus_.insert(popup, menu);
    }
    // Takes the table's range so that IsMenu looks for submenus within that table alone.
    auto add = [this, bar](const Row* begin, const Row* end) {
        for (const Row* row = begin; row != end; ++row) {
            // Gives null for a name not yet stored, which is how the "" rows of the bar reach the
            // menu bar.
            QMenu* parent = menus_.value(row->menu);
            if (IsMenu(begin, end, row->name)) {
                // "mFile" goes onto the bar, "mTheme2" into "mThemesMain", and "mSelTextP" into
                // the popup "mPop".
                QMenu* menu = parent ? parent->addMenu(row->caption) : bar->addMenu(row->caption);
                menu->setObjectName(row->name);
                menus_.insert(row->name, menu);
                // A submenu is kept in menus_ only, not in items_; its own entry in the parent is
                // reached through its menu action.
                continue;
            }
            QAction* action =
                QString(row->caption) == "-" ? parent->addSeparator() : parent->addAction(row->caption);
            action->setObjectName(row->name);
            items_.insert(row->name, action);
        }
    };
    // Both tables fill the same maps, so their names stay apart: the bar has "mAlignPic1" and
    // "mSelText" where the popup has "mAlignPic" and "mSelTextP".
    add(std::begin(kBar), std::end(kBar));
    add(std::begin(kPopups), std::end(kPopups));
    // Runs after both tables, when every action the keys name is in items_.
    for (const Keys& keys : kKeys)
        items_.value(keys.name)->setShortcuts(QList<QKeySequence>(keys.keys.begin(), keys.keys.end()));
}

void MainMenus::Enable(const QString& name, bool on) const {
    QAction* item = Item(name);
    (item ? item : Menu(name)->menuAction())->setEnabled(on);
}
