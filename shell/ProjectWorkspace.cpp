/*
 * Keeps the current project's page files on disk and drives the page surface through every page
 * command. A command that changes pages first writes the page on show with `SaveCurrentPage` and
 * stops when that fails. Page files are renumbered by `CountPages` and `ShiftPages`, and each
 * rename is passed to the surface so page histories follow their files. After each load or write,
 * the recovery copy and the unsaved-work tracker are told. Deleted pages are moved into a folder
 * aside and stacked in `deleted_` for `BringBackPage`.
 */
#include "ProjectWorkspace.h"

#include "CardFile.h"
#include "CardLook.h"
#include "HtmlFileImport.h"
#include "ModFileOps.h"
#include "NumberedTexts.h"

#include <QFileInfo>
#include <algorithm>

namespace {

// Reads a numbered text as UTF-8.
QString Text(int id) {
    return QString::fromUtf8(NumberedText(id));
}

// The limit in this text is written out, so it has to follow `kMaxPages` by hand.
const QString kPageLimitText =
    QStringLiteral("A project can have at most 30 pages. Delete a page before adding another one.");
const QString kUnreadableFileText = QStringLiteral("The file could not be read. Nothing was added.");
const QString kMissingPicturesText =
    QStringLiteral("These pictures of the page were not found, so the card does not have them:\n");
const QString kRecoverText =
    QStringLiteral("Pageloft Studio was not closed properly. Recover the unsaved project?");

} // namespace

ProjectWorkspace::ProjectWorkspace(AppState& state, PageSurface& surface, Dialogs& dialogs)
    : state_(state), surface_(surface), dialogs_(dialogs), output_(state, surface, dialogs),
      recovery_(state, surface), unsaved_(state, surface) {}

// Recovery runs before the work folder is deleted, because the leftover work lives there. The
// folder is deleted only when nothing was recovered.
void ProjectWorkspace::PrepareWorkFolder() {
    const QString desktop = SpecialFolderPath(0);
    state_.DesktopPath = FolderExists(desktop) ? desktop : QString();
    const std::optional<QString> recovered = RecoverLeftovers();
    if (!recovered)
        DeleteTree(state_.WorkFolder);
    EnsureFolder(state_.WorkFolder);
    state_.ProjectName = recovered.value_or("Project1");
    state_.ProjectFolder = ProjectFolderOf(state_.ProjectName);
    // The aside folder is cleared even after a recovery, since `deleted_` starts empty and earlier
    // deleted pages could not be reached.
    DeleteTree(AsideFolder());
    state_.CardLinkText = ReadCardLinkText(state_.ProjectFolder);
    ShowPage(1);
    // This comes after `ShowPage`, whose load marks the page as matching its file, so the
    // recovered project still counts as unsaved.
    if (recovered)
        unsaved_.ProjectChanged();
}

QString ProjectWorkspace::ProjectFolderOf(const QString& projectName) const {
    // "Project1" is the unsaved project, which lives in the work folder; a saved project lives
    // under `SavedFolder` in a folder named after it.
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
    // When there is no copy and no page with content, nothing is asked.
    if (copies.empty() && !workLeft)
        return std::nullopt;
    if (dialogs_.MessageBox(kRecoverText, MessageButtons::YesNo, MessageIcon::Question) !=
        MessageAnswer::Yes) {
        // Declined copies go here; the caller then deletes the work folder because nothing was
        // recovered.
        recovery_.RemoveAll();
        return std::nullopt;
    }
    QString project = "Project1";
    for (const PageRecovery::Copy& copy : copies) {
        const QString folder = ProjectFolderOf(copy.projectName);
        // Only the unsaved project's folder is made. A copy whose saved project folder is gone is
        // skipped.
        if (copy.projectName == "Project1")
            EnsureFolder(folder);
        if (!FolderExists(folder) || !WritePageFile(folder + '/' + copy.pageFileName, copy.html))
            continue;
        // Work left in the work folder keeps "Project1". Otherwise the last copy written chooses
        // the project: a single copy from "Trip" with an empty work folder gives "Trip".
        if (!workLeft)
            project = copy.projectName;
    }
    return project;
}

