/*
 * Drives ProjectWorkspace through its page and project commands and checks the files they leave on
 * disk and the shared AppState. The AppState fields involved are CurrentPageNumber,
 * CurrentPageFile, ProjectFolder, ProjectName and StartupDone. The editor is a RecordingSurface:
 * the tests set its page text and read its page and location. Dialogs come from ScriptedDialogs,
 * which hands out the queued answers in turn and records every question. Page 1 is wgcard.html and
 * page n is Pagen.html. Commands that leave a page (switch, new page, open a file) save the
 * editor's text first, and deletion drops it. The tests cover startup cleanup and recovery,
 * renumbering, undo of a deletion, reordering, the page cap and failed writes.
 */
#include "ProjectWorkspace.h"

#include "CardFile.h"
#include "FileSizeLimit.h"
#include "FolderSnapshot.h"
#include "GiftletContents.h"
#include "ModFileOps.h"
#include "NumberedTexts.h"
#include "RecordingSurface.h"
#include "ScriptedDialogs.h"
#include "TestPictures.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

class ProjectWorkspaceTest : public testing::Test {
protected:
    // Members are built in the order they are declared, so state_, surface_ and dialogs_ already
    // exist when workspace_ is given references to them.
    ProjectWorkspaceTest() : state_(dir_.path()), workspace_(state_, surface_, dialogs_) {}

    // A started program with an unsaved project of `pages` pages, each holding "page <n>".
    void StartWithPages(int pages) {
        // PrepareWorkFolder empties the work folder and leaves a blank page 1. StartupDone must
        // then be set, or SwitchPage is ignored, as a test below shows. The pages are written over
        // the files before the current page is loaded, so the editor shows "page 1".
        workspace_.PrepareWorkFolder();
        state_.StartupDone = true;
        for (int n = 1; n <= pages; ++n)
            WriteTextFile(workspace_.PageFile(n), "page " + QByteArray::number(n));
        workspace_.LoadPage(state_.CurrentPageFile);
    }
    // Compares only the body text, so a page that the program writes back with its own head still
    // matches, for example "page 3".
    QByteArray PageText(int n) const { return BodyText(ReadWholeFile(workspace_.PageFile(n)).text); }
    QStringList PageFiles() const { return ListFiles(state_.ProjectFolder, "html"); }

    QTemporaryDir dir_;
    AppState state_;
    RecordingSurface surface_;
    ScriptedDialogs dialogs_;
    ProjectWorkspace workspace_;
};

TEST_F(ProjectWorkspaceTest, StartRemovesLeftoverWorkFolderWithoutContent) {
    const QByteArray blank(NumberedText(107).data(), NumberedText(107).size());
    WriteTextFile(state_.WorkFolder + "/wgcard.html", blank);
    WriteTextFile(state_.WorkFolder + "/Page2.html", "<HTML><BODY> \n </BODY></HTML>");
    EnsureFolder(state_.WorkFolder + "/pics/deep");
    WriteTextFile(state_.WorkFolder + "/pics/deep/old.gif", "gif");

    workspace_.PrepareWorkFolder();

    EXPECT_TRUE(dialogs_.asked().empty()) << "nothing made by the user is left, so nothing is asked";
    EXPECT_EQ(ListFiles(state_.WorkFolder, {}), QStringList{"wgcard.html"});
    EXPECT_TRUE(ListSubfolders(state_.WorkFolder).isEmpty());
    EXPECT_EQ(ReadWholeFile(dir_.filePath("blank.html")).text, blank);
    EXPECT_EQ(surface_.page, blank);
    EXPECT_TRUE(surface_.defaultsApplied);
    EXPECT_EQ(state_.CurrentPageNumber, 1);
    EXPECT_EQ(state_.ProjectName, "Project1");
}

// Only a page file that does not exist yet is made from the template, and only such a page has the
// defaults applied. Loading the existing page 2 leaves the surface's defaults untouched.
TEST_F(ProjectWorkspaceTest, LoadPageAppliesDefaultsOnlyToNewPagesOnceStarted) {
    StartWithPages(2);
    workspace_.LoadPage(workspace_.PageFile(2));
    EXPECT_FALSE(surface_.defaultsApplied) << "an existing page keeps its own defaults";
    workspace_.LoadPage(workspace_.PageFile(3));
    EXPECT_TRUE(surface_.defaultsApplied) << "a page made from the template gets the defaults";
    EXPECT_TRUE(FileExists(workspace_.PageFile(3)));
}

