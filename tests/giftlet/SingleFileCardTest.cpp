/*
 * Checks the single HTML card built from a card project: its pages in order, its pictures carried
 * inside it as data URLs, next-page links that stay inside the file, each page's colours, and a
 * project folder left as it was. The fixture writes a three-page project once, and `Card()` builds
 * the card again from those files on every call. A parameterized suite runs `SaveSingleFileCard`
 * with dialog answers queued in the order the dialogs ask for them. For each case it checks the
 * result code, the target file's bytes and the last dialog shown. A last test aims the save at a
 * folder that does not exist.
 */
#include "SingleFileCard.h"

#include "CardProject.h"
#include "ScriptedDialogs.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh temporary folder holding the written project.
class SingleFileCardTest : public testing::Test {
protected:
    // `dir_` is declared before `state_`, so it is built first and its path is valid when `state_`
    // takes it.
    SingleFileCardTest() : state_(dir_.path()) {
        // The next-page anchors checked below expect exactly this text.
        state_.LinkText = "Next Page";
        WriteCardProject(state_);
    }

    // Builds the card from the files on disk at the moment of the call, so a page rewritten first
    // shows in the result. The returned bytes are read as UTF-8.
    QString Card() const { return QString::fromUtf8(SingleFileCardHtml(state_)); }

    QTemporaryDir dir_;
    AppState state_;
};

TEST_F(SingleFileCardTest, HoldsEveryPageInOrderWithItsTextIntact) {
    const QString card = Card();
    const qsizetype first = card.indexOf(R"(ID="page-1")");
    const qsizetype second = card.indexOf(R"(ID="page-2")");
    // `indexOf` gives -1 for a missing id, so a lost second or third page fails the ordering
    // checks below. For example, a missing page 2 gives second = -1, and first < -1 is false.
    const qsizetype third = card.indexOf(R"(ID="page-3")");
    ASSERT_GE(first, 0) << card.toStdString();
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    // One match for each of the three pages means no page text was dropped or repeated.
    EXPECT_EQ(card.count(kCardWords), 3);
    EXPECT_TRUE(card.contains("<TITLE>For Ana</TITLE>"));
    EXPECT_TRUE(card.contains("This card was made with Pageloft Studio."));
}

