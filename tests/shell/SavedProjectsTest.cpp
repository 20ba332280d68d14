/*
 * Runs SavedProjects against real folders inside a fresh QTemporaryDir, with an AppState rooted
 * there and a ProjectWorkspace holding an unsaved two-page card plus one picture. Every dialog
 * answer is queued in ScriptedDialogs before the call that asks, and the answers are used in
 * order. The tests call save, save-as, open and delete directly, then check the returned result,
 * the recorded questions, the AppState fields and the files under the saved folder. The page field
 * of RecordingSurface is the text the workspace stores as the current page, and its location is
 * where the workspace last loaded a page.
 */
#include "SavedProjects.h"

#include "FileSizeLimit.h"
#include "FolderSnapshot.h"
#include "ModFileOps.h"
#include "NumberedTexts.h"
#include "RecordingSurface.h"
#include "ScriptedDialogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Looks up a numbered program text and converts it from UTF-8, so expectations compare against the
// program's own message instead of a copy of its wording.
QString Text(int id) {
    return QString::fromUtf8(NumberedText(id));
}

// A reference to a file of the card is saved in the one form the program writes.
const QByteArray kPictureInWorkFolder = R"(<IMG SRC="rose%20garden.gif" WIDTH="30">)";
// After any save, each page the tests read back is expected to hold this decoded form instead of
// the escaped reference above.
const QByteArray kPictureRepaired = R"(<IMG SRC="rose garden.gif" WIDTH="30">)";

// The members are built in declaration order: dir_ first, then the state and the settings file
// that use its path, and then the objects that take the earlier members, so the fields below must
// keep this order.
class SavedProjectsTest : public testing::Test {
protected:
    // Lays out the unsaved default project in the work folder: two pages that refer to the picture
    // in escaped form, plus rose.gif. StartupDone is set before the first page is loaded, and the
    // load comes last, so the surface shows page 1 when a test starts.
    SavedProjectsTest()
        : state_(dir_.path()), store_(dir_.filePath("KVPLS2.ini")), recent_(store_, state_),
          workspace_(state_, surface_, dialogs_), saved_(state_, workspace_, dialogs_, recent_) {
        workspace_.PrepareWorkFolder();
        state_.StartupDone = true;
        // PageFile resolves against the current project folder. Here that is still the work
        // folder, where page 1 is wgcard.html and page 2 is Page2.html.
        WriteTextFile(workspace_.PageFile(1), "page 1 " + kPictureInWorkFolder);
        WriteTextFile(workspace_.PageFile(2), "page 2 " + kPictureInWorkFolder);
        // No page refers to rose.gif, yet the listings after a save show it copied, so a save
        // copies the folder's files, not only the pictures the pages refer to.
        WriteTextFile(state_.WorkFolder + "/rose.gif", "rose");
        workspace_.LoadPage(state_.CurrentPageFile);
    }

    QString SavedFolder(const QString& name) const { return dir_.filePath("saved/" + name); }
    // Compares only the body text, so the charset header that a save adds to each page does not
    // upset the comparisons.
    QByteArray Read(const QString& path) const { return BodyText(ReadWholeFile(path).text); }
    // Saves the project under `name`, answering any further question with OK.
    SaveProjectResult SaveAs(const QString& name) {
        dialogs_.Answer(name);
        dialogs_.Answer(MessageAnswer::Ok);
        return saved_.SaveProject();
    }
    // Makes a folder under saved holding the given files, each containing "old " plus its name, so
    // it looks like an earlier save without calling SaveProject.
    void MakeSavedProject(const QString& name, const QStringList& files) {
        EnsureFolder(SavedFolder(name));
        for (const QString& file : files)
            WriteTextFile(SavedFolder(name) + '/' + file, "old " + file.toUtf8());
    }
    // Checks the three fields that a save or an open changes, showing that a refused or failed
    // call left Project1 in the work folder on page 1.
    void ExpectStillUnsaved() {
        EXPECT_EQ(state_.ProjectName, "Project1");
        EXPECT_EQ(state_.ProjectFolder, state_.WorkFolder);
        EXPECT_EQ(state_.CurrentPageFile, workspace_.PageFile(1));
    }

    QTemporaryDir dir_;
    AppState state_;
    // The settings file sits inside the temporary folder, so RecentCards writes nowhere else.
    SettingsStore store_;
    RecentCards recent_;
    RecordingSurface surface_;
    ScriptedDialogs dialogs_;
    ProjectWorkspace workspace_;
    SavedProjects saved_;
};