QString ProjectWorkspace::BlankPagePath() const {
    return state_.BlankPageFile;
}

QByteArray ProjectWorkspace::BlankPage() {
    if (!FileExists(BlankPagePath()))
        WriteTextFile(BlankPagePath(), QByteArray(NumberedText(107).data(), NumberedText(107).size()));
    return ReadWholeFile(BlankPagePath()).text;
}

void ProjectWorkspace::LoadPage(const QString& path) {
    // This makes sure the template exists before it is copied for a missing page.
    BlankPage();
    EnsureFolder(QFileInfo(path).path());
    // Defaults are applied to a page just made from the template, and to every load before
    // start-up is done.
    ApplyDefaults applyDefaults = ApplyDefaults::No;
    if (!FileExists(path)) {
        applyDefaults = ApplyDefaults::Yes;
        CopyFileOver(BlankPagePath(), path);
    }
    if (!state_.StartupDone)
        applyDefaults = ApplyDefaults::Yes;
    // `loading_` makes `PageStepped` ignore the history steps the load itself causes.
    loading_ = true;
    surface_.Navo(path, applyDefaults);
    loading_ = false;
    recovery_.PageMatchesFile();
    unsaved_.PageMatchesFile();
}

void ProjectWorkspace::PageStepped() {
    if (!loading_)
        unsaved_.PageMayHaveChanged();
}

void ProjectWorkspace::ForgetPages() {
    loading_ = true;
    surface_.ForgetPages();
    loading_ = false;
    // Deleted pages do not carry over to another project: the stack and the aside folder both go.
    deleted_.clear();
    DeleteTree(AsideFolder());
    state_.CardLinkText = ReadCardLinkText(state_.ProjectFolder);
}

ProjectWorkspace::PageCount ProjectWorkspace::CountPages() {
    // The count is the number of html files in the folder. From page 2 on, a missing page whose
    // next page exists gets that next page moved in. For example, wgcard, Page2 and Page4 give a
    // count of 3: Page4 moves to Page3, so `last` is 3. Two missing pages in a row end the walk.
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
    // With no pages, the next name is page 1's; a count of 1 gives the name of page 2.
    return {last, last == 0 ? PageFileName(1) : PageFileName(last + 1)};
}

QString ProjectWorkspace::PageFile(int pageNumber) const {
    return state_.ProjectFolder + '/' + PageFileName(pageNumber);
}

void ProjectWorkspace::ShowPage(int pageNumber) {
    state_.CurrentPageFile = PageFile(pageNumber);
    LoadPage(state_.CurrentPageFile);
    // The number changes only after the load, so during `LoadPage` the state still holds the old
    // page number.
    state_.CurrentPageNumber = static_cast<qint16>(pageNumber);
}

bool ProjectWorkspace::RefuseAtPageLimit(int newPageNumber) {
    // Page 30 is still allowed; 31 is refused with a message.
    if (newPageNumber <= kMaxPages)
        return false;
    dialogs_.MessageBox(kPageLimitText, MessageButtons::Ok, MessageIcon::Information);
    return true;
}

bool ProjectWorkspace::SaveCurrentPage(FixReferences fix) {
    switch (output_.SavePage(state_.CurrentPageNumber, fix)) {
    case SavePageResult::Written:
        // Only an actual write makes the recovery copy out of date. With `NothingToWrite` the copy
        // is left as it is.
        recovery_.PageMatchesFile();
        unsaved_.PageMatchesFile();
        return true;
    case SavePageResult::NothingToWrite:
        unsaved_.PageMatchesFile();
        return true;
    case SavePageResult::WriteFailed:
        break;
    }
    return false;
}