// With wgcard.html and Page3.html but no Page2.html, CountPages renames Page3.html to Page2.html.
// The count is then 2 and the next free name is Page3.html.
TEST_F(ProjectWorkspaceTest, CountPagesClosesOneGap) {
    workspace_.PrepareWorkFolder();
    WriteTextFile(workspace_.PageFile(3), "page 3");
    const ProjectWorkspace::PageCount pages = workspace_.CountPages();
    EXPECT_EQ(pages.count, 2);
    EXPECT_EQ(pages.nextName, "Page3.html");
    EXPECT_EQ(PageText(2), "page 3");
    EXPECT_EQ(PageFiles(), (QStringList{"Page2.html", "wgcard.html"}));
}

TEST_F(ProjectWorkspaceTest, CountPagesOfEmptyFolder) {
    EnsureFolder(state_.ProjectFolder);
    // With no pages at all, the next name is wgcard.html, so the first page always takes the
    // card's own file name.
    const ProjectWorkspace::PageCount pages = workspace_.CountPages();
    EXPECT_EQ(pages.count, 0);
    EXPECT_EQ(pages.nextName, "wgcard.html");
}

TEST_F(ProjectWorkspaceTest, DeleteCurrentPageRenumbers) {
    struct Case {
        const char* name;
        int pages;
        int deleted;
        int shownAfter;
        std::vector<QByteArray> remaining; // texts of pages 1, 2, ...
    };
    // The page shown afterwards is the one before when the last page was deleted, and page 1
    // otherwise. For example, with five pages and page 3 deleted, page 1 is shown and the texts of
    // pages 4 and 5 move down to files 3 and 4.
    for (const Case& c :
         {Case{"first of three", 3, 1, 1, {"page 2", "page 3"}},
          Case{"middle of three", 3, 2, 1, {"page 1", "page 3"}},
          Case{"last of three", 3, 3, 2, {"page 1", "page 2"}}, Case{"last of two", 2, 2, 1, {"page 1"}},
          Case{"middle of five", 5, 3, 1, {"page 1", "page 2", "page 4", "page 5"}}}) {
        SCOPED_TRACE(c.name);
        // Each case starts again on the same fixture, so whatever the previous case left in the
        // folder is prepared over.
        StartWithPages(c.pages);
        workspace_.SwitchPage(c.deleted);

        workspace_.DeleteCurrentPage();

        EXPECT_EQ(state_.CurrentPageNumber, c.shownAfter);
        EXPECT_EQ(state_.CurrentPageFile, workspace_.PageFile(c.shownAfter));
        EXPECT_EQ(surface_.location, state_.CurrentPageFile);
        EXPECT_EQ(PageFiles().size(), c.remaining.size());
        for (size_t i = 0; i < c.remaining.size(); ++i)
            EXPECT_EQ(PageText(int(i) + 1), c.remaining[i]) << "page " << i + 1;
    }
}

TEST_F(ProjectWorkspaceTest, DeletingOnlyPageGivesFreshPage) {
    StartWithPages(1);
    // Deleting the only page leaves a page 1 whose file holds the blank text, and the editor shows
    // it.
    workspace_.DeleteCurrentPage();
    EXPECT_EQ(state_.CurrentPageNumber, 1);
    EXPECT_EQ(PageText(1), QByteArray(NumberedText(107).data(), NumberedText(107).size()));
    EXPECT_EQ(surface_.page, PageText(1));
}

TEST_F(ProjectWorkspaceTest, DeleteDoesNotSaveTheEditsFirst) {
    StartWithPages(2);
    // Switching away saves page 1's edits. The page 2 edits are then lost with the page, because
    // deletion does not save first.
    surface_.page = "edited page 1";
    workspace_.SwitchPage(2);
    surface_.page = "edited page 2";
    workspace_.DeleteCurrentPage();
    EXPECT_EQ(PageText(1), "edited page 1");
    EXPECT_EQ(PageFiles(), QStringList{"wgcard.html"});
}