// A first save under a new name copies the work folder into saved/Trip, writes the surface's
// edited text there as page 1, and moves the state to that folder. The work folder's own
// wgcard.html keeps its old text.
TEST_F(SavedProjectsTest, SavingCopiesTheProjectAndGoesOnThere) {
    surface_.page = "edited page 1 " + kPictureInWorkFolder;

    EXPECT_EQ(SaveAs("Trip"), SaveProjectResult::Saved);

    // Only the name prompt is asked, because saved/Trip does not exist yet and no replace question
    // comes up.
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    EXPECT_EQ(dialogs_.asked()[0].kind, "input");
    EXPECT_EQ(dialogs_.asked()[0].title, "Save Project");
    EXPECT_EQ(dialogs_.asked()[0].text, Text(186));
    EXPECT_EQ(state_.ProjectName, "Trip");
    EXPECT_EQ(state_.ProjectFolder, SavedFolder("Trip"));
    EXPECT_EQ(state_.CurrentPageFile, SavedFolder("Trip") + "/wgcard.html");
    EXPECT_EQ(ListFiles(SavedFolder("Trip"), {}), (QStringList{"Page2.html", "rose.gif", "wgcard.html"}));
    EXPECT_EQ(Read(SavedFolder("Trip") + "/Page2.html"), "page 2 " + kPictureRepaired);
    EXPECT_TRUE(ReadWholeFile(SavedFolder("Trip") + "/Page2.html").text.contains("charset=utf-8"))
        << "the saved project's pages say what they are";
    EXPECT_EQ(Read(SavedFolder("Trip") + "/wgcard.html"), "edited page 1 " + kPictureRepaired)
        << "the current page's edits go with the project";
    // PageFile(1) now resolves inside saved/Trip, so this reads the saved copy, not the work
    // folder file checked next.
    EXPECT_EQ(Read(workspace_.PageFile(1)), "edited page 1 " + kPictureRepaired);
    EXPECT_EQ(Read(state_.WorkFolder + "/wgcard.html"), "page 1 " + kPictureInWorkFolder)
        << "the working folder is not touched";
}

// Each refused name brings a message and then the name prompt again. The third queued answer, an
// empty name, cancels that prompt, so every case ends Cancelled after three questions.
TEST_F(SavedProjectsTest, RefusedNamesAreAskedAgain) {
    struct Case {
        const char* name;
        QString answer;
        QString message;
    };
    // The default name in any letter case gets one message. Names with a slash or backslash, and
    // names that are or start with a dot, get this other message.
    const QString unusable = QStringLiteral("A project name cannot contain");
    for (const Case& c :
         {Case{"default name", "project1", Text(184)}, Case{"default name upper", "PROJECT1", Text(184)},
          Case{"slash", "../outside", unusable}, Case{"backslash", "a\\b", unusable},
          Case{"dot", ".", unusable}, Case{"dot dot", "..", unusable}, Case{"hidden", ".hidden", unusable}}) {
        SCOPED_TRACE(c.name);
        // A fresh ScriptedDialogs and SavedProjects in each case keep the asked list per case. The
        // state and the workspace are shared, so ExpectStillUnsaved also shows that no earlier
        // case changed them.
        ScriptedDialogs dialogs;
        SavedProjects saved(state_, workspace_, dialogs, recent_);
        dialogs.Answer(c.answer);
        dialogs.Answer(MessageAnswer::Ok);
        dialogs.Answer(QString()); // then cancels the name prompt

        EXPECT_EQ(saved.SaveProject(), SaveProjectResult::Cancelled);

        ASSERT_EQ(dialogs.asked().size(), 3u);
        EXPECT_EQ(dialogs.asked()[1].kind, "message");
        EXPECT_TRUE(dialogs.asked()[1].text.startsWith(c.message)) << dialogs.asked()[1].text.toStdString();
        EXPECT_EQ(dialogs.asked()[2].kind, "input");
        ExpectStillUnsaved();
        EXPECT_TRUE(ListSubfolders(dir_.filePath("saved")).isEmpty());
        // Besides the empty saved folder, only card exists at the top; an accepted ../outside
        // would have added a folder beside them.
        EXPECT_EQ(ListSubfolders(dir_.path()), (QStringList{"card", "saved"}))
            << "nothing written outside saved";
    }
}