void ProjectWorkspace::SwitchPage(int pageNumber) {
    // Before start-up is done this does nothing.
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
    // The new page is the template given the look of the page just saved. When that comes out
    // empty, no file is written, and `LoadPage` copies the plain template instead.
    const QByteArray look = PageInTheCardsLook(BlankPage(), ReadWholeFile(state_.CurrentPageFile).text);
    if (!look.isEmpty())
        WritePageFile(PageFile(pages.count + 1), look);
    ShowPage(pages.count + 1);
    unsaved_.ProjectChanged();
}

// With first 3, last 5 and by +1, the files move 5→6, 4→5, then 3→4. The surface gets all the
// renames, plus `extra`, in one call.
void ProjectWorkspace::ShiftPages(int first, int last, int by, QList<QPair<QString, QString>> extra) {
    QList<QPair<QString, QString>> renames;
    for (int step = 0; step <= last - first; ++step) {
        // Moving up the last page goes first, moving down the first, so that no page is overwritten.
        const int page = by > 0 ? last - step : first + step;
        MoveFileOver(PageFile(page), PageFile(page + by));
        renames.append({PageFile(page), PageFile(page + by)});
    }
    surface_.RenamePages(renames + extra);
}

void ProjectWorkspace::DeleteCurrentPage() {
    const int deleted = state_.CurrentPageNumber;
    const int pages = CountPages().count;
    // A current page past the count has no file to delete.
    if (deleted > pages || !SaveCurrentPage())
        return;
    EnsureFolder(AsideFolder());
    // `asideSerial_` only grows, so aside names are not reused while this object lives.
    const QString aside = AsideFolder() + QString("/deleted-%1.html").arg(++asideSerial_);
    MoveFileOver(PageFile(deleted), aside);
    // The file is still there, so the move failed and nothing else is changed.
    if (FileExists(PageFile(deleted)))
        return;
    // The extra rename tells the surface the deleted page now lives aside, so its history goes
    // with it.
    ShiftPages(deleted + 1, pages, -1, {{PageFile(deleted), aside}});
    // Deleting the last page of more than two shows the page before it; every other case shows
    // page 1. Deleting the only page therefore makes a fresh page 1 from the template.
    ShowPage(deleted == pages && deleted > 2 ? deleted - 1 : 1);
    unsaved_.ProjectChanged();
    // This is recorded after `ShowPage`, so it holds the page now shown and its source, which
    // `DeletionIsNewest` compares against.
    deleted_.push_back({deleted, aside, state_.CurrentPageFile, surface_.Source(), pages == 1});
}

bool ProjectWorkspace::DeletionIsNewest() const {
    // Any edit since the deletion changes `Source`, which makes this false.
    return !deleted_.empty() && deleted_.back().shownFile == state_.CurrentPageFile &&
           deleted_.back().shownPage == surface_.Source();
}

void ProjectWorkspace::BringBackPage() {
    if (deleted_.empty() || !SaveCurrentPage())
        return;
    const int pages = CountPages().count;
    if (RefuseAtPageLimit(pages + 1))
        return;
    const DeletedPage page = deleted_.back();
    // The fresh page that stood in for the only page goes again while nothing was made on it.
    const bool dropFresh = page.wasOnlyPage && pages == 1 && DeletionIsNewest();
    // A position past the end becomes one past the last page. Page 5 of 5, brought back when 3
    // pages remain, goes to position 4 and nothing is shifted.
    const int position = std::min(page.position, pages + 1);
    ShiftPages(position, pages, +1, {{page.asideFile, PageFile(position)}});
    // The file moves only after the shift has freed its slot.
    MoveFileOver(page.asideFile, PageFile(position));
    deleted_.pop_back();
    if (deleted_.empty())
        DeleteTree(AsideFolder());
    ShowPage(position);
    // After deleting the only page and bringing it back, the fresh page 1 has been shifted to page
    // 2, and it is removed here.
    if (dropFresh)
        KillFile(PageFile(2));
    unsaved_.ProjectChanged();
}