TEST_F(ProjectWorkspaceTest, ChoosingPastTheEndMakesTheNextPage) {
    StartWithPages(3);
    surface_.page = "edited page 1";
    // A number past the end, such as 9 with three pages, gives page 4 and creates its file, never
    // page 9.
    workspace_.SwitchPage(9);
    EXPECT_EQ(state_.CurrentPageNumber, 4);
    EXPECT_TRUE(FileExists(workspace_.PageFile(4)));
    EXPECT_EQ(PageText(1), "edited page 1") << "switching saves the page it leaves";
}

TEST_F(ProjectWorkspaceTest, SwitchIsIgnoredBeforeStartUpEnds) {
    StartWithPages(2);
    state_.StartupDone = false;
    // With StartupDone cleared, the switch does nothing and page 1 stays on show.
    workspace_.SwitchPage(2);
    EXPECT_EQ(state_.CurrentPageNumber, 1);
}

TEST_F(ProjectWorkspaceTest, NewPageSavesAndAppends) {
    StartWithPages(2);
    surface_.page = "edited page 1";
    workspace_.NewPage();
    EXPECT_EQ(state_.CurrentPageNumber, 3);
    EXPECT_EQ(surface_.location, state_.ProjectFolder + "/Page3.html");
    EXPECT_EQ(PageText(1), "edited page 1");
}

TEST_F(ProjectWorkspaceTest, EmptyPageIsNeverWritten) {
    StartWithPages(1);
    // An empty editor text is never written. Neither SaveCurrentPage nor SavePage with number 0
    // touches a file, so page 1 keeps "page 1" and no Page0.html appears.
    surface_.page.clear();
    workspace_.SaveCurrentPage();
    workspace_.Output().SavePage(0, FixReferences::No);
    EXPECT_EQ(PageText(1), "page 1");
    EXPECT_FALSE(FileExists(state_.ProjectFolder + "/Page0.html"));
}

TEST_F(ProjectWorkspaceTest, ThirtyPagesRefuseAnotherAndChangeNothing) {
    StartWithPages(ProjectWorkspace::kMaxPages);
    const QString outside = dir_.filePath("outside.html");
    WriteTextFile(outside, "outside");
    // The scripted answer lets OpenHtmlFile get past its file dialog, so its refusal is tested
    // too.
    dialogs_.Answer(outside);

    workspace_.NewPage();
    workspace_.SwitchPage(31);
    workspace_.OpenHtmlFile(nullptr);

    EXPECT_EQ(PageFiles().size(), ProjectWorkspace::kMaxPages);
    EXPECT_EQ(state_.CurrentPageNumber, 1);
    // NewPage and SwitchPage(31) each give one message. OpenHtmlFile shows its open dialog first
    // and then refuses with a message, which makes four questions in that order.
    ASSERT_EQ(dialogs_.asked().size(), 4u);
    EXPECT_EQ(dialogs_.asked()[0].kind, "message");
    EXPECT_EQ(dialogs_.asked()[1].kind, "message");
    EXPECT_EQ(dialogs_.asked()[2].kind, "open");
    EXPECT_EQ(dialogs_.asked()[3].kind, "message");
}

TEST_F(ProjectWorkspaceTest, OpenHtmlFileSavesTheCurrentPageAndAddsACopyAsNewPage) {
    StartWithPages(2);
    surface_.page = "edited page 1";
    const QString outside = dir_.filePath("letter.html");
    WriteTextFile(outside, "<HTML>letter</HTML>");
    dialogs_.Answer(outside);
    workspace_.OpenHtmlFile(nullptr);
    // The open dialog's title and file filter are fixed texts.
    EXPECT_EQ(dialogs_.asked().at(0).title, "Select HTML file");
    EXPECT_EQ(dialogs_.asked().at(0).text, "HTML Files(*.html)");
    EXPECT_EQ(state_.CurrentPageNumber, 3);
    EXPECT_EQ(PageText(3), "letter");
    EXPECT_EQ(PageText(1), "edited page 1") << "the page it leaves keeps its edits";
    // The chosen file is copied into the project and the original stays where it was.
    EXPECT_TRUE(FileExists(outside));

    // The only scripted answer was used above, so this dialog gets none and counts as cancelled:
    // no page is added.
    workspace_.OpenHtmlFile(nullptr); // cancelled
    EXPECT_EQ(PageFiles().size(), 3);
}