// An empty answer and an answer of blanks alone both end Cancelled, leaving the state unchanged
// and no project folder made.
TEST_F(SavedProjectsTest, EmptyNameDoesNothing) {
    for (const QString& answer : {QString(), QStringLiteral("   ")}) {
        dialogs_.Answer(answer);
        EXPECT_EQ(saved_.SaveProject(), SaveProjectResult::Cancelled);
    }
    ExpectStillUnsaved();
    EXPECT_TRUE(ListSubfolders(dir_.filePath("saved")).isEmpty());
}

// The name is trimmed before it is used, both as ProjectName and as the folder name.
TEST_F(SavedProjectsTest, BlanksAroundTheNameAreDropped) {
    EXPECT_EQ(SaveAs("  Trip "), SaveProjectResult::Saved);
    EXPECT_EQ(state_.ProjectName, "Trip");
    EXPECT_EQ(ListSubfolders(dir_.filePath("saved")), QStringList{"Trip"});
}

// saved/Trip already holds four files. When the replace question is answered Cancel, all four
// remain. When it is answered OK, the folder is replaced outright, so Page3.html and old.gif,
// which the current project lacks, are gone.
TEST_F(SavedProjectsTest, ReplacingAnExistingProject) {
    MakeSavedProject("Trip", {"wgcard.html", "Page2.html", "Page3.html", "old.gif"});

    dialogs_.Answer("Trip");
    dialogs_.Answer(MessageAnswer::Cancel);
    EXPECT_EQ(saved_.SaveProject(), SaveProjectResult::Cancelled);
    EXPECT_EQ(dialogs_.asked().at(1).text, Text(185));
    ExpectStillUnsaved();
    EXPECT_EQ(ListFiles(SavedFolder("Trip"), {}).size(), 4);

    EXPECT_EQ(SaveAs("Trip"), SaveProjectResult::Saved);
    EXPECT_EQ(ListFiles(SavedFolder("Trip"), {}), (QStringList{"Page2.html", "rose.gif", "wgcard.html"}))
        << "no file of the old project remains";
}

// Once the project lives in saved/Trip, SaveProject asks no name. It writes only the current page,
// here page 2, and reports this in a message titled with the program title. The asked list then
// holds the first save's name prompt plus this message.
TEST_F(SavedProjectsTest, SavingASavedProjectAgainWritesOnlyTheCurrentPage) {
    ASSERT_EQ(SaveAs("Trip"), SaveProjectResult::Saved);
    workspace_.SwitchPage(2);
    surface_.page = "edited page 2 " + kPictureInWorkFolder;

    EXPECT_EQ(saved_.SaveProject(), SaveProjectResult::PageUpdated);

    EXPECT_EQ(dialogs_.asked().back().text,
              "Trip is already a saved project. The current page has been updated.");
    EXPECT_EQ(dialogs_.asked().back().title, kProgramTitle);
    EXPECT_EQ(dialogs_.asked().size(), 2u) << "no name is asked";
    EXPECT_EQ(Read(SavedFolder("Trip") + "/Page2.html"), "edited page 2 " + kPictureRepaired);
}

// Switching pages in a saved project writes the surface text of the page being left into the
// project folder, and the next page loads from there.
TEST_F(SavedProjectsTest, PagesOfASavedProjectAreWrittenIntoItsFolder) {
    ASSERT_EQ(SaveAs("Trip"), SaveProjectResult::Saved);
    surface_.page = "page 1 again";
    workspace_.SwitchPage(2);
    EXPECT_EQ(Read(SavedFolder("Trip") + "/wgcard.html"), "page 1 again");
    EXPECT_EQ(surface_.location, SavedFolder("Trip") + "/Page2.html");

    // After Refresh the surface is still on Page2.html, and its text now holds the decoded picture
    // reference, so refreshing rewrites references as saving does.
    surface_.page = "page 2 " + kPictureInWorkFolder;
    workspace_.Refresh();
    EXPECT_EQ(surface_.location, SavedFolder("Trip") + "/Page2.html");
    EXPECT_EQ(BodyText(surface_.page), "page 2 " + kPictureRepaired);
}