void ProjectWorkspace::MoveCurrentPage(Direction direction) {
    const int from = state_.CurrentPageNumber;
    const int to = direction == Direction::Up ? from - 1 : from + 1;
    // Moving page 1 up, moving past the last page, or moving a current page that has no file does
    // nothing.
    if (to < 1 || std::max(from, to) > CountPages().count || !SaveCurrentPage())
        return;
    // The swap goes through a parked file, since each move overwrites its target.
    const QString parked = state_.ProjectFolder + "/page-moving.tmp";
    MoveFileOver(PageFile(from), parked);
    MoveFileOver(PageFile(to), PageFile(from));
    MoveFileOver(parked, PageFile(to));
    // Both renames go in one call, so each page's history follows its file.
    surface_.RenamePages({{PageFile(from), PageFile(to)}, {PageFile(to), PageFile(from)}});
    ShowPage(to);
    unsaved_.ProjectChanged();
}

void ProjectWorkspace::Refresh() {
    // Showing the file again after a failed write would drop the edits it failed to keep.
    if (SaveCurrentPage(FixReferences::Yes))
        LoadPage(state_.CurrentPageFile);
}

void ProjectWorkspace::OpenHtmlFile(QWidget* owner) {
    // A cancelled dialog gives an empty name and nothing happens.
    const QString chosen = dialogs_.OpenFileDialog(owner, "Select HTML file", "HTML Files(*.html)", "*.html");
    if (chosen.isEmpty() || !SaveCurrentPage())
        return;
    const PageCount pages = CountPages();
    if (RefuseAtPageLimit(pages.count + 1))
        return;
    const ImportedPage page = ImportHtmlFile(chosen, state_.ProjectFolder);
    // The import is written as the next page file. If it came out empty or the write failed, only
    // the warning is shown.
    if (page.html.isEmpty() || !WritePageFile(state_.ProjectFolder + '/' + pages.nextName, page.html)) {
        dialogs_.MessageBox(kUnreadableFileText, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    ShowPage(pages.count + 1);
    unsaved_.ProjectChanged();
    QStringList notices;
    if (!page.missing.isEmpty())
        notices << kMissingPicturesText + page.missing.join('\n');
    if (!page.leftOut.isEmpty())
        notices << tr("These references of the page lead outside its folder or to files that are not "
                      "pictures, so they were left out:\n") +
                       page.leftOut.join('\n');
    if (!notices.isEmpty())
        dialogs_.MessageBox(notices.join("\n\n"), MessageButtons::Ok, MessageIcon::Information);
}

// Pages are written as the program writes every page, so a starter card is the same page once saved again.
void ProjectWorkspace::WriteProjectStart(const ProjectStart& start) {
    for (const ProjectStart::File& file : start.files) {
        const QString path = state_.ProjectFolder + '/' + file.name;
        if (file.name.endsWith(".html"))
            WritePageFile(path, file.bytes);
        else
            WriteTextFile(path, file.bytes);
    }
    // The link text is written even for an empty start.
    WriteCardLinkText(state_.ProjectFolder, start.linkText);
}

bool ProjectWorkspace::ConfirmDiscard() {
    if (!unsaved_.Any())
        return true;
    return dialogs_.MessageBox(Text(125), MessageButtons::OkCancel, MessageIcon::Question, "Discard?") ==
           MessageAnswer::Ok;
}

void ProjectWorkspace::NewProject(const ProjectStart& start) {
    // An unsaved project is not written first, because its folder is deleted below anyway.
    if (state_.ProjectName != "Project1" && !SaveCurrentPage())
        return;
    if (!ConfirmDiscard())
        return;
    DeleteTree(state_.WorkFolder);
    state_.ProjectFolder = state_.WorkFolder;
    EnsureFolder(state_.ProjectFolder);
    // The start files are written before `ForgetPages`, so it reads the start's link text.
    WriteProjectStart(start);
    ForgetPages();
    ShowPage(1);
    // The name is set after the page is shown, and the project is then marked as kept.
    state_.ProjectName = "Project1";
    unsaved_.ProjectKept();
}