TEST_F(ProjectWorkspaceTest, NewProject) {
    StartWithPages(3);
    const QString saved = dir_.filePath("saved/Mine");
    EnsureFolder(saved);
    WriteTextFile(saved + "/wgcard.html", "saved page");
    state_.ProjectFolder = saved;
    state_.ProjectName = "Mine";
    workspace_.LoadPage(saved + "/wgcard.html");

    surface_.page = "saved page, edited";
    // PageStepped is what lets NewProject see the editor's text as an edit, here and in the
    // discard test below.
    workspace_.PageStepped();

    workspace_.NewProject();
    EXPECT_TRUE(dialogs_.asked().empty()) << "the saved project's page is written, so nothing is lost";
    // NewProject goes back to the work folder as Project1 with a single page 1. The saved folder
    // gets only its current page's edits and no new files.
    EXPECT_EQ(state_.ProjectFolder, state_.WorkFolder);
    EXPECT_EQ(state_.ProjectName, "Project1");
    EXPECT_EQ(state_.CurrentPageNumber, 1);
    EXPECT_EQ(PageFiles(), QStringList{"wgcard.html"});
    EXPECT_EQ(BodyText(ReadWholeFile(saved + "/wgcard.html").text), "saved page, edited")
        << "the saved project keeps the edits of its current page and nothing else changes";
    EXPECT_EQ(ListFiles(saved, {}), QStringList{"wgcard.html"});
}

// On a full disk the page cannot be written: the user is told, the command stops, and the page stays in the
// editor with its file as it was.
TEST_F(ProjectWorkspaceTest, FailedPageWriteStopsTheCommand) {
    struct Case {
        const char* name;
        std::function<void(ProjectWorkspace&)> command;
    };
    const QString outside = dir_.filePath("letter.html");
    WriteTextFile(outside, "<HTML>letter</HTML>");
    // 100000 bytes of 'e' is far over the 4096-byte limit below, so the page write cannot succeed.
    const QByteArray edited(100000, 'e');
    for (const Case& c : {Case{"switch page",
                               [](ProjectWorkspace& w) {
                                   w.SwitchPage(2);
                               }},
                          Case{"new page",
                               [](ProjectWorkspace& w) {
                                   w.NewPage();
                               }},
                          Case{"save page",
                               [](ProjectWorkspace& w) {
                                   w.SaveCurrentPage();
                               }},
                          Case{"refresh",
                               [](ProjectWorkspace& w) {
                                   w.Refresh();
                               }},
                          Case{"open HTML file", [](ProjectWorkspace& w) {
                                   w.OpenHtmlFile(nullptr);
                               }}}) {
        SCOPED_TRACE(c.name);
        StartWithPages(2);
        // A fresh dialogs object and workspace for each case means asked() holds only this
        // command's questions. The "outside" answer is taken only by the open-file command.
        ScriptedDialogs dialogs;
        ProjectWorkspace workspace(state_, surface_, dialogs);
        dialogs.Answer(outside);
        surface_.page = edited;
        {
            // The limit lives only for the inner block, so the checks after it read the files
            // without it.
            const FileSizeLimit diskFull(4096);
            c.command(workspace);
        }
        ASSERT_FALSE(dialogs.asked().empty());
        // Every command reports the failed write of page 1, the page being left, and its message
        // starts with this text and that file's path.
        EXPECT_TRUE(dialogs.asked().back().text.startsWith("The page could not be written to " +
                                                           workspace.PageFile(1)))
            << dialogs.asked().back().text.toStdString();
        EXPECT_EQ(PageText(1), "page 1");
        EXPECT_EQ(PageFiles().size(), 2);
        EXPECT_EQ(state_.CurrentPageNumber, 1);
        EXPECT_EQ(surface_.page, edited) << "the edits stay in the editor";
    }
}

struct LeftoverCase {
    const char* name;
    std::vector<std::pair<QString, QByteArray>> before; // files below the program folder
    std::optional<MessageAnswer> answer;                // none: no question may be asked
    std::vector<std::pair<QString, QByteArray>> after;  // an empty text: the file is gone
    QString project;                                    // the project that is open afterwards
    QByteArray shown;                                   // its page 1
};

void PrintTo(const LeftoverCase& c, std::ostream* out) {
    *out << c.name;
}

class LeftoverWorkTest : public testing::TestWithParam<LeftoverCase> {};