// A plain file named saved means the project folder cannot be made. The save reports CopyFailed,
// and the state, the three work-folder files and the surface's edit all stay as they were.
TEST_F(SavedProjectsTest, FailedCopyKeepsTheCurrentProject) {
    WriteTextFile(dir_.filePath("saved"), "a file where the saved folder belongs");
    surface_.page = "edited page 1";

    EXPECT_EQ(SaveAs("Trip"), SaveProjectResult::CopyFailed);

    EXPECT_TRUE(dialogs_.asked().back().text.startsWith("The project could not be saved as Trip."));
    ExpectStillUnsaved();
    EXPECT_EQ(ListFiles(state_.WorkFolder, {}).size(), 3);
    EXPECT_EQ(surface_.page, "edited page 1");
}

// Each call that finds nothing to list shows the same message, so two empty calls ask it twice.
// Dot folders are not listed. Birthday comes ahead of Trip although it was made later, and no
// message appears once projects exist.
TEST_F(SavedProjectsTest, ListOfProjectsToOpen) {
    EXPECT_TRUE(saved_.ProjectsToOpen().isEmpty()) << "no saved folder";
    MakeSavedProject(".trash", {"wgcard.html"});
    EXPECT_TRUE(saved_.ProjectsToOpen().isEmpty()) << "only a dot folder";
    EXPECT_EQ(dialogs_.askedTexts(), (QStringList{Text(137), Text(137)}));

    MakeSavedProject("Trip", {"wgcard.html"});
    MakeSavedProject("Birthday", {"wgcard.html"});
    EXPECT_EQ(saved_.ProjectsToOpen(), (QStringList{"Birthday", "Trip"}));
    EXPECT_EQ(dialogs_.asked().size(), 2u);
}

// Page 2 is edited and stepped in the unsaved project, so opening asks the Discard? question
// first. Cancel keeps the three work-folder files. OK opens the trimmed name on page 1 and empties
// the work folder while keeping the folder itself.
TEST_F(SavedProjectsTest, OpeningAsksBeforeTheUnsavedProjectIsDropped) {
    MakeSavedProject("Trip", {"Page2.html"});
    workspace_.SwitchPage(2);
    surface_.page = "page 2, edited";
    workspace_.PageStepped();

    dialogs_.Answer(MessageAnswer::Cancel);
    EXPECT_EQ(saved_.OpenProject("Trip"), OpenProjectResult::NotOpened);
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    EXPECT_EQ(dialogs_.asked()[0].text, Text(125));
    EXPECT_EQ(dialogs_.asked()[0].title, "Discard?");
    EXPECT_EQ(state_.ProjectName, "Project1");
    EXPECT_EQ(ListFiles(state_.WorkFolder, {}), (QStringList{"Page2.html", "rose.gif", "wgcard.html"}))
        << "Cancel keeps the unsaved project";

    dialogs_.Answer(MessageAnswer::Ok);
    EXPECT_EQ(saved_.OpenProject(" Trip "), OpenProjectResult::Opened);

    EXPECT_EQ(dialogs_.asked().size(), 2u);
    EXPECT_EQ(state_.ProjectName, "Trip");
    EXPECT_EQ(state_.ProjectFolder, SavedFolder("Trip"));
    EXPECT_EQ(state_.CurrentPageNumber, 1);
    EXPECT_EQ(state_.CurrentPageFile, SavedFolder("Trip") + "/wgcard.html");
    EXPECT_EQ(surface_.location, state_.CurrentPageFile);
    // saved/Trip holds no wgcard.html, and in that case the surface shows numbered text 107 as
    // page 1.
    EXPECT_EQ(surface_.page, QByteArray(NumberedText(107).data(), NumberedText(107).size()));
    EXPECT_TRUE(FolderExists(state_.WorkFolder));
    EXPECT_TRUE(ListFiles(state_.WorkFolder, {}).isEmpty()) << "the unsaved project is dropped";
}

// The current project is already saved, so nothing is discarded and no question comes. Its edited
// page 2 is written into saved/Trip before Birthday opens.
TEST_F(SavedProjectsTest, OpeningFromASavedProjectWritesItsPageFirst) {
    ASSERT_EQ(SaveAs("Trip"), SaveProjectResult::Saved);
    MakeSavedProject("Birthday", {"wgcard.html"});
    workspace_.SwitchPage(2);
    surface_.page = "edited page 2";
    const size_t askedBefore = dialogs_.asked().size();

    EXPECT_EQ(saved_.OpenProject("Birthday"), OpenProjectResult::Opened);

    EXPECT_EQ(dialogs_.asked().size(), askedBefore) << "nothing is discarded, so nothing is asked";
    EXPECT_EQ(Read(SavedFolder("Trip") + "/Page2.html"), "edited page 2");
    EXPECT_EQ(state_.ProjectName, "Birthday");
}

