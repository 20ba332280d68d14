#include "ProjectWorkspace.h"

#include "ModFileOps.h"
#include "NumberedTexts.h"

#include <QFileInfo>
#include <algorithm>

namespace {

QString Text(int id) {
    return QString::fromUtf8(NumberedText(id));
}

const QString kPageLimitText =
    QStringLiteral("A project can have at most 30 pages. Delete a page before adding another one.");
const QString kRecoverText =
    QStringLiteral("Pageloft Studio was not closed properly. Recover the unsaved project?");

} // namespace

ProjectWorkspace::ProjectWorkspace(AppState& state, PageSurface& surface, Dialogs& dialogs)
    : state_(state), surface_(surface), dialogs_(dialogs), output_(state, surface, dialogs),
      recovery_(state, surface) {}

void ProjectWorkspace::PrepareWorkFolder() {
    const QString desktop = SpecialFolderPath(0);
    state_.DesktopPath = FolderExists(desktop) ? desktop : QString();
    const std::optional<QString> recovered = RecoverLeftovers();
    if (!recovered)
        DeleteTree(state_.WorkFolder);
    EnsureFolder(state_.WorkFolder);
    state_.ProjectName = recovered.value_or("Project1");
    state_.ProjectFolder = ProjectFolderOf(state_.ProjectName);
    ShowPage(1);
}

QString ProjectWorkspace::ProjectFolderOf(const QString& projectName) const {
    return projectName == "Project1" ? state_.WorkFolder : state_.SavedFolder + '/' + projectName;
}

bool ProjectWorkspace::WorkFolderHasContent() const {
    const QStringList pages = ListFiles(state_.WorkFolder, "html");
    return std::any_of(pages.begin(), pages.end(), [this](const QString& page) {
        return PageHasContent(ReadWholeFile(state_.WorkFolder + '/' + page).text);
    });
}

// Puts the copy of the page that was being edited back into its project and gives the project to go on with:
// the unsaved one when its pages hold content, else the saved project whose page was recovered. None when
// nothing is left or the user declines.
std::optional<QString> ProjectWorkspace::RecoverLeftovers() {
    const std::vector<PageRecovery::Copy> copies = recovery_.Leftovers();
    const bool workLeft = WorkFolderHasContent();
    if (copies.empty() && !workLeft)
        return std::nullopt;
    if (dialogs_.MessageBox(kRecoverText, MessageButtons::YesNo, MessageIcon::Question) !=
        MessageAnswer::Yes) {
        recovery_.RemoveAll();
        return std::nullopt;
    }
    QString project = "Project1";
    for (const PageRecovery::Copy& copy : copies) {
        const QString folder = ProjectFolderOf(copy.projectName);
        if (copy.projectName == "Project1")
            EnsureFolder(folder);
        if (!FolderExists(folder) || !WritePageFile(folder + '/' + copy.pageFileName, copy.html))
            continue;
        if (!workLeft)
            project = copy.projectName;
    }
    return project;
}

QString ProjectWorkspace::BlankPagePath() const {
    return state_.BlankPageFile;
}

void ProjectWorkspace::LoadPage(const QString& path) {
    if (!FileExists(BlankPagePath()))
        WriteTextFile(BlankPagePath(), QByteArray(NumberedText(107).data(), NumberedText(107).size()));
    EnsureFolder(QFileInfo(path).path());
    ApplyDefaults applyDefaults = ApplyDefaults::No;
    if (!FileExists(path)) {
        applyDefaults = ApplyDefaults::Yes;
        CopyFileOver(BlankPagePath(), path);
    }
    if (!state_.StartupDone)
        applyDefaults = ApplyDefaults::Yes;
    surface_.Navo(path, applyDefaults);
    recovery_.PageMatchesFile();
}

