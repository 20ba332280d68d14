/*
 * Checks the Make Giftlet File window that ops_ shows: what it displays, how it builds a Giftlet
 * .exe from the project folder into the Giftlet folder, and which messages it asks. Each test
 * starts from a first page written by the fixture, queues answers to the expected dialogs through
 * dialogs_ in the order they come, and then presses the window's buttons, where bCreate(0) builds,
 * bCreate(1) browses and bCreate(2) closes. A built Giftlet is read by skipping the 77,824-byte
 * stub and listing the archive after it, which shows exactly which files went in. Parameterised
 * suites cover file names, failures, the Wine test run and the size estimate.
 */
#include "ArchiveListing.h"
#include "CardFile.h"
#include "GiftletFrame.h"
#include "GiftletNames.h"
#include "GiftletWindowFixture.h"
#include "NumberedTexts.h"
#include "TestPictures.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {

// Numbered texts are stored as UTF-8 bytes and decoded here.
QString Text(int id) {
    return QString::fromUtf8(NumberedText(id).data());
}

class FOpsGiftlet : public GiftletWindowFixture {
protected:
    // Every test starts with a one-word first page, so a build has a file to pack unless a case
    // removes it.
    FOpsGiftlet() { WriteTextFile(Project("wgcard.html"), "<BODY>One</BODY>"); }
};

// The saved GreetName fills the file name, and only the first of the window's two frames shows.
TEST_F(FOpsGiftlet, ShowsTheGiftletFolderAndTheLastName) {
    store_.write(SettingsStore::kSettings, "GreetName", "Birthday.exe");
    ops_.ShowGiftletWindow();
    EXPECT_EQ(ops_.windowTitle(), "Make Giftlet File");
    EXPECT_TRUE(ops_.findChild<QGroupBox*>("FrOps_0")->isVisible());
    EXPECT_FALSE(ops_.findChild<QGroupBox*>("FrOps_1")->isVisible());
    EXPECT_EQ(ops_.tMakePath()->text(), state_.GiftletFolder);
    EXPECT_EQ(ops_.tMakeFileName()->text(), "Birthday.exe");
}

TEST_F(FOpsGiftlet, TellsBeforeBuildingHowLargeTheGiftletWillBeAndWhyExeFilesMayNotArrive) {
    // A photo the page shows, which barely shrinks in the archive, and one no page shows, which is dropped.
    const QByteArray photo = NoiseStartingAs("JPEG", 300 * 1024, 5);
    WriteTextFile(Project("photo.jpg"), photo);
    WriteTextFile(Project("unused.jpg"), QByteArray(200 * 1024, 'u'));
    WriteTextFile(Project("wgcard.html"), R"(<BODY>One<IMG SRC="photo.jpg"></BODY>)");
    // 77,824 bytes of stub, the photo and the page.
    const qint64 told = 77824 + photo.size() + FileSize(Project("wgcard.html"));
    ShowThePageFile();
    ops_.ShowGiftletWindow();
    const QString line = ops_.GiftletWindow().LabArrive()->text();
    EXPECT_TRUE(
        line.startsWith("Will it arrive? This Giftlet will be about 376 KB. Many mail services refuse "
                        ".exe files"))
        << line.toStdString();
    EXPECT_TRUE(line.contains("save a single-file card")) << line.toStdString();

    ops_.bCreate(0)->click();
    // Within 1 % of the size told.
    EXPECT_NEAR(double(FileSize(Out("Greeting.exe"))), double(told), told / 100.0)
        << "the size told is the size built";
}

// The name typed, the text added to the Giftlet folder's path, and the file expected: an empty
// name becomes Greeting.exe, a missing .exe is added, and an upper-case .EXE stays as typed.
struct NameCase {
    const char* name;
    QString typed;
    QString folderEnd;
    QString file;
};

class FOpsGiftletName : public FOpsGiftlet, public testing::WithParamInterface<NameCase> {};