// While diskFull is in scope, the 100000-byte page cannot be written with a 4096 limit. The block
// ends the limit before the checks read the file back.
TEST_F(SavedProjectsTest, SavingAgainOnAFullDiskSaysSo) {
    ASSERT_EQ(SaveAs("Trip"), SaveProjectResult::Saved);
    const QByteArray before = Read(SavedFolder("Trip") + "/wgcard.html");
    surface_.page = QByteArray(100000, 'e');
    SaveProjectResult result;
    {
        const FileSizeLimit diskFull(4096);
        result = saved_.SaveProject();
    }
    // The failure is reported with the file's path and no success text, and the saved page keeps
    // its earlier content.
    EXPECT_EQ(result, SaveProjectResult::PageWriteFailed);
    EXPECT_TRUE(dialogs_.asked().back().text.startsWith("The page could not be written to " +
                                                        SavedFolder("Trip") + "/wgcard.html"));
    for (const QString& text : dialogs_.askedTexts())
        EXPECT_FALSE(text.contains("has been updated")) << "no success is reported";
    EXPECT_EQ(Read(SavedFolder("Trip") + "/wgcard.html"), before);
}

// Empty, blank, missing, parent and a path that climbs back out of Trip all end NotOpened with the
// same last message. Afterwards the work folder still holds its three files.
TEST_F(SavedProjectsTest, OpeningNothingUsable) {
    MakeSavedProject("Trip", {"wgcard.html"});
    for (const QString& selected : {QString(), QStringLiteral("  "), QStringLiteral("Gone"),
                                    QStringLiteral(".."), QStringLiteral("Trip/..")}) {
        SCOPED_TRACE(selected.toStdString());
        EXPECT_EQ(saved_.OpenProject(selected), OpenProjectResult::NotOpened);
        EXPECT_EQ(dialogs_.asked().back().text, Text(138));
        ExpectStillUnsaved();
    }
    EXPECT_EQ(ListFiles(state_.WorkFolder, {}).size(), 3);
}

// The confirm question names the project. Cancel keeps the folder; OK deletes the folder of the
// trimmed name together with its files.
TEST_F(SavedProjectsTest, DeletingAProject) {
    MakeSavedProject("Trip", {"wgcard.html", "rose.gif"});

    dialogs_.Answer(MessageAnswer::Cancel);
    EXPECT_EQ(saved_.DeleteProject("Trip"), DeleteProjectResult::NotDeleted);
    EXPECT_EQ(dialogs_.asked().back().text, "Delete Trip project?");
    EXPECT_TRUE(FolderExists(SavedFolder("Trip")));

    dialogs_.Answer(MessageAnswer::Ok);
    EXPECT_EQ(saved_.DeleteProject(" Trip"), DeleteProjectResult::Deleted);
    EXPECT_FALSE(QFileInfo::exists(SavedFolder("Trip")));
}

// After Trip is opened, it is the project being edited. Each case uses a fresh script holding an
// OK. Only an empty selection and the edited project bring a message, while a missing folder and
// .. return NotDeleted with nothing asked.
TEST_F(SavedProjectsTest, DeletingWhatIsNoOtherSavedProject) {
    MakeSavedProject("Trip", {"wgcard.html"});
    dialogs_.Answer(MessageAnswer::Ok);
    ASSERT_EQ(saved_.OpenProject("Trip"), OpenProjectResult::Opened);
    struct Case {
        const char* name;
        QString selected;
        QStringList asked;
    };
    for (const Case& c : {Case{"nothing selected", "", {Text(138)}}, Case{"missing folder", "Gone", {}},
                          Case{"parent folder", "..", {}},
                          Case{"project being edited",
                               "Trip",
                               {"Trip is the project being edited. Open another project or start a new one "
                                "before deleting it."}}}) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs dialogs;
        SavedProjects saved(state_, workspace_, dialogs, recent_);
        dialogs.Answer(MessageAnswer::Ok);
        EXPECT_EQ(saved.DeleteProject(c.selected), DeleteProjectResult::NotDeleted);
        EXPECT_EQ(dialogs.askedTexts(), c.asked);
    }
    EXPECT_TRUE(FileExists(SavedFolder("Trip") + "/wgcard.html"));
    // blank.html in the top folder still exists, showing that .. removed nothing above saved.
    EXPECT_TRUE(FileExists(dir_.filePath("blank.html")));
}

