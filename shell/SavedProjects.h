#pragma once

#include "AppState.h"
#include "Dialogs.h"
#include "ProjectWorkspace.h"
#include "RecentCards.h"

#include <QString>
#include <QStringList>
#include <optional>

enum class SaveProjectResult { Saved, PageUpdated, Cancelled, CopyFailed, PageWriteFailed };
enum class OpenProjectResult { Opened, NotOpened };
enum class DeleteProjectResult { Deleted, NotDeleted };

// Projects saved under a name, each in its own folder below the program folder's "saved", edited there in
// place. The main window calls SaveProject and sets its caption from `ProjectName` afterwards; the Open Saved
// Project window lists the names, passes the selected one (empty when nothing is selected) and closes itself
// when a project was opened.
class SavedProjects {
public:
    SavedProjects(AppState& state, ProjectWorkspace& workspace, Dialogs& dialogs, RecentCards& recent);

    // Asks for a name, copies the project there and goes on editing it there. A project that is already saved
    // gets only its current page written. Only Saved and PageUpdated mean that all the work is on disk.
    SaveProjectResult SaveProject();
    // Asks for a name and copies the project there, the current page as it stands in the editor, and goes on
    // editing the copy: the project it came from stays as it was last saved. The project's own name saves it.
    SaveProjectResult SaveProjectAs();

    // The names to offer for opening, the newest saved first. When there are none the user is told so, and
    // the list is empty.
    QStringList ProjectsToOpen();
    // The unsaved project is dropped only after the user agreed; a saved one gets its current page written
    // first.
    OpenProjectResult OpenProject(const QString& selected);
    // Asks first. The project being edited is not deleted; a name without a folder is ignored.
    DeleteProjectResult DeleteProject(const QString& selected);

    // A name is a folder below "saved": no path separators, no "." at the start (such folders are not
    // listed).
    static bool IsUsableName(const QString& name);
    QString FolderOf(const QString& name) const;

private:
    QString SavedFolder() const;
    std::optional<QString> AskName();
    bool MakeRoomFor(const QString& target);
    bool CopyProjectTo(const QString& target);
    bool SwitchTo(const QString& name, const QString& target);
    SaveProjectResult SaveCopyAs(const QString& name);
    SaveProjectResult PageSavedInPlace();
    bool MayLeaveCurrentProject();
    std::optional<QString> SelectedName(const QString& selected);
    bool IsSavedProject(const QString& name) const;

    AppState& state_;
    ProjectWorkspace& workspace_;
    Dialogs& dialogs_;
    RecentCards& recent_;
};