ProjectWorkspace::PageCount ProjectWorkspace::CountPages() {
    const auto count = static_cast<qint16>(ListFiles(state_.ProjectFolder, "html").size());
    qint16 last = count;
    if (count > 1) {
        last = 1;
        for (qint16 i = 2; i <= count; ++i) {
            if (!FileExists(PageFile(i))) {
                if (!FileExists(PageFile(i + 1)))
                    break;
                MoveFileOver(PageFile(i + 1), PageFile(i));
            }
            last = i;
        }
    }
    return {last, last == 0 ? PageFileName(1) : PageFileName(last + 1)};
}

QString ProjectWorkspace::PageFile(int pageNumber) const {
    return state_.ProjectFolder + '/' + PageFileName(pageNumber);
}

void ProjectWorkspace::ShowPage(int pageNumber) {
    state_.CurrentPageFile = PageFile(pageNumber);
    LoadPage(state_.CurrentPageFile);
    state_.CurrentPageNumber = static_cast<qint16>(pageNumber);
}

bool ProjectWorkspace::RefuseAtPageLimit(int newPageNumber) {
    if (newPageNumber <= kMaxPages)
        return false;
    dialogs_.MessageBox(kPageLimitText, MessageButtons::Ok, MessageIcon::Information);
    return true;
}

bool ProjectWorkspace::SaveCurrentPage(FixReferences fix) {
    switch (output_.SavePage(state_.CurrentPageNumber, fix)) {
    case SavePageResult::Written:
        recovery_.PageMatchesFile();
        return true;
    case SavePageResult::NothingToWrite:
        return true;
    case SavePageResult::WriteFailed:
        break;
    }
    return false;
}

void ProjectWorkspace::SwitchPage(int pageNumber) {
    if (!state_.StartupDone || !SaveCurrentPage())
        return;
    const PageCount pages = CountPages();
    // A number past the end makes the next new page.
    const int target = std::min(pageNumber, pages.count + 1);
    if (target > pages.count && RefuseAtPageLimit(target))
        return;
    ShowPage(target);
}

void ProjectWorkspace::NewPage() {
    if (!SaveCurrentPage())
        return;
    const PageCount pages = CountPages();
    if (RefuseAtPageLimit(pages.count + 1))
        return;
    ShowPage(pages.count + 1);
}

void ProjectWorkspace::DeleteCurrentPage() {
    const int deleted = state_.CurrentPageNumber;
    const int pages = CountPages().count;
    if (deleted > pages)
        return;
    KillFile(PageFile(deleted));
    if (deleted == pages) {
        ShowPage(deleted <= 2 ? 1 : deleted - 1);
        return;
    }
    if (!FileExists(PageFile(1)) && FileExists(PageFile(2)))
        MoveFileOver(PageFile(2), PageFile(1));
    for (int i = 3; i <= pages + 1; ++i)
        MoveFileOver(PageFile(i), PageFile(i - 1));
    ShowPage(1);
}

void ProjectWorkspace::Refresh() {
    // Showing the file again after a failed write would drop the edits it failed to keep.
    if (SaveCurrentPage(FixReferences::Yes))
        LoadPage(state_.CurrentPageFile);
}

void ProjectWorkspace::OpenHtmlFile(QWidget* owner) {
    const QString chosen = dialogs_.OpenFileDialog(owner, "Select HTML file", "HTML Files(*.html)", "*.html");
    if (chosen.isEmpty() || !SaveCurrentPage())
        return;
    const PageCount pages = CountPages();
    if (RefuseAtPageLimit(pages.count + 1))
        return;
    CopyFileOver(chosen, state_.ProjectFolder + '/' + pages.nextName);
    ShowPage(pages.count + 1);
}

bool ProjectWorkspace::ConfirmDiscard() {
    return dialogs_.MessageBox(Text(125), MessageButtons::OkCancel, MessageIcon::Question, "Discard?") ==
           MessageAnswer::Ok;
}

void ProjectWorkspace::NewProject() {
    if (state_.ProjectName != "Project1" && !SaveCurrentPage())
        return;
    if (!ConfirmDiscard())
        return;
    DeleteTree(state_.WorkFolder);
    state_.ProjectFolder = state_.WorkFolder;
    EnsureFolder(state_.ProjectFolder);
    ForgetPages();
    ShowPage(1);
    state_.ProjectName = "Project1";
}
