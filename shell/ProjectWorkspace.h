#pragma once

#include "AppState.h"
#include "Dialogs.h"
#include "PageFileOutput.h"
#include "PageRecovery.h"
#include "PageSurface.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The current project's folder and its pages: page 1 in "wgcard.html", page n in "Page<n>.html", numbered
// without gaps, at most kMaxPages. The page commands of the main window work here; the window shows
// `CurrentPageNumber` in its page box after each of them.
class ProjectWorkspace {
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

    // Exports the surface's page.
    PageFileOutput& Output() { return output_; }
    PageRecovery& Recovery() { return recovery_; }

    // Writes the current page into its file. False when the write failed: the user has been told, the page
    // stays in the editor, and the command that needed the page stops.
    bool SaveCurrentPage(FixReferences fix = FixReferences::No);

    void SwitchPage(int pageNumber);
    void NewPage();
    void DeleteCurrentPage();
    void Refresh();
    void OpenHtmlFile(QWidget* owner);
    // Asks whether the current work may be discarded.
    bool ConfirmDiscard();
    // In a saved project the current page is written into it first; the unsaved project is dropped only
    // after the user agreed.
    void NewProject();
    // The project now lives in `state.ProjectFolder`: the page on show is shown from there.
    void ShowPageFromProjectFolder() { surface_.ShowFrom(PageFile(state_.CurrentPageNumber)); }
    // Another project takes the place of the current one: the pages' histories go.
    void ForgetPages() { surface_.ForgetPages(); }

private:
    QString BlankPagePath() const;
    QString ProjectFolderOf(const QString& projectName) const;
    void ShowPage(int pageNumber);
    bool RefuseAtPageLimit(int newPageNumber);
    bool WorkFolderHasContent() const;
    std::optional<QString> RecoverLeftovers();

    AppState& state_;
    PageSurface& surface_;
    Dialogs& dialogs_;
    PageFileOutput output_;
    PageRecovery recovery_;
};
