/*
 * Saves, opens and deletes named projects as folders under the saved folder; AppState holds the
 * current name and folders, and ProjectWorkspace writes and loads pages. Saving under a new name
 * asks for a usable name, deletes an existing folder of that name after confirmation, copies the
 * project folder and checks that each file arrived at full size. It then points AppState at the
 * copy, repairs picture references in its pages and writes the current page there. A project that
 * is already saved only has its current page written. Opening empties the work folder and loads
 * page 1 of the chosen folder. Each successful save or open puts the name first in RecentCards.
 */
#include "SavedProjects.h"

#include "ModFileOps.h"
#include "NumberedTexts.h"

#include <QFileInfo>
#include <algorithm>

namespace {

QString Text(int id) {
    return QString::fromUtf8(NumberedText(id));
}

const QString kUnusableNameText = QStringLiteral(
    "A project name cannot contain \"/\" or \"\\\" and cannot start with a dot. Please choose another name.");

bool SameFolder(const QString& a, const QString& b) {
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

SavedProjects::SavedProjects(AppState& state, ProjectWorkspace& workspace, Dialogs& dialogs,
                             RecentCards& recent)
    : state_(state), workspace_(workspace), dialogs_(dialogs), recent_(recent) {}

QString SavedProjects::SavedFolder() const {
    return state_.SavedFolder;
}

QString SavedProjects::FolderOf(const QString& name) const {
    return SavedFolder() + '/' + name;
}

bool SavedProjects::IsUsableName(const QString& name) {
    return !name.isEmpty() && !name.startsWith('.') && !name.contains('/') && !name.contains('\\');
}

SaveProjectResult SavedProjects::SaveProject() {
    // "Project1" is treated as the unsaved project. Any other name whose folder still exists only
    // has its page written; if its folder is gone, a new name is asked for.
    if (state_.ProjectName != "Project1" && FolderExists(FolderOf(state_.ProjectName))) {
        const SaveProjectResult saved = PageSavedInPlace();
        if (saved == SaveProjectResult::PageUpdated)
            dialogs_.MessageBox(state_.ProjectName +
                                    " is already a saved project. The current page has been updated.",
                                MessageButtons::Ok, MessageIcon::None);
        return saved;
    }
    EnsureFolder(SavedFolder());
    const std::optional<QString> name = AskName();
    return name ? SaveCopyAs(*name) : SaveProjectResult::Cancelled;
}

SaveProjectResult SavedProjects::SaveProjectAs() {
    EnsureFolder(SavedFolder());
    const std::optional<QString> name = AskName();
    if (!name)
        return SaveProjectResult::Cancelled;
    // Replacing the project by a copy of itself would delete it first.
    if (SameFolder(FolderOf(*name), state_.ProjectFolder))
        return PageSavedInPlace();
    return SaveCopyAs(*name);
}

SaveProjectResult SavedProjects::PageSavedInPlace() {
    // A failed write leaves RecentCards untouched and is reported as PageWriteFailed.
    if (!workspace_.SaveCurrentPage(FixReferences::Yes))
        return SaveProjectResult::PageWriteFailed;
    recent_.Remember(state_.ProjectName);
    return SaveProjectResult::PageUpdated;
}

SaveProjectResult SavedProjects::SaveCopyAs(const QString& name) {
    const QString target = FolderOf(name);
    // A declined replacement is reported as Cancelled, like an unanswered name.
    if (!MakeRoomFor(target))
        return SaveProjectResult::Cancelled;
    if (!CopyProjectTo(target)) {
        dialogs_.MessageBox("The project could not be saved as " + name +
                                ". Your work stays in the current project.",
                            MessageButtons::Ok, MessageIcon::Warning);
        return SaveProjectResult::CopyFailed;
    }
    // By this point AppState already names the copy, but RecentCards and the unsaved-changes mark
    // are updated only when the page write succeeded.
    if (!SwitchTo(name, target))
        return SaveProjectResult::PageWriteFailed;
    recent_.Remember(name);
    workspace_.Unsaved().ProjectKept();
    return SaveProjectResult::Saved;
}

std::optional<QString> SavedProjects::AskName() {
    for (;;) {
        // Blanks around the name would make a folder that opening (which trims the name) cannot find.
        const QString name = dialogs_.InputBox(Text(186), "Save Project", {}).trimmed();
        if (name.isEmpty())
            return std::nullopt;
        // The name is compared upper-cased, so "project1" is refused too.
        if (name.toUpper() == "PROJECT1")
            dialogs_.MessageBox(Text(184), MessageButtons::Ok, MessageIcon::Information);
        else if (!IsUsableName(name))
            dialogs_.MessageBox(kUnusableNameText, MessageButtons::Ok, MessageIcon::Information);
        else
            return name;
    }
}

bool SavedProjects::MakeRoomFor(const QString& target) {
    if (!QFileInfo::exists(target))
        return true;
    // Any answer other than Ok keeps the existing folder and stops the save.
    if (dialogs_.MessageBox(Text(185), MessageButtons::OkCancel, MessageIcon::Question) != MessageAnswer::Ok)
        return false;
    // The old folder goes first, so the target holds only what is copied next.
    DeleteTree(target);
    return true;
}

// True only when every file of the project arrived whole; a partial copy is removed again.
bool SavedProjects::CopyProjectTo(const QString& target) {
    // After the copy's own result, each source file must exist in the target with the same size;
    // once one check fails, && skips the rest.
    bool complete = CopyFolderFiles(state_.ProjectFolder, target) == CopyFolderResult::Copied;
    for (const QString& name : ListFiles(state_.ProjectFolder, {}))
        complete = complete && FileExists(target + '/' + name) &&
                   FileSize(target + '/' + name) == FileSize(state_.ProjectFolder + '/' + name);
    if (!complete)
        DeleteTree(target);
    return complete;
}

// False when the current page could not be written into the new folder; its edits are then only in the
// editor.
bool SavedProjects::SwitchTo(const QString& name, const QString& target) {
    state_.ProjectFolder = target;
    state_.ProjectName = name;
    state_.CurrentPageFile = workspace_.PageFile(state_.CurrentPageNumber);
    // Every html page of the copy is run through FixPictureRefs; a page whose repaired html is
    // empty is left as it is.
    for (const QString& page : ListFiles(target, "html")) {
        const RepairedPage repaired = FixPictureRefs(target + '/' + page);
        if (!repaired.html.isEmpty())
            WritePageFile(target + '/' + page, repaired.html);
    }
    // The edits of the current page would otherwise wait for its next save, which quitting never makes.
    const bool saved = workspace_.SaveCurrentPage(FixReferences::Yes);
    // Pictures added from now on go to the new folder; the view must look for them there.
    workspace_.ShowPageFromProjectFolder();
    return saved;
}

QStringList SavedProjects::ProjectsToOpen() {
    QStringList names = ListSubfolders(SavedFolder());
    // Newer save times come first; stable_sort keeps the listing order for equal times. SavedAt
    // reads both folders again at each comparison.
    std::stable_sort(names.begin(), names.end(), [this](const QString& a, const QString& b) {
        return SavedAt(FolderOf(a)) > SavedAt(FolderOf(b));
    });
    if (names.isEmpty())
        dialogs_.MessageBox(Text(137), MessageButtons::Ok, MessageIcon::Information);
    return names;
}

std::optional<QString> SavedProjects::SelectedName(const QString& selected) {
    const QString name = selected.trimmed();
    // Only blanks around the selection are ignored; an empty selection shows a numbered text and
    // opens nothing.
    if (name.isEmpty()) {
        dialogs_.MessageBox(Text(138), MessageButtons::Ok, MessageIcon::Information);
        return std::nullopt;
    }
    return name;
}

// A name that is no folder of "saved" ("..", a path) names no saved project.
bool SavedProjects::IsSavedProject(const QString& name) const {
    return IsUsableName(name) && FolderExists(FolderOf(name));
}

OpenProjectResult SavedProjects::OpenProject(const QString& selected) {
    const std::optional<QString> name = SelectedName(selected);
    if (!name)
        return OpenProjectResult::NotOpened;
    // IsUsableName rejects ".." and names with separators before any folder test, so FolderOf
    // never leads outside the saved folder.
    if (!IsSavedProject(*name)) {
        dialogs_.MessageBox(Text(138), MessageButtons::Ok, MessageIcon::Information);
        return OpenProjectResult::NotOpened;
    }
    // Returns false when a saved project's page cannot be written or when the user does not agree
    // to drop the unsaved one; the current project then stays open.
    if (!MayLeaveCurrentProject())
        return OpenProjectResult::NotOpened;
    DeleteTree(state_.WorkFolder);
    EnsureFolder(state_.WorkFolder);
    state_.ProjectFolder = FolderOf(*name);
    state_.CurrentPageNumber = 1;
    state_.CurrentPageFile = workspace_.PageFile(1);
    workspace_.ForgetPages();
    workspace_.LoadPage(state_.CurrentPageFile);
    state_.ProjectName = *name;
    workspace_.Unsaved().ProjectKept();
    recent_.Remember(*name);
    return OpenProjectResult::Opened;
}

bool SavedProjects::MayLeaveCurrentProject() {
    if (state_.ProjectName != "Project1")
        return workspace_.SaveCurrentPage();
    return workspace_.ConfirmDiscard();
}

DeleteProjectResult SavedProjects::DeleteProject(const QString& selected) {
    const std::optional<QString> name = SelectedName(selected);
    if (!name || !IsSavedProject(*name))
        return DeleteProjectResult::NotDeleted;
    const QString folder = FolderOf(*name);
    // Absolute paths are compared, so different spellings of the same folder still count as the
    // project being edited.
    if (SameFolder(folder, state_.ProjectFolder)) {
        dialogs_.MessageBox(*name + " is the project being edited. Open another project or start a new one "
                                    "before deleting it.",
                            MessageButtons::Ok, MessageIcon::Information);
        return DeleteProjectResult::NotDeleted;
    }
    if (dialogs_.MessageBox("Delete " + *name + " project?", MessageButtons::OkCancel,
                            MessageIcon::Question) != MessageAnswer::Ok)
        return DeleteProjectResult::NotDeleted;
    DeleteTree(folder);
    // The folder's absence decides the result, so a partly deleted folder is reported as
    // NotDeleted.
    return FolderExists(folder) ? DeleteProjectResult::NotDeleted : DeleteProjectResult::Deleted;
}