TEST_P(FOpsGiftletName, BuildsTheNamedFileAndRemembersTheName) {
    const NameCase& c = GetParam();
    // No answers the question of testing the new Giftlet.
    dialogs_.Answer(MessageAnswer::No);
    ClickOk(state_.GiftletFolder + c.folderEnd, c.typed);
    ASSERT_TRUE(FileExists(Out(c.file)));
    EXPECT_EQ(dialogs_.askedTexts(), QStringList{GiftletCreatedQuestion(Out(c.file), FileSize(Out(c.file)))});
    EXPECT_EQ(store_.read(SettingsStore::kSettings, "GreetName", ""), c.file);
}

INSTANTIATE_TEST_SUITE_P(Giftlet, FOpsGiftletName,
                         testing::Values(NameCase{"Empty", "", "", "Greeting.exe"},
                                         NameCase{"WithoutExe", "card", "", "card.exe"},
                                         NameCase{"UpperCaseExe", "Card.EXE", "", "Card.EXE"},
                                         NameCase{"FolderWithTrailingSlash", "card", "/", "card.exe"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Cancel on the replace question must leave the old file and the project page as they were.
TEST_F(FOpsGiftlet, CancelOnReplaceKeepsTheFileAndBuildsNothing) {
    WriteTextFile(Out("Greeting.exe"), "old");
    WriteTextFile(Project("Page2.html"), "<BODY>Two</BODY>");
    dialogs_.Answer(MessageAnswer::Cancel);
    ClickOk(state_.GiftletFolder, "Greeting.exe");
    EXPECT_EQ(dialogs_.askedTexts(), QStringList{"File exists. Replace it?"});
    EXPECT_EQ(ReadWholeFile(Out("Greeting.exe")).text, "old");
    EXPECT_EQ(ReadWholeFile(Project("wgcard.html")).text, "<BODY>One</BODY>");
}

TEST_F(FOpsGiftlet, OkOnReplaceWritesTheNewGiftlet) {
    WriteTextFile(Out("Greeting.exe"), "old");
    // Ok answers the replace question, No the test question; "MZ" starts every Windows executable.
    dialogs_.Answer(MessageAnswer::Ok);
    dialogs_.Answer(MessageAnswer::No);
    ClickOk(state_.GiftletFolder, "Greeting.exe");
    EXPECT_TRUE(ReadWholeFile(Out("Greeting.exe")).text.startsWith("MZ"));
}

// The page changes after the window opened; the archive holds the later text, so the page is read
// when the build runs, not when the window opens.
TEST_F(FOpsGiftlet, AnEditMadeWhileTheWindowIsOpenIsInTheGiftlet) {
    surface_.page = "<HTML><BODY>Hello</BODY></HTML>";
    ops_.ShowGiftletWindow();
    surface_.page = "<HTML><BODY>Hello EXTRA</BODY></HTML>";
    dialogs_.Answer(MessageAnswer::No);
    ops_.tMakeFileName()->setText("Greeting.exe");
    ops_.bCreate(0)->click();
    const std::vector<ListedEntry> entries = ListArchive(ReadWholeFile(Out("Greeting.exe")).text.mid(77824));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].data.contains("Hello EXTRA")) << entries[0].data.toStdString();
}

// The card's own words for its next-page links, typed in the Giftlet window, go into this card's Giftlet and
// stay with the card, never in it.
TEST_F(FOpsGiftlet, TheCardsOwnLinkTextGoesIntoItsGiftlet) {
    WriteTextFile(Project("Page2.html"), "<HTML><BODY>Two</BODY></HTML>");
    surface_.page = "<HTML><BODY>One</BODY></HTML>";
    ops_.ShowGiftletWindow();
    auto* link = ops_.GiftletWindow().findChild<QLineEdit*>("tCardLink");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), "") << "no words of its own yet";
    EXPECT_EQ(link->placeholderText(), "Next Page") << "the settings' words show through";

    // The typed words are stored for the card at once, without a build.
    QTest::keyClicks(link, "Page suivante");
    EXPECT_EQ(ReadCardLinkText(state_.ProjectFolder), "Page suivante");
    dialogs_.Answer(MessageAnswer::No);
    ops_.tMakeFileName()->setText("Greeting.exe");
    ops_.bCreate(0)->click();

    const std::vector<ListedEntry> entries = ListArchive(ReadWholeFile(Out("Greeting.exe")).text.mid(77824));
    // Two entries, the two pages: the card's own link file is not packed.
    ASSERT_EQ(entries.size(), 2u) << "the card's own file stays at home";
    const auto page1 = std::find_if(entries.begin(), entries.end(),
                                    [](const ListedEntry& entry) { return entry.name == "wgcard.html"; });
    ASSERT_NE(page1, entries.end());
    EXPECT_TRUE(page1->data.contains(R"(HREF="Page2.html">Page suivante</A>)")) << page1->data.toStdString();
}