// SaveProjectAs asks a name even for a saved project. A new name copies the current project into a
// second folder, with the surface's page 1 text, and leaves the first folder's snapshot identical.
// The project's own name writes in place and returns PageUpdated.
TEST_F(SavedProjectsTest, SaveProjectAsKeepsTheOldProjectUntouched) {
    dialogs_.Answer(QString("Trip"));
    ASSERT_EQ(saved_.SaveProject(), SaveProjectResult::Saved);
    const QStringList trip = FolderSnapshot(SavedFolder("Trip"));
    surface_.page = "page 1 for the second card";
    workspace_.PageStepped();

    dialogs_.Answer(QString("Trip for Anna"));
    EXPECT_EQ(saved_.SaveProjectAs(), SaveProjectResult::Saved);

    EXPECT_EQ(FolderSnapshot(SavedFolder("Trip")), trip) << "the first card stays as it was saved";
    EXPECT_EQ(state_.ProjectName, "Trip for Anna");
    EXPECT_EQ(state_.ProjectFolder, SavedFolder("Trip for Anna"));
    EXPECT_EQ(Read(SavedFolder("Trip for Anna") + "/wgcard.html"), "page 1 for the second card");
    EXPECT_EQ(Read(SavedFolder("Trip for Anna") + "/Page2.html"), "page 2 " + kPictureRepaired);
    EXPECT_TRUE(FileExists(SavedFolder("Trip for Anna") + "/rose.gif"));
    // After the copy, the workspace reports nothing unsaved.
    EXPECT_FALSE(workspace_.Unsaved().Any());

    dialogs_.Answer(QString("Trip for Anna"));
    EXPECT_EQ(saved_.SaveProjectAs(), SaveProjectResult::PageUpdated) << "its own name saves it in place";
    EXPECT_TRUE(FolderExists(SavedFolder("Trip for Anna")));
}

// RecentCards lists the newest card first, each with a valid saved value. Opening a card moves it
// to the front. A card whose folder is gone, whether renamed or deleted, drops out.
TEST_F(SavedProjectsTest, RecentCardsFollowSavesAndTheDisk) {
    dialogs_.Answer(QString("Trip"));
    ASSERT_EQ(saved_.SaveProject(), SaveProjectResult::Saved);
    dialogs_.Answer(QString("Party"));
    ASSERT_EQ(saved_.SaveProjectAs(), SaveProjectResult::Saved);
    auto names = [this] {
        QStringList list;
        for (const RecentCards::Card& card : recent_.List()) {
            EXPECT_TRUE(card.saved.isValid()) << card.name.toStdString();
            list << card.name;
        }
        return list;
    };
    EXPECT_EQ(names(), (QStringList{"Party", "Trip"})) << "newest first";

    EXPECT_EQ(saved_.OpenProject("Trip"), OpenProjectResult::Opened);
    EXPECT_EQ(names(), (QStringList{"Trip", "Party"}));

    ASSERT_TRUE(QDir().rename(SavedFolder("Party"), SavedFolder("Feast")));
    EXPECT_EQ(names(), QStringList{"Trip"}) << "a card renamed on disk is dropped";
    // The dropped name is gone from the stored settings entry as well, not only from the returned
    // list.
    EXPECT_FALSE(store_.read(SettingsStore::kSettings, "RecentCards", {}).contains("Party"));

    MakeSavedProject("Birthday", {"wgcard.html"});
    EXPECT_EQ(saved_.OpenProject("Birthday"), OpenProjectResult::Opened);
    dialogs_.Answer(MessageAnswer::Ok);
    EXPECT_EQ(saved_.DeleteProject("Trip"), DeleteProjectResult::Deleted);
    EXPECT_EQ(names(), QStringList{"Birthday"}) << "a deleted card is dropped";

    // Remembering kMax + 2 cards in turn leaves exactly kMax entries, headed by the last one
    // remembered, Card kMax+1; Birthday is no longer among them.
    for (int i = 0; i < RecentCards::kMax + 2; ++i) {
        MakeSavedProject(QString("Card %1").arg(i), {"wgcard.html"});
        recent_.Remember(QString("Card %1").arg(i));
    }
    EXPECT_EQ(names().size(), RecentCards::kMax);
    EXPECT_EQ(names().first(), QString("Card %1").arg(RecentCards::kMax + 1));
}

} // namespace
