/*
 * Checks two things: how PageHasContent sorts a table of pages into blank and worked-on, and the
 * recovery copy that ProjectWorkspace keeps of an edited page. The copy goes to recovery/<project
 * name>/<page file name> under the program folder, never over the page file itself. CopyIfEdited
 * writes it only while the editor's text differs from the file. Saving the page, or loading it
 * again from its file, removes the recovery folder. The same path is used for the unsaved Project1
 * and for a saved project such as Trip.
 */
#include "PageRecovery.h"

#include "ModFileOps.h"
#include "NumberedTexts.h"
#include "ProjectWorkspace.h"
#include "RecordingSurface.h"
#include "ScriptedDialogs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ContentCase {
    const char* name;
    QByteArray html;
    bool content;
};

// Lets gtest print a failing case by its name instead of dumping its QByteArray bytes.
void PrintTo(const ContentCase& c, std::ostream* out) {
    *out << c.name;
}

class PageContentTest : public testing::TestWithParam<ContentCase> {};

TEST_P(PageContentTest, TellsAPageWithWorkInItFromABlankOne) {
    EXPECT_EQ(PageHasContent(GetParam().html), GetParam().content) << GetParam().html.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageContentTest,
    testing::Values(
        ContentCase{"template", QByteArray(NumberedText(107).data(), NumberedText(107).size()), false},
        ContentCase{"blank_body_with_line_breaks",
                    "<html><head></head><body bgcolor=\"#FFFFFF\">\n \n</body></html>", false},
        ContentCase{"empty_file", "", false},
        ContentCase{"typed_text", "<HTML><BODY>hi<BR>ann</BODY></HTML>", true},
        ContentCase{"picture", "<HTML><BODY><IMG SRC=\"rose.gif\"></BODY></HTML>", true},
        ContentCase{"background_picture", "<HTML><BODY BACKGROUND=\"paper.jpg\"></BODY></HTML>", true},
        ContentCase{"title", "<HTML><HEAD><TITLE>For Ann</TITLE></HEAD><BODY></BODY></HTML>", true},
        ContentCase{"body_not_closed", "<HTML><BODY>caf\xC3\xA9", true},
        ContentCase{"no_body_at_all", "some text", true}),
    [](const testing::TestParamInfo<ContentCase>& info) { return std::string(info.param.name); });

class PageRecoveryTest : public testing::Test {
protected:
    // PrepareWorkFolder comes first. StartupDone is then set, as the workspace acts on page
    // commands only after startup. Page 1 is written as "page 1" and loaded, so the editor and the
    // file start out equal.
    PageRecoveryTest() : state_(dir_.path()), workspace_(state_, surface_, dialogs_) {
        workspace_.PrepareWorkFolder();
        state_.StartupDone = true;
        WriteTextFile(workspace_.PageFile(1), "page 1");
        workspace_.LoadPage(workspace_.PageFile(1));
    }
    // For example, Copy("Trip", "Page2.html") gives <temp>/recovery/Trip/Page2.html, which is
    // where a copy of a saved project's page is expected.
    QString Copy(const QString& project, const QString& page) const {
        return dir_.filePath("recovery/" + project + '/' + page);
    }

    QTemporaryDir dir_;
    AppState state_;
    RecordingSurface surface_;
    ScriptedDialogs dialogs_;
    ProjectWorkspace workspace_;
};

TEST_F(PageRecoveryTest, EditedPageIsCopiedBesideItsFileNeverOverIt) {
    // The editor still equals the file here, so no copy and no recovery folder may be made.
    workspace_.Recovery().CopyIfEdited();
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath("recovery"))) << "an unedited page needs no copy";

    surface_.page = "page 1, typed";
    // The copy takes the editor's text while the page file keeps "page 1". A second edit
    // overwrites the same copy, it does not add another one.
    workspace_.Recovery().CopyIfEdited();
    EXPECT_EQ(ReadWholeFile(Copy("Project1", "wgcard.html")).text, "page 1, typed");
    EXPECT_EQ(ReadWholeFile(workspace_.PageFile(1)).text, "page 1");

    surface_.page = "page 1, typed more";
    workspace_.Recovery().CopyIfEdited();
    EXPECT_EQ(ReadWholeFile(Copy("Project1", "wgcard.html")).text, "page 1, typed more");

    // Saving writes the edits into the page file, so the copy is no longer needed and the whole
    // recovery folder goes.
    ASSERT_TRUE(workspace_.SaveCurrentPage());
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath("recovery"))) << "the page file now holds the edits";
}

TEST_F(PageRecoveryTest, PageOfASavedProjectIsCopiedToo) {
    // A saved project lives outside the work folder. Its copy is named after ProjectName ("Trip"),
    // not after the folder path.
    const QString trip = dir_.filePath("saved/Trip");
    EnsureFolder(trip);
    WriteTextFile(trip + "/Page2.html", "trip 2");
    state_.ProjectName = "Trip";
    state_.ProjectFolder = trip;
    state_.CurrentPageNumber = 2;
    workspace_.LoadPage(trip + "/Page2.html");

    surface_.page = "trip 2, typed";
    workspace_.Recovery().CopyIfEdited();

    EXPECT_EQ(ReadWholeFile(Copy("Trip", "Page2.html")).text, "trip 2, typed");
    EXPECT_EQ(ReadWholeFile(trip + "/Page2.html").text, "trip 2");
    // The copy is kept out of the project folder, so a saved project never gains stray files.
    EXPECT_EQ(ListFiles(trip, {}), QStringList{"Page2.html"}) << "nothing is added to the project";

    // Loading the page again from its file counts as leaving the edits behind, so the copy is
    // dropped.
    workspace_.LoadPage(trip + "/Page2.html");
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath("recovery")))
        << "a page shown again from its file drops the edits the user left";
}

} // namespace