// arrange changes the state before the click; message is a numbered text's id, or 0 for the folder
// message.
struct FailureCase {
    const char* name;
    std::function<void(AppState&)> arrange;
    QString folder; // relative to the Giftlet folder
    int message;    // numbered text, or 0 for the folder message
};

class FOpsGiftletFailure : public FOpsGiftlet, public testing::WithParamInterface<FailureCase> {};

// Each failure shows exactly one message, and the window stays open for another try.
TEST_P(FOpsGiftletFailure, ShowsOneMessageAndKeepsTheWindowOpen) {
    const FailureCase& c = GetParam();
    c.arrange(state_);
    ClickOk(state_.GiftletFolder + c.folder, "Greeting.exe");
    const QString expected =
        c.message ? Text(c.message) : QString("Folder path for giftlet file is not valid.");
    EXPECT_EQ(dialogs_.askedTexts(), QStringList{expected});
    EXPECT_TRUE(ops_.isVisible());
}

// The missing folder, a project without its page, and a custom icon chosen but not set, each with
// its own message.
INSTANTIATE_TEST_SUITE_P(
    Giftlet, FOpsGiftletFailure,
    testing::Values(
        FailureCase{"MissingFolder", [](AppState&) {}, "/missing", 0},
        FailureCase{"NoFiles", [](AppState& state) { KillFile(state.ProjectFolder + "/wgcard.html"); }, "",
                    127 + 5},
        FailureCase{"CustomIconNotSet", [](AppState& state) { state.CurIcon = "Custom"; }, "", 127 + 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FOpsGiftlet, BrowseTakesAnExistingFolder) {
    const QString chosen = dir_.filePath("chosen");
    EnsureFolder(chosen);
    // The queued folder answers the Browse dialog, whose title is numbered text 126.
    dialogs_.Answer(chosen);
    ops_.ShowGiftletWindow();
    ops_.bCreate(1)->click();
    EXPECT_EQ(dialogs_.asked().at(0).title, Text(126));
    EXPECT_EQ(ops_.tMakePath()->text(), chosen);
    EXPECT_EQ(state_.GiftletFolder, chosen);
    EXPECT_EQ(store_.read(SettingsStore::kSettings, "CardFol", ""), chosen);
}

// No folder is queued, so Browse gets none; the error shows, the path stays dir_/out and the
// setting is never written.
TEST_F(FOpsGiftlet, BrowseCancelledKeepsTheFolder) {
    ops_.ShowGiftletWindow();
    ops_.bCreate(1)->click();
    EXPECT_EQ(dialogs_.askedTexts().last(), "Error. Folder does not exist.");
    EXPECT_EQ(ops_.tMakePath()->text(), dir_.filePath("out"));
    EXPECT_EQ(store_.read(SettingsStore::kSettings, "CardFol", "unset"), "unset");
}

TEST_F(FOpsGiftlet, CloseHidesTheWindow) {
    ops_.ShowGiftletWindow();
    ops_.bCreate(2)->click();
    EXPECT_FALSE(ops_.isVisible());
}

struct TestRunCase {
    const char* name;
    bool wineInstalled;
    QStringList messages; // after the question whether to test
};

class GiftletTestRunTest : public FOpsGiftlet, public testing::WithParamInterface<TestRunCase> {
protected:
    // PATH is replaced by the temporary folder alone, so only the script written here can be found
    // as wine; it writes its working folder and arguments, joined by "|", to the log.
    GiftletTestRunTest() : path_(qgetenv("PATH")) {
        // A stand-in for Wine that notes where it ran and what it was asked to run.
        if (GetParam().wineInstalled) {
            WriteTextFile(bin_.filePath("wine"),
                          "#!/bin/sh\necho \"$(pwd)|$*\" > '" + Log().toUtf8() + "'\n");
            QFile::setPermissions(bin_.filePath("wine"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", bin_.path().toUtf8());
    }
    // The PATH saved in the constructor is put back after each case.
    ~GiftletTestRunTest() override { qputenv("PATH", path_); }
    QString Log() const { return bin_.filePath("wine.log"); }

    QTemporaryDir bin_;
    QByteArray path_;
};

// Yes to "Do you want to test this package?" runs the Giftlet as a Windows program, or says why it cannot.
TEST_P(GiftletTestRunTest, YesRunsTheGiftletUnderWineOrSaysWhyNot) {
    // Yes answers the test question; asked.mid(1) holds every message shown after it.
    dialogs_.Answer(MessageAnswer::Yes);
    ClickOk(state_.GiftletFolder, "Greeting.exe");
    const QStringList asked = dialogs_.askedTexts();
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_TRUE(asked.first().endsWith("Do you want to test this package?")) << asked.first().toStdString();
    EXPECT_EQ(asked.mid(1), GetParam().messages);
    if (GetParam().wineInstalled) {
        // The script runs apart from the window, so its log is awaited; it must have run in the
        // Giftlet folder with the Giftlet's path as its argument.
        EXPECT_TRUE(QTest::qWaitFor([&] { return FileExists(Log()); }, 15000));
        EXPECT_EQ(ReadWholeFile(Log()).text.trimmed(),
                  (state_.GiftletFolder + "|" + Out("Greeting.exe")).toUtf8());
    } else {
        // Without wine nothing may run; the short wait gives a stray run time to write the log.
        QTest::qWait(200);
        EXPECT_FALSE(FileExists(Log()));
    }
    EXPECT_TRUE(FileExists(Out("Greeting.exe"))) << "the Giftlet stays whatever the test run does";
}

INSTANTIATE_TEST_SUITE_P(
    Giftlet, GiftletTestRunTest,
    testing::Values(TestRunCase{"WineInstalled", true, {}},
                    TestRunCase{
                        "NoWine",
                        false,
                        {"A Giftlet is a Windows program, and Wine, which runs Windows programs here, is "
                         "not installed. The Giftlet file is made: to test it, install Wine, or open it on "
                         "a Windows computer."}}),
    [](const auto& info) { return std::string(info.param.name); });

// Windows cannot hold every name Linux takes: the window names the Giftlet as Windows can and says so.
TEST_F(FOpsGiftlet, ANameWindowsCannotHoldIsMadeSafeAndTheUserIsTold) {
    // Ok acknowledges the renaming notice and No declines the test; ':' and '?' each become '_'.
    dialogs_.Answer(MessageAnswer::Ok);
    dialogs_.Answer(MessageAnswer::No);
    ClickOk(state_.GiftletFolder, "Happy: Birthday?");
    ASSERT_GE(dialogs_.askedTexts().size(), 2);
    EXPECT_EQ(dialogs_.askedTexts().at(0),
              "Windows cannot hold the file name \"Happy: Birthday?.exe\". The giftlet file will be named "
              "\"Happy_ Birthday_.exe\".");
    EXPECT_TRUE(FileExists(Out("Happy_ Birthday_.exe")));
    EXPECT_FALSE(FileExists(Out("Happy: Birthday?.exe")));
    EXPECT_EQ(ops_.tMakeFileName()->text(), "Happy_ Birthday_.exe");
    EXPECT_EQ(store_.read(SettingsStore::kSettings, "GreetName", ""), "Happy_ Birthday_.exe");
}

TEST_F(FOpsGiftlet, ANameInAnyScriptIsBuiltAsTyped) {
    // Non-Latin letters and a character beyond the Basic Multilingual Plane, which QString holds
    // as a surrogate pair.
    const QString name = "\u041e\u0442\u043a\u0440\u044b\u0442\u043a\u0430 \U0001F382.exe";
    dialogs_.Answer(MessageAnswer::No);
    ClickOk(state_.GiftletFolder, name);
    EXPECT_EQ(dialogs_.askedTexts(), QStringList{GiftletCreatedQuestion(Out(name), FileSize(Out(name)))});
}

TEST_F(FOpsGiftlet, ASlashInTheNameIsRefusedWithAClearText) {
    EnsureFolder(Out("Cards"));
    // With the Cards folder present, the name still must not reach into it: nothing is written
    // there or in the Giftlet folder.
    ClickOk(state_.GiftletFolder, "Cards/Anna");
    EXPECT_EQ(dialogs_.askedTexts(),
              QStringList{"A giftlet file name cannot hold \"/\". Type the name alone, "
                          "and choose the folder with Browse."});
    EXPECT_TRUE(QDir(Out("Cards")).isEmpty());
    EXPECT_EQ(ListFiles(state_.GiftletFolder, ""), QStringList{});
}

TEST(GiftletTexts, NoneSpeaksOfADriveLetter) {
    // Texts 128 to 134 must each be present and free of drive letters, which this system does not
    // have.
    for (int id = 128; id <= 134; ++id) {
        EXPECT_FALSE(Text(id).contains("drive", Qt::CaseInsensitive)) << Text(id).toStdString();
        EXPECT_FALSE(Text(id).isEmpty()) << id;
    }
}

// While the Giftlet is made the window answers: the progress bar moves, Cancel is heard, and a cancelled
// build leaves no file behind, nor an older one changed.
TEST_F(FOpsGiftlet, CancelDuringTheBuildLeavesNoGiftletFile) {
    // One large file: the window must answer while it is being compressed, not only between files.
    const QList<QByteArray> words = {"happy ", "birthday ", "dear ", "Anna ", "love ", "sun ", "flowers "};
    // A fixed seed gives the same 8 MB of words each run, large enough that compressing it takes
    // many progress steps.
    QRandomGenerator pick(11);
    QByteArray text;
    while (text.size() < 8 * 1024 * 1024)
        text += words.at(int(pick.bounded(qint64(words.size()))));
    WriteTextFile(Project("tune.wav"), text);
    WriteTextFile(Out("Older.exe"), "an older Giftlet");
    ShowThePageFile();
    ops_.ShowGiftletWindow();
    ops_.tMakeFileName()->setText("Greeting.exe");
    QProgressBar* bar = ops_.GiftletWindow().PrgBuild();
    QList<int> seen;
    // A zero-interval timer fires whenever the event loop turns; it fires during the click only
    // because the build keeps the loop running. It notes -1 while the bar is hidden, and presses
    // Cancel once progress reaches 10.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        seen << (bar->isVisible() ? bar->value() : -1);
        if (bar->isVisible() && bar->value() >= 10)
            ops_.GiftletWindow().bCancelBuild()->click();
    });
    watch.start(0);
    ops_.bCreate(0)->click();
    watch.stop();

    // Progress of at least 10 was seen, so the loop turned during the build.
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](int value) { return value >= 10; }))
        << "the window did not answer during the build";
    // A cancelled build asks nothing, leaves only the older file, hides the bar and enables Create
    // again.
    EXPECT_EQ(dialogs_.askedTexts(), QStringList{});
    EXPECT_EQ(ListFiles(state_.GiftletFolder, ""), QStringList{"Older.exe"});
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(ops_.bCreate(0)->isEnabled());
}

