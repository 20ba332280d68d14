#pragma once

#include "AppState.h"
#include "Dialogs.h"
#include "PageFileOutput.h"
#include "PageRecovery.h"
#include "PageSurface.h"
#include "ProjectStart.h"
#include "UnsavedWork.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

// The current project's folder and its pages: page 1 in "wgcard.html", page n in "Page<n>.html", numbered
// without gaps, at most kMaxPages. The page commands of the main window work here; the window shows
// `CurrentPageNumber` in its page box after each of them. A new page takes the look of the card (the BODY
// of the page it follows); a deleted page is kept aside, history and all, until the project is closed, so
// that Undo can bring it back.
class ProjectWorkspace {
    Q_DECLARE_TR_FUNCTIONS(ProjectWorkspace)

public:
    static constexpr int kMaxPages = 30;

    ProjectWorkspace(AppState& state, PageSurface& surface, Dialogs& dialogs);

    // The start-up steps for the working folder. Work left by a run that did not end cleanly (pages with
    // content in the working folder, the copy of the page being edited) is offered for recovery; what the
    // user declines goes completely. Page 1 of the recovered or of a fresh unsaved project is loaded.
    void PrepareWorkFolder();

    // Shows the page file `path`, made from the template when it does not exist.
    void LoadPage(const QString& path);

    struct PageCount {
        qint16 count = 0;
        QString nextName; // file name of the page after the last
    };
    // Counts the pages, closing a one-page gap in the numbering.
    PageCount CountPages();

    QString PageFile(int pageNumber) const;
    int CurrentPageNumber() const { return state_.CurrentPageNumber; }

    // Exports the surface's page.
    PageFileOutput& Output() { return output_; }
    PageRecovery& Recovery() { return recovery_; }

    // Writes the current page into its file. False when the write failed: the user has been told, the page
    // stays in the editor, and the command that needed the page stops.
    bool SaveCurrentPage(FixReferences fix = FixReferences::No);

    void SwitchPage(int pageNumber);
    void NewPage();
    // The current page is written first and kept aside for BringBackPage.
    void DeleteCurrentPage();
    bool CanBringBackPage() const { return !deleted_.empty(); }
    // True when the newest deletion is newer than every change of the page on show, so that Undo brings the
    // page back before it undoes anything of the page.
    bool DeletionIsNewest() const;
    // Puts the newest deleted page back in its place and shows it, its undo history with it.
    void BringBackPage();
    enum class Direction { Up, Down };
    // The current page changes places with the page before or after it, and stays current.
    void MoveCurrentPage(Direction direction);
    void Refresh();
    // A copy of the HTML file as a new page, its local pictures brought into the project (the user is told
    // of those not found).
    void OpenHtmlFile(QWidget* owner);
    // Asks whether the current work may be discarded; nothing is asked when there is no unsaved work.
    bool ConfirmDiscard();
    // In a saved project the current page is written into it first; the unsaved project is dropped only
    // after the user agreed. The new unsaved project holds the files of `start`, else a blank page.
    void NewProject(const ProjectStart& start = {});
    // The project now lives in `state.ProjectFolder`: the page on show is shown from there.
    void ShowPageFromProjectFolder() { surface_.ShowFrom(PageFile(state_.CurrentPageNumber)); }
    // Another project takes the place of the current one: the pages' histories and the deleted pages go.
    void ForgetPages();
    // A step of the page's history ended (the surface tells).
    void PageStepped();
    UnsavedWork& Unsaved() { return unsaved_; }

private:
    QString BlankPagePath() const;
    // The template of new pages, written first when it is missing.
    QByteArray BlankPage();
    QString ProjectFolderOf(const QString& projectName) const;
    void ShowPage(int pageNumber);
    void WriteProjectStart(const ProjectStart& start);
    bool RefuseAtPageLimit(int newPageNumber);
    bool WorkFolderHasContent() const;
    std::optional<QString> RecoverLeftovers();
    QString AsideFolder() const { return state_.WorkFolder + "/.deleted"; }
    // The page files from `first` to `last` move one place towards `by` (-1 or +1), their kept pages too;
    // `extra` renames go with them in the same step.
    void ShiftPages(int first, int last, int by, QList<QPair<QString, QString>> extra);

    struct DeletedPage {
        int position;
        QString asideFile; // the page's file, moved out of the project
        QString shownFile; // the page shown after the deletion, as it was then
        QByteArray shownPage;
        bool wasOnlyPage; // a fresh page 1 took its place
    };

    AppState& state_;
    PageSurface& surface_;
    Dialogs& dialogs_;
    PageFileOutput output_;
    PageRecovery recovery_;
    UnsavedWork unsaved_;
    std::vector<DeletedPage> deleted_;
    int asideSerial_ = 0;
    bool loading_ = false;
};