// kBlank is the blank page text. kTyped carries two-byte and four-byte UTF-8 characters, so
// recovery must keep multi-byte text intact.
const QByteArray kBlank(NumberedText(107).data(), NumberedText(107).size());
const QByteArray kTyped = "<HTML><BODY>Dear Ann, caf\xC3\xA9 \xF0\x9F\x98\x80</BODY></HTML>";
// The same page put back by the program, which declares what it writes.
const QByteArray kTypedPutBack =
    "<HTML><HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">"
    "</HEAD><BODY>Dear Ann, caf\xC3\xA9 \xF0\x9F\x98\x80</BODY></HTML>";

// What a run that did not end cleanly leaves, and what the next start makes of it.
TEST_P(LeftoverWorkTest, IsOfferedForRecovery) {
    const LeftoverCase& c = GetParam();
    QTemporaryDir dir;
    for (const auto& [file, text] : c.before) {
        // Paths such as "recovery/Trip/Page2.html" need their folders made before the file can be
        // written.
        EnsureFolder(QFileInfo(dir.filePath(file)).path());
        WriteTextFile(dir.filePath(file), text);
    }
    AppState state(dir.path());
    RecordingSurface surface;
    ScriptedDialogs dialogs;
    ProjectWorkspace workspace(state, surface, dialogs);
    // An answer is queued only when the case expects a question. The check of asked texts below
    // then fails if a question is asked anyway, or not asked when expected.
    if (c.answer)
        dialogs.Answer(*c.answer);

    workspace.PrepareWorkFolder();

    const QStringList expectedQuestions =
        c.answer ? QStringList{QStringLiteral("Pageloft Studio was not closed properly. Recover "
                                              "the unsaved project?")}
                 : QStringList{};
    EXPECT_EQ(dialogs.askedTexts(), expectedQuestions);
    for (const auto& [file, text] : c.after)
        EXPECT_EQ(ReadWholeFile(dir.filePath(file)).text, text) << file.toStdString();
    EXPECT_EQ(state.ProjectName, c.project);
    EXPECT_EQ(state.CurrentPageNumber, 1);
    // Whichever project ends up open, page 1 is its wgcard.html.
    EXPECT_EQ(state.CurrentPageFile, state.ProjectFolder + "/wgcard.html");
    EXPECT_EQ(surface.page, c.shown);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("recovery"))) << "the copies are used up or declined";
}