TEST_F(SingleFileCardTest, NamesNothingOutsideItself) {
    const QString card = Card();
    // Attributes that load a file, and a style sheet's url().
    const QRegularExpression reference(R"((?:\s(?:SRC|BACKGROUND)="|url\()([^")]*))",
                                       QRegularExpression::CaseInsensitiveOption);
    int references = 0;
    // The pattern takes the value after ` SRC="`, ` BACKGROUND="` or `url(`, in any letter case,
    // up to the next quote or `)`. Every such value must be a data URL, because anything else
    // would load a file.
    for (auto match = reference.globalMatch(card); match.hasNext();) {
        const QString target = match.next().captured(1);
        ++references;
        // The value is cut to 80 characters because data URLs make long failure messages.
        EXPECT_TRUE(target.startsWith("data:image/")) << target.left(80).toStdString();
    }
    // Two photos and the background tile.
    EXPECT_EQ(references, 3);
    // The photo's own bytes appear in base64, so the photo is embedded without being re-encoded.
    EXPECT_TRUE(
        card.contains(QString::fromLatin1(ReadWholeFile(dir_.filePath("card/photo.jpg")).text.toBase64())));
}

TEST_F(SingleFileCardTest, NextPageLinksJumpInsideTheFile) {
    const QString card = Card();
    // Pages 1 and 2 each link once to the page after them. No link names an `.html` file.
    EXPECT_EQ(card.count(R"(HREF="#page-2">Next Page</A>)"), 1) << card.toStdString();
    EXPECT_EQ(card.count(R"(HREF="#page-3">Next Page</A>)"), 1);
    EXPECT_FALSE(card.contains(".html\"", Qt::CaseInsensitive));
}

TEST_F(SingleFileCardTest, GivesAPageWithoutItsNextPageLinkOne) {
    // Replaces page 1 with a body that has no next-page link. The card must add one after the text
    // and a `<BR CLEAR="all">`.
    WriteTextFile(state_.ProjectFolder + "/wgcard.html", "<HTML><BODY>First</BODY></HTML>");
    const QString card = Card();
    EXPECT_TRUE(card.contains(R"(First<BR CLEAR="all">)")) << card.toStdString();
    EXPECT_EQ(card.count(R"(HREF="#page-2">Next Page</A>)"), 1);
}

TEST_F(SingleFileCardTest, CarriesEachPagesColoursToItsCell) {
    const QString card = Card();
    EXPECT_TRUE(card.contains("background-color:#FFF4C0;color:#203040;")) << card.toStdString();
    EXPECT_TRUE(card.contains("#page-1 a:link{color:#C00000}"));
    EXPECT_TRUE(card.contains("color:#006000;font-family: Verdana; font-size: large"));
    EXPECT_TRUE(card.contains("background-color:#102040;color:#FFFFFF;text-align: center; font-size: small"));
}

TEST_F(SingleFileCardTest, LeavesTheProjectFolderAsItWas) {
    const auto before = FolderContents(state_.ProjectFolder);
    // The card is written beside the project folder, not inside it. A snapshot taken before and
    // after the write shows nothing in the project changed.
    ASSERT_EQ(WriteSingleFileCard(state_, dir_.filePath("card.html")).result, CardResult::Written);
    EXPECT_EQ(FolderContents(state_.ProjectFolder), before);
}

// The save command as the user goes through it: the dialogs' answers, what is on disk and what is said.
struct SaveCase {
    // Used as the instance's test name by the naming lambda below.
    const char* name;
    bool targetExists;
    std::vector<std::variant<QString, MessageAnswer>> answers; // "<target>" stands for the target file
    // The project folder exists but holds no page.
    bool emptyProject;
    CardResult result;
    bool cardWritten;    // else an existing target keeps its old bytes and a new one is not made
    QString lastMessage; // the start of the last message shown; "" when the save dialog was the last
    // Given last and defaulted, so most cases can leave it out of their brace list.
    bool photoMissing = false;
};

// Each `SaveCase` is one path through the save command, checked by the test below.
class SaveSingleFileCardTest : public testing::TestWithParam<SaveCase> {};

TEST_P(SaveSingleFileCardTest, WritesOnlyWhatTheUserAgreedTo) {
    const SaveCase& c = GetParam();
    // Each case gets its own folder, so the file count at the end sees only this case's files.
    QTemporaryDir dir;
    AppState state(dir.path());
    state.LinkText = "Next Page";
    if (c.emptyProject)
        EnsureFolder(state.ProjectFolder);
    else
        WriteCardProject(state);
    // The photo is removed after the project is written, so the page still names it.
    if (c.photoMissing)
        KillFile(state.ProjectFolder + "/photo.jpg");
    const QString target = dir.filePath("Card for Ana.html");
    const QByteArray old = "<HTML><BODY>an older card</BODY></HTML>";
    if (c.targetExists)
        WriteTextFile(target, old);
    ScriptedDialogs dialogs;
    for (const auto& answer : c.answers) {
        // `"<target>"` becomes the real path, which is known only once the temporary folder
        // exists.
        if (std::holds_alternative<MessageAnswer>(answer))
            dialogs.Answer(std::get<MessageAnswer>(answer));
        else
            dialogs.Answer(std::get<QString>(answer) == "<target>" ? target : std::get<QString>(answer));
    }

    const CardOutcome outcome = SaveSingleFileCard(state, dialogs, nullptr);

    EXPECT_EQ(outcome.result, c.result);
    const FileText written = ReadWholeFile(target);
    // There are three outcomes: the new card was written, an old target was kept byte for byte, or
    // no file was made.
    if (c.cardWritten) {
        EXPECT_EQ(written.text, SingleFileCardHtml(state));
        EXPECT_EQ(outcome.size, written.text.size());
    } else if (c.targetExists) {
        EXPECT_EQ(written.text, old);
    } else {
        EXPECT_TRUE(written.missing);
    }
    // Checked first because `back()` on an empty list is undefined.
    ASSERT_FALSE(dialogs.asked().empty());
    const ScriptedDialogs::Asked& last = dialogs.asked().back();
    // An empty `lastMessage` means the save dialog was the last thing asked. In
    // "CancelledDialogWritesNothing" no answer is queued, so that dialog is cancelled.
    if (c.lastMessage.isEmpty()) {
        EXPECT_EQ(last.kind, "save");
    } else {
        EXPECT_EQ(last.kind, "message");
        EXPECT_TRUE(last.text.startsWith(c.lastMessage)) << last.text.toStdString();
    }
    // No temporary file is left beside the target.
    EXPECT_EQ(ListFiles(dir.path(), "").size(), (c.cardWritten || c.targetExists) ? 1 : 0);
}

// Worked case "ExistingFileKeptOnCancel": the dialog answers the target, the replace question gets
// Cancel, the result is Cancelled and the old bytes stay. In the missing-picture cases, that
// question comes before the save dialog. So "NotSavedOnNo" needs no target answer.
INSTANTIATE_TEST_SUITE_P(
    Card, SaveSingleFileCardTest,
    testing::Values(SaveCase{"NewFileIsWrittenAndItsSizeTold",
                             false,
                             {"<target>"},
                             false,
                             CardResult::Written,
                             true,
                             "Single-file card saved:"},
                    SaveCase{
                        "CancelledDialogWritesNothing", false, {}, false, CardResult::Cancelled, false, ""},
                    SaveCase{"ExistingFileReplacedOnOk",
                             true,
                             {"<target>", MessageAnswer::Ok},
                             false,
                             CardResult::Written,
                             true,
                             "Single-file card saved:"},
                    SaveCase{"ExistingFileKeptOnCancel",
                             true,
                             {"<target>", MessageAnswer::Cancel},
                             false,
                             CardResult::Cancelled,
                             false,
                             "File exists. Replace it?"},
                    SaveCase{"ProjectWithoutPagesKeepsTheOldFile",
                             true,
                             {"<target>", MessageAnswer::Ok},
                             true,
                             CardResult::NoPages,
                             false,
                             "The project has no page that could be read"},
                    SaveCase{"MissingPictureToldAndNotSavedOnNo",
                             false,
                             {MessageAnswer::No},
                             false,
                             CardResult::Cancelled,
                             false,
                             "These pictures are missing and will not show: photo.jpg.",
                             true},
                    SaveCase{"MissingPictureToldAndSavedAnyway",
                             false,
                             {MessageAnswer::Yes, "<target>"},
                             false,
                             CardResult::Written,
                             true,
                             "Single-file card saved:",
                             true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveSingleFileCard, AFolderThatCannotBeWrittenIsReported) {
    QTemporaryDir dir;
    AppState state(dir.path());
    WriteCardProject(state);
    ScriptedDialogs dialogs;
    const QString target = dir.filePath("no such folder/card.html");
    // The folder is never created, so the write fails, and the message names the full target path.
    dialogs.Answer(target);
    EXPECT_EQ(SaveSingleFileCard(state, dialogs, nullptr).result, CardResult::WriteFailed);
    ASSERT_FALSE(dialogs.askedTexts().isEmpty());
    EXPECT_TRUE(dialogs.askedTexts().last().startsWith("The card could not be written to " + target));
}

} // namespace