TEST_F(FOpsGiftlet, TheProgressBarReachesTheEnd) {
    WriteTextFile(Project("text.txt"), QByteArray("Happy birthday! ").repeated(40000));
    ShowThePageFile();
    ops_.ShowGiftletWindow();
    ops_.tMakeFileName()->setText("Greeting.exe");
    QProgressBar* bar = ops_.GiftletWindow().PrgBuild();
    // Tracks the highest value the bar ever showed, which must reach 100 by the time the build
    // finishes.
    int highest = 0;
    QObject::connect(bar, &QProgressBar::valueChanged,
                     [&](int value) { highest = std::max(highest, value); });
    dialogs_.Answer(MessageAnswer::No);
    ops_.bCreate(0)->click();
    EXPECT_EQ(highest, 100);
    EXPECT_TRUE(FileExists(Out("Greeting.exe")));
}

// "about 376 KB" gives 376 x 1024 = 385,024 bytes; "about 1.2 MB" gives 1.2 x 1,048,576 =
// 1,258,291.
qint64 ToldSize(const QString& line) {
    // "... about N KB ..." or "... about N.N MB ..."
    const QStringList words = line.split(' ');
    const qsizetype at = words.indexOf("about");
    const double number = words.at(at + 1).toDouble();
    return qint64(number * (words.at(at + 2).startsWith("MB") ? 1024 * 1024 : 1024));
}

