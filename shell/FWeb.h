#pragma once

#include "AppState.h"
#include "CommandHost.h"
#include "MainMenus.h"
#include "ProjectWorkspace.h"
#include "SavedProjects.h"

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class FOps;
class FPic;
class FSets;
class FSplash;
class FTip;
class FTools;
class HelpWindow;
class EditingCommands;
class FontControls;
class PageList;
class StarterGallery;
struct StarterCard;
class PrintPreview;
class ModPics;
class fBitmap;
class fIconMaker;
class WBUC;
class SettingsStore;
class Themes;
class ToolStrip;
class WorkWindow;

// The main window: the page, the toolbar, the font controls at the top right and the floating Work Window.
// Making it prepares the working folder and loads page 1 of the unsaved project.
class FWeb : public QMainWindow, public CommandHost {
    Q_OBJECT

public:
    FWeb(AppState& state, Dialogs& dialogs, SettingsStore& store);
    ~FWeb() override;

    // Takes over the settings and shows the window: normal with their size, otherwise maximized.
    void ShowAtStart(const MainWindowSettings& settings);
    // "Pageloft Studio - " and the project's name, marked with "*" while it holds unsaved work.
    void UpdateCaption();
    // The start-up window, over the middle of the main window.
    void ShowSplash();
    // Shows the starter card gallery; a card chosen there becomes the new unsaved project.
    void ShowStarterGallery();
    void NewFromStarterCard(const StarterCard& card);
    // The start steps after the settings: the last card opened when the user wants it and nothing was
    // recovered, and the start-up window at the first start or when the user asked for it.
    void OpenAtStart();
    // Takes back the newest step of the page on show, or brings back the page deleted last when that came
    // after every step of this page.
    void Undo() override;
    // Shows the current page in the page box, the caption and what can be undone.
    void ShowCurrentPage();

    // Asks whether to save, cleans up and writes the settings; false when the user cancelled.
    bool QuitProgram();
    void RaiseWorkWindow();
    void LowerWorkWindow();

    bool CommandBusy() const { return commandBusy_; }
    // Runs a command unless another guarded command is running.
    void Guarded(const std::function<void()>& command) override;
    QWidget* Owner() override { return this; }
    ProjectWorkspace& Workspace() override { return *workspace_; }
    const MainMenus& Menus() const override { return *menus_; }
    FontControls& Fonts() const override { return *frFont_; }
    ToolStrip& Tools() const { return *frTool_; }
    WorkWindow& Work() const override { return *frWork_; }
    WBUC& jWB() const { return *jWB_; }
    FOps& Ops() const { return *fOps_; }
    FTools& ToolWindow() const override { return *fTools_; }
    fBitmap& BitmapWindow() const { return *fBitmap_; }
    FPic& PictureEditor() const { return *fPic_; }
    fIconMaker& IconEditor() const { return *fIconMaker_; }
    Themes& ThemeMenu() const { return *themes_; }
    FTip& TipWindow() const { return *fTip_; }
    FSplash& Splash() const { return *fSplash_; }
    FSets& SettingsWindow() const { return *fSets_; }
    HelpWindow& Help() const { return *helpWindow_; }
    StarterGallery& StarterCards() const { return *starterGallery_; }
    PrintPreview& Preview() const { return *printPreview_; }
    // Writes the recovery copy of the page being edited, every PageRecovery::kInterval.
    QTimer& RecoveryTimer() { return recoveryTimer_; }

signals:
    // The user has quit; the program ends.
    void quitConfirmed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildClientArea();
    void ConnectCommands();
    void LayOut();
    // The blue caret mark, at a caret position in the page; none hides it.
    void ShowCaretMark(std::optional<QPoint> caret);
    void SaveProject(SaveProjectResult (SavedProjects::*save)());
    void FillRecentMenu();
    void ConnectProjectCommands();
    bool WorkKeptForQuit();
    void ToolPicture(int index);
    int WorkWindowLeft() const;
    void OpenHelp();

    AppState& state_;
    Dialogs& dialogs_;
    SettingsStore& store_;
    bool commandBusy_ = false;
    bool quitting_ = false;

    QWidget* client_ = nullptr;
    QWidget* frTool2_ = nullptr;
    ToolStrip* frTool_ = nullptr;
    FontControls* frFont_ = nullptr;
    WorkWindow* frWork_ = nullptr;
    QWidget* frCaret_ = nullptr;
    WBUC* jWB_ = nullptr;
    std::unique_ptr<MainMenus> menus_;
    std::unique_ptr<ProjectWorkspace> workspace_;
    std::unique_ptr<RecentCards> recent_;
    std::unique_ptr<SavedProjects> projects_;
    std::unique_ptr<FOps> fOps_;
    fBitmap* fBitmap_ = nullptr;
    std::unique_ptr<ModPics> pics_;
    FPic* fPic_ = nullptr;
    FTools* fTools_ = nullptr;
    std::unique_ptr<Themes> themes_;
    FTip* fTip_ = nullptr;
    FSplash* fSplash_ = nullptr;
    fIconMaker* fIconMaker_ = nullptr;
    FSets* fSets_ = nullptr;
    HelpWindow* helpWindow_ = nullptr;
    EditingCommands* editing_ = nullptr;
    PageList* pageList_ = nullptr;
    StarterGallery* starterGallery_ = nullptr;
    PrintPreview* printPreview_ = nullptr;
    QTimer recoveryTimer_;
};