// Kept leftover pages stay as they are. Declined ones are reset to a blank page 1, and the empty
// text marks Page2.html as gone. A recovered copy is written back with a charset META
// (kTypedPutBack). A saved project's copy reopens that project at its own page 1, while declining
// leaves it untouched and opens a fresh Project1. A copy holding only blank text is dropped
// without a question.
INSTANTIATE_TEST_SUITE_P(
    Start, LeftoverWorkTest,
    testing::Values(
        LeftoverCase{"unsaved pages, kept",
                     {{"card/wgcard.html", kTyped}, {"card/Page2.html", "page 2"}, {"card/rose.gif", "gif"}},
                     MessageAnswer::Yes,
                     {{"card/wgcard.html", kTyped}, {"card/Page2.html", "page 2"}, {"card/rose.gif", "gif"}},
                     "Project1",
                     kTyped},
        LeftoverCase{"unsaved pages, declined",
                     {{"card/wgcard.html", kTyped}, {"card/Page2.html", "page 2"}},
                     MessageAnswer::No,
                     {{"card/wgcard.html", kBlank}, {"card/Page2.html", ""}},
                     "Project1",
                     kBlank},
        LeftoverCase{"copy of the unsaved page, recovered",
                     {{"card/wgcard.html", kBlank}, {"recovery/Project1/wgcard.html", kTyped}},
                     MessageAnswer::Yes,
                     {{"card/wgcard.html", kTypedPutBack}},
                     "Project1",
                     kTypedPutBack},
        LeftoverCase{"copy of a saved project's page, recovered",
                     {{"saved/Trip/wgcard.html", "trip 1"},
                      {"saved/Trip/Page2.html", "trip 2"},
                      {"recovery/Trip/Page2.html", kTyped}},
                     MessageAnswer::Yes,
                     {{"saved/Trip/wgcard.html", "trip 1"}, {"saved/Trip/Page2.html", kTypedPutBack}},
                     "Trip",
                     "trip 1"},
        LeftoverCase{"copy of a saved project's page, declined",
                     {{"saved/Trip/Page2.html", "trip 2"}, {"recovery/Trip/Page2.html", kTyped}},
                     MessageAnswer::No,
                     {{"saved/Trip/Page2.html", "trip 2"}},
                     "Project1",
                     kBlank},
        LeftoverCase{"copy of an unedited blank page",
                     {{"recovery/Project1/Page2.html", kBlank}},
                     std::nullopt,
                     {{"card/wgcard.html", kBlank}},
                     "Project1",
                     kBlank}),
    [](const testing::TestParamInfo<LeftoverCase>& info) {
        // Test names may hold only letters, digits and underscores, so "unsaved pages, kept"
        // becomes "unsaved_pages__kept".
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

} // namespace

namespace {

TEST_F(ProjectWorkspaceTest, DiscardIsAskedOnlyWhenTheUnsavedProjectHoldsWork) {
    StartWithPages(1);
    // A project with nothing typed is dropped silently. Only after an edit reported through
    // PageStepped does NewProject ask "Discard?" with the text numbered 125, and Cancel leaves the
    // editor as it was.
    workspace_.NewProject();
    EXPECT_TRUE(dialogs_.asked().empty()) << "an untouched project is dropped without a question";

    surface_.page = "typed";
    workspace_.PageStepped();
    dialogs_.Answer(MessageAnswer::Cancel);
    workspace_.NewProject();
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    EXPECT_EQ(dialogs_.asked()[0].title, "Discard?");
    EXPECT_EQ(dialogs_.asked()[0].text, QString::fromUtf8(NumberedText(125)));
    EXPECT_EQ(surface_.page, "typed") << "Cancel keeps the work";
}

struct DeleteUndoCase {
    const char* name;
    int pages;
    int deleted;
};

// Inherits the workspace fixture so each case can use StartWithPages with its own page count.
class DeleteUndoTest : public ProjectWorkspaceTest, public testing::WithParamInterface<DeleteUndoCase> {};

TEST_P(DeleteUndoTest, UndoBringsThePageBackByteForByte) {
    const DeleteUndoCase& c = GetParam();
    StartWithPages(c.pages);
    // Walking from the last page down ends on page 1 with every file rewritten, so the copies
    // taken next hold exactly what deletion and undo must put back.
    for (int page = c.pages; page >= 1; --page)
        workspace_.SwitchPage(page); // every page once written as the editor writes it
    workspace_.SwitchPage(c.deleted);
    // The snapshot is taken before deleting, so its size shows whether undo leaves a helper file
    // behind.
    const QStringList before = FolderSnapshot(state_.ProjectFolder);
    QList<QByteArray> pages;
    for (int page = 1; page <= c.pages; ++page)
        pages << ReadWholeFile(workspace_.PageFile(page)).text;

    workspace_.DeleteCurrentPage();
    // For example, three pages leave 2 files, and one page leaves 1, since a fresh blank page
    // takes the deleted page's place.
    ASSERT_EQ(PageFiles().size(), std::max(c.pages - 1, 1)) << "the only page gives way to a fresh one";
    ASSERT_TRUE(workspace_.CanBringBackPage());
    EXPECT_TRUE(workspace_.DeletionIsNewest());
    workspace_.BringBackPage();

    EXPECT_FALSE(workspace_.CanBringBackPage());
    EXPECT_EQ(state_.CurrentPageNumber, c.deleted) << "shown again in its place";
    EXPECT_EQ(surface_.location, workspace_.PageFile(c.deleted));
    ASSERT_EQ(PageFiles().size(), c.pages);
    for (int page = 1; page <= c.pages; ++page)
        EXPECT_EQ(ReadWholeFile(workspace_.PageFile(page)).text, pages[page - 1]) << "page " << page;
    EXPECT_EQ(FolderSnapshot(state_.ProjectFolder).size(), before.size()) << "nothing left over";
}

INSTANTIATE_TEST_SUITE_P(Pages, DeleteUndoTest,
                         testing::Values(DeleteUndoCase{"FirstOfThree", 3, 1},
                                         DeleteUndoCase{"MiddleOfThree", 3, 2},
                                         DeleteUndoCase{"LastOfThree", 3, 3},
                                         DeleteUndoCase{"SecondOfFive", 5, 2},
                                         DeleteUndoCase{"TheOnlyPage", 1, 1}),
                         [](const testing::TestParamInfo<DeleteUndoCase>& info) { return info.param.name; });

TEST_F(ProjectWorkspaceTest, AnEditAfterTheDeletionIsUndoneFirst) {
    StartWithPages(3);
    workspace_.SwitchPage(2);
    workspace_.DeleteCurrentPage();
    surface_.page = "page 1, edited after";
    // An edit after the deletion makes it no longer the newest change, yet the page can still be
    // brought back.
    EXPECT_FALSE(workspace_.DeletionIsNewest());
    workspace_.SwitchPage(2);
    EXPECT_FALSE(workspace_.DeletionIsNewest()) << "another page is on show";
    EXPECT_TRUE(workspace_.CanBringBackPage());
}

// The card's order is the order of its page files, and the Giftlet links each page to the one after it.
TEST_F(ProjectWorkspaceTest, ReorderingTakesTheNextPageChainAlong) {
    StartWithPages(3);
    workspace_.SwitchPage(3);
    // Two moves take page 3 to the top. The texts then read 3, 1, 2 and the moved page stays on
    // show as page 1.
    workspace_.MoveCurrentPage(ProjectWorkspace::Direction::Up);
    workspace_.MoveCurrentPage(ProjectWorkspace::Direction::Up);
    workspace_.MoveCurrentPage(ProjectWorkspace::Direction::Up); // already first: nothing happens

    EXPECT_EQ(state_.CurrentPageNumber, 1) << "the moved page stays on show";
    EXPECT_EQ(surface_.location, workspace_.PageFile(1));
    EXPECT_EQ(PageText(1), "page 3");
    EXPECT_EQ(PageText(2), "page 1");
    EXPECT_EQ(PageText(3), "page 2");
    EXPECT_EQ(PageFiles().size(), 3) << "no file left over";

    state_.LinkText = "Next Page";
    // The link text stored with the card, "Weiter", wins over LinkText. Each packaged page links
    // to the next file in name order, and the last page gets no link.
    ASSERT_TRUE(WriteCardLinkText(state_.ProjectFolder, "Weiter"));
    state_.CardLinkText = ReadCardLinkText(state_.ProjectFolder);
    std::map<QString, QByteArray> packed;
    // Entries that are not pages would map to "not a page". A size of 3 shows that only the three
    // pages are packaged.
    for (const PackedFile& file : PackagedFiles(state_))
        packed[file.name] = file.page.value_or("not a page");
    ASSERT_EQ(packed.size(), 3u) << "the card's own file is not sent";
    EXPECT_TRUE(packed["wgcard.html"].contains("page 3"));
    EXPECT_TRUE(packed["wgcard.html"].contains(R"(HREF="Page2.html">Weiter</A>)"));
    EXPECT_TRUE(packed["Page2.html"].contains("page 1"));
    EXPECT_TRUE(packed["Page2.html"].contains(R"(HREF="Page3.html">Weiter</A>)"));
    EXPECT_TRUE(packed["Page3.html"].contains("page 2"));
    EXPECT_FALSE(packed["Page3.html"].contains("Weiter")) << "the last page links nowhere";
}

TEST_F(ProjectWorkspaceTest, ANewPageTakesTheLookOfTheCard) {
    StartWithPages(1);
    // Page 1's body colours and background are what NewPage copies into the new page's BODY tag,
    // and its text is not copied.
    WriteTextFile(workspace_.PageFile(1), R"(<HTML><BODY BGCOLOR="#2B0314" BACKGROUND="heart.jpg" )"
                                          R"(TEXT="#FF0080" LINK="#FFD1E8">Dear</BODY></HTML>)");
    workspace_.LoadPage(workspace_.PageFile(1));
    workspace_.NewPage();
    const QByteArray page2 = ReadWholeFile(workspace_.PageFile(2)).text;
    for (const char* attribute :
         {R"(BGCOLOR="#2B0314")", R"(BACKGROUND="heart.jpg")", R"(TEXT="#FF0080")", R"(LINK="#FFD1E8")"})
        EXPECT_TRUE(page2.contains(attribute)) << attribute << " in " << page2.toStdString();
    EXPECT_FALSE(page2.contains("Dear")) << "only the look, not the content";
}

// A page from elsewhere brings the pictures of its own folder into the project; those not found and those it
// may not bring (outside its folder, or no pictures) are named to the user, and nothing of the latter comes.
TEST_F(ProjectWorkspaceTest, OpenHtmlFileBringsOnlyThePicturesOfItsOwnFolder) {
    StartWithPages(1);
    const QString outside = dir_.filePath("letters");
    EnsureFolder(outside + "/pics");
    const QByteArray rose = PictureBytes(FilledPicture(4, 4, Qt::red), "JPEG");
    // A GIF made with a one-colour yellow palette.
    const QByteArray tulip = GifBytes(FilledPicture(4, 4, Qt::yellow), {QColor(Qt::yellow).rgb()});
    const QByteArray secret = PictureBytes(FilledPicture(4, 4, Qt::blue), "PNG");
    WriteTextFile(outside + "/pics/rose one.jpg", rose);
    WriteTextFile(outside + "/tulip.gif", tulip);
    WriteTextFile(outside + "/diary.png", "Dear diary");
    WriteTextFile(dir_.filePath("secret.png"), secret);
    const QString tulipAddress = QUrl::fromLocalFile(outside + "/tulip.gif").toString();
    const QString secretAddress = QUrl::fromLocalFile(dir_.filePath("secret.png")).toString();
    // The page names, in turn: a picture in its own subfolder with an encoded space, one by file
    // address, one that is missing, one on the web, the outside secret.png by four different
    // spellings, and a text file named as a picture.
    WriteTextFile(outside + "/letter.html",
                  ("<HTML><BODY><IMG SRC=\"pics/rose%20one.jpg\"><IMG SRC=\"" + tulipAddress +
                   "\"><IMG SRC=\"gone.png\"><IMG SRC=\"https://example.com/web.jpg\">"
                   "<IMG SRC=\"../secret.png\"><IMG SRC=\"..%2Fsecret.png\"><IMG SRC=\"" +
                   secretAddress + "\"><IMG SRC=\"" + dir_.filePath("secret.png") +
                   "\"><IMG SRC=\"diary.png\"></BODY></HTML>")
                      .toUtf8());
    dialogs_.Answer(outside + "/letter.html");
    // The first answer chooses the file. The Ok answers the message that lists what was not
    // brought.
    dialogs_.Answer(MessageAnswer::Ok);
    workspace_.OpenHtmlFile(nullptr);

    EXPECT_EQ(state_.CurrentPageNumber, 2);
    // "pics/rose%20one.jpg" arrives as rose_one.jpg at the project's top level: the space became
    // an underscore and the subfolder was dropped.
    EXPECT_EQ(ReadWholeFile(state_.ProjectFolder + "/rose_one.jpg").text, rose);
    EXPECT_EQ(ReadWholeFile(state_.ProjectFolder + "/tulip.gif").text, tulip);
    // No project file may equal the outside picture or hold the diary text, whatever name it was
    // copied under.
    for (const QString& name : ListFiles(state_.ProjectFolder, {})) {
        const QByteArray bytes = ReadWholeFile(state_.ProjectFolder + '/' + name).text;
        EXPECT_FALSE(bytes == secret || bytes.contains("Dear diary")) << name.toStdString();
    }
    const QByteArray page = PageText(2);
    EXPECT_TRUE(page.contains(R"(<IMG SRC="rose_one.jpg">)")) << page.toStdString();
    EXPECT_TRUE(page.contains(R"(<IMG SRC="tulip.gif">)")) << page.toStdString();
    EXPECT_TRUE(page.contains(R"(<IMG SRC="gone.png">)")) << "a missing picture keeps its reference";
    EXPECT_TRUE(page.contains(R"(<IMG SRC="https://example.com/web.jpg">)"));
    EXPECT_FALSE(page.contains("secret")) << page.toStdString();
    EXPECT_FALSE(page.contains("diary")) << page.toStdString();
    ASSERT_EQ(dialogs_.asked().size(), 2u);
    const QString told = dialogs_.asked()[1].text;
    // Each name that was not brought in stands on its own line in the message, written as the page
    // wrote it.
    EXPECT_TRUE(told.contains("\ngone.png\n")) << told.toStdString();
    for (const QString& named : {QString("../secret.png"), QString("..%2Fsecret.png"), secretAddress,
                                 dir_.filePath("secret.png"), QString("diary.png")})
        EXPECT_TRUE(told.contains('\n' + named)) << named.toStdString() << " in " << told.toStdString();
    EXPECT_TRUE(FileExists(outside + "/pics/rose one.jpg")) << "the file's own pictures stay";
}

} // namespace