struct EstimateCase {
    const char* name;
    // Writes one case's project files through the writer it is given.
    std::function<void(const std::function<void(const QString&, const QByteArray&)>&)> project;
};

class GiftletEstimate : public FOpsGiftlet, public testing::WithParamInterface<EstimateCase> {};

TEST_P(GiftletEstimate, IsWithinFivePercentOfTheBuiltGiftlet) {
    GetParam().project(
        [&](const QString& name, const QByteArray& data) { WriteTextFile(Project(name), data); });
    ShowThePageFile();
    ops_.ShowGiftletWindow();
    const qint64 told = ToldSize(ops_.GiftletWindow().LabArrive()->text());
    dialogs_.Answer(MessageAnswer::No);
    ops_.bCreate(0)->click();
    const qint64 built = FileSize(Out("Greeting.exe"));
    // Anything not larger than the stub would mean no archive was built.
    ASSERT_GT(built, 77824);
    EXPECT_NEAR(double(told), double(built), built * 0.05)
        << ops_.GiftletWindow().LabArrive()->text().toStdString();
}

// Each seed gives different noise, so equal-sized photos stay distinct in the archive.
QByteArray Photo(int seed, int bytes) {
    return NoiseStartingAs("JPEG", bytes, quint32(seed));
}

INSTANTIATE_TEST_SUITE_P(
    Giftlet, GiftletEstimate,
    testing::Values(
        EstimateCase{"Photos",
                     [](const auto& write) {
                         // Six photos of 400 KB of noise, each shown by the page, about 2.4 MB
                         // that barely shrinks.
                         QByteArray page = "<BODY>Photos";
                         for (int i = 0; i < 6; ++i) {
                             write(QString("photo%1.jpg").arg(i), Photo(i, 400 * 1024));
                             page += QString("<IMG SRC=\"photo%1.jpg\">").arg(i).toUtf8();
                         }
                         write("wgcard.html", page + "</BODY>");
                     }},
        // Text shrinks a lot in the archive: counting it as it is on disk would tell far too much.
        EstimateCase{"Text",
                     [](const auto& write) {
                         // 3000 near-identical lines, written into two pages.
                         QByteArray page = "<BODY>";
                         for (int i = 0; i < 3000; ++i)
                             page += "<FONT FACE=\"Arial\">Happy birthday, dear Anna! Line " +
                                     QByteArray::number(i) + "</FONT><BR>";
                         write("wgcard.html", page + "</BODY>");
                         write("Page2.html", page + "</BODY>");
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FOpsGiftlet, TheSizeToldFollowsPicturesAddedWhileTheWindowIsOpen) {
    ShowThePageFile();
    ops_.ShowGiftletWindow();
    const QString before = ops_.GiftletWindow().LabArrive()->text();
    // A project of a 16-byte page adds almost nothing to the 77,824-byte stub, which is 76 KB.
    EXPECT_EQ(ToldSize(before) / 1024, 76) << before.toStdString();
    WriteTextFile(Project("photo.jpg"), Photo(7, 600 * 1024));
    WriteTextFile(Project("wgcard.html"), R"(<BODY>One<IMG SRC="photo.jpg"></BODY>)");
    // The window is not reopened: the label must follow the new picture by itself, within five
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ToldSize(ops_.GiftletWindow().LabArrive()->text()) > 600 * 1024; }, 5000))
        << ops_.GiftletWindow().LabArrive()->text().toStdString();
}

} // namespace
