// The built stub under Wine, end to end: a Giftlet (the stub with an archive appended) is started from
// another folder; its files must appear in a folder of the run's own below the user's temporary folder and
// nowhere else, the exit code must be 0, and the page must be handed to the desktop's opener only when
// everything was extracted. The opener is a recording stand-in (WineHarness). The 32-bit stub needs a kernel
// that runs 32-bit programs; where it does not, those rows are skipped and the same sources built for 64-bit
// Wine stand in.
#include "LibzipArchive.h"
#include "WineHarness.h"

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <utime.h>

namespace fs = std::filesystem;

namespace {

// Entries are compared byte for byte after extraction, so the trailing CR LF must come out of the
// run folder exactly as it went into the archive.
const std::string kPage = "<html><body>Happy birthday from Wine!</body></html>\r\n";

// The page names every picture of kCardInEveryScript by the same string that the archive stores it
// under, so a card whose names were changed on the way would show broken pictures.
const std::string kPictureNamingPage =
    "<html><body><img src=\"r\u00f6se.jpg\"><img src=\"\u0440\u043e\u0437\u0430.png\">"
    "<img src=\"\u73ab\u7470.gif\"><img src=\"\U0001F339.jpg\"></body></html>\r\n";

// libzip flags these names as UTF-8; the page names them as they are.
const std::vector<LibzipEntry> kCardInEveryScript = {{"wgcard.html", kPictureNamingPage},
                                                     {"r\u00f6se.jpg", "latin"},
                                                     {"\u0440\u043e\u0437\u0430.png", "cyrillic"},
                                                     {"\u73ab\u7470.gif", "cjk"},
                                                     {"\U0001F339.jpg", "emoji"}};

// name goes into the Wine prefix folder and into the test names, stub is the built stub copied
// into each Giftlet, and loader is the program that CanRun checks and that runs it.
struct WineTarget {
    std::string name;
    std::string stub;
    std::string loader;
};

// Every suite below is combined with both rows, so each case runs once per stub build, each in a
// prefix of its own.
const std::vector<WineTarget> kTargets = {{"Win32", PLS_PACKSTUB_EXE, "/usr/lib/wine/wine"},
                                          {"Win64", PLS_PACKSTUB64_EXE, "/usr/lib/wine/wine64"}};

// Reads in binary so CR LF stays as written; a file that cannot be opened reads as an empty
// string, so a comparison fails instead of throwing.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Counts only the folder's direct entries, not what lies below them; a missing folder throws from
// directory_iterator.
std::size_t CountEntries(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Shared by the three suites, whose SetUp calls Start first: root_, stub_ and wine_ stay unset
// until it has run.
class WineStub {
protected:
    void Start(const WineTarget& target) {
        // A skip raised here during SetUp marks the test skipped, and googletest then does not run
        // its body.
        if (!WineHarness::CanRun(target.loader))
            GTEST_SKIP() << target.loader << " cannot run on this machine";
        // root_ lives in a QTemporaryDir, so everything the test writes there goes with the
        // fixture.
        root_ = dir_.path().toStdString();
        stub_ = target.stub;
        // Built only after the loader check, which is why wine_ is an optional; each target keeps
        // its own prefix folder below PLS_WINE_PREFIX_ROOT.
        wine_.emplace(root_, fs::path(PLS_WINE_PREFIX_ROOT) / ("wine-prefix-" + target.name), target.loader);
    }

    // Writes the stub with `archive` appended (nothing appended when it is empty) as `folder`/`name`.
    fs::path MakeGiftlet(const std::string& folder, const std::string& name,
                         const std::vector<LibzipEntry>& archive) {
        fs::create_directories(root_ / folder);
        const fs::path giftlet = root_ / folder / name;
        // Overwriting lets a test write a Giftlet of a name that already exists.
        fs::copy_file(stub_, giftlet, fs::copy_options::overwrite_existing);
        // With no entries the Giftlet is the bare stub, which StubWithoutArchiveOpensNothing
        // relies on.
        if (!archive.empty()) {
            // The archive is built as a file of its own and then appended raw after the stub's
            // bytes.
            EXPECT_TRUE(WriteLibzipArchive(root_ / "card.zip", archive));
            std::ofstream(giftlet, std::ios::binary | std::ios::app) << ReadAll(root_ / "card.zip");
            fs::remove(root_ / "card.zip");
        }
        return giftlet;
    }

    // Run folders of earlier tests in the same prefix would make the counts of RunFolders and of
    // Temp wrong, so every test empties Temp first; it must come after UseTempFolder, since
    // TempFolder changes with it.
    void EmptyTempFolder() {
        fs::create_directories(wine_->TempFolder());
        for (const fs::directory_entry& item : fs::directory_iterator(wine_->TempFolder()))
            fs::remove_all(item.path());
    }

    // Runs the Giftlet from a folder of its own; the exit code must be 0 and nothing may appear there.
    void RunGiftlet(const fs::path& giftlet) {
        // The program is started with this empty folder as its working folder, so anything written
        // relative to it shows up in the check below.
        fs::create_directories(root_ / "run");
        EXPECT_EQ(wine_->RunProgram(giftlet, root_ / "run"), 0);
        EXPECT_TRUE(fs::is_empty(root_ / "run"))
            << "files appeared in the folder the Giftlet was started from";
        // Each Giftlet must therefore sit alone in its folder: two Giftlets in one folder would
        // fail this count of 1.
        EXPECT_EQ(CountEntries(giftlet.parent_path()), 1u) << "files appeared beside the Giftlet";
    }

    // Owns root_, and removes it and everything below it when the fixture ends.
    QTemporaryDir dir_;
    fs::path root_;
    std::string stub_;
    // The harness that runs programs in the target's prefix and reports the run folders and the
    // opened files.
    std::optional<WineHarness> wine_;
};

// The archive reader's outcome decides whether the page opens.
struct ExtractCase {
    // The case name, which forms part of the test's name and so may hold only letters, digits and
    // underscores.
    std::string name;
    std::vector<LibzipEntry> archive; // empty: the stub alone
    // True expects exactly one opened file, the run folder's wgcard.html; false expects an empty
    // opener log.
    bool opensPage;
    // Only archive entries listed here have their extracted data compared; other entries are not
    // read.
    std::vector<std::string> extracted;
    // Names that must not exist in the run folder.
    std::vector<std::string> notExtracted;
};

// In the third row the other entries still arrive while the page stays closed, so opening depends
// on every entry succeeding, not on the page being present.
const std::vector<ExtractCase> kExtractCases = {
    {"GiftletOpensItsPage",
     {{"wgcard.html", kPage}, {"pics/a.gif", "GIF89a picture"}, {"Page2.html", "two"}},
     true,
     {"wgcard.html", "pics/a.gif", "Page2.html"},
     {}},
    {"StubWithoutArchiveOpensNothing", {}, false, {}, {"wgcard.html"}},
    {"EncryptedEntryAmongOthersOpensNothing",
     {{"wgcard.html", kPage}, {"secret.txt", "psst", "secret"}, {"b.txt", "bee"}},
     false,
     {"wgcard.html", "b.txt"},
     {"secret.txt"}},
    {"Utf8NamesArriveUnderTheirRealNames",
     kCardInEveryScript,
     true,
     {"wgcard.html", "r\u00f6se.jpg", "\u0440\u043e\u0437\u0430.png", "\u73ab\u7470.gif", "\U0001F339.jpg"},
     {"r\u00c3\u00b6se.jpg"}},
};

class WineExtraction : public WineStub, public ::testing::TestWithParam<std::tuple<WineTarget, ExtractCase>> {
protected:
    void SetUp() override { Start(std::get<0>(GetParam())); }
};

TEST_P(WineExtraction, ExtractsIntoARunFolderAndOpensThePageOnlyWhenAllWentWell) {
    const ExtractCase& c = std::get<1>(GetParam());
    const fs::path giftlet = MakeGiftlet("giftlet", "Greeting.exe", c.archive);
    // Emptying Temp first lets RunFolders find only this run's folder and lets Temp's entry count
    // below be exactly 1.
    EmptyTempFolder();

    RunGiftlet(giftlet);

    const std::vector<fs::path> runs = wine_->RunFolders();
    ASSERT_EQ(runs.size(), 1u) << "every run makes one folder of its own";
    const fs::path run = runs[0];
    // 9 is the length of "Greeting-"; the unique part after it is not checked.
    EXPECT_EQ(run.filename().string().substr(0, 9), "Greeting-");
    if (c.opensPage) {
        // fs::canonical throws when wgcard.html is missing, which also fails the test.
        EXPECT_EQ(wine_->OpenedFiles(), std::vector<fs::path>{fs::canonical(run / "wgcard.html")})
            << wine_->OpenerLog();
    } else {
        // An empty log means nothing reached the opener at all.
        EXPECT_EQ(wine_->OpenerLog(), "");
    }
    for (const LibzipEntry& entry : c.archive) {
        if (std::find(c.extracted.begin(), c.extracted.end(), entry.name) != c.extracted.end()) {
            EXPECT_EQ(ReadAll(run / entry.name), entry.data) << entry.name;
        }
    }
    for (const std::string& name : c.notExtracted)
        EXPECT_FALSE(fs::exists(run / name)) << name;
    // Temp must hold the run folder and nothing beside it.
    EXPECT_EQ(CountEntries(wine_->TempFolder()), 1u) << "files appeared in Temp beside the run folder";
}

INSTANTIATE_TEST_SUITE_P(Stub, WineExtraction,
                         ::testing::Combine(::testing::ValuesIn(kTargets),
                                            ::testing::ValuesIn(kExtractCases)),
                         [](const auto& info) {
                             // Gives names such as Win32_GiftletOpensItsPage.
                             return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
                         });

// Any Giftlet name, any folder it is started from, any user's temporary folder: the card opens.
struct NamingCase {
    std::string name;
    std::string giftlet;
    std::string folder;
    std::string tempFolder; // below C:\users\<user>
};

// Each row mixes the scripts and blanks of the Giftlet's name, its folder and the temporary folder
// differently.
const std::vector<NamingCase> kNamingCases = {
    {"CyrillicNameFolderAndTemp", "\u041e\u0442\u043a\u0440\u044b\u0442\u043a\u0430.exe",
     "\u0417\u0430\u0433\u0440\u0443\u0437\u043a\u0438", "\u0412\u0440\u0435\u043c"},
    {"EmojiNameChineseFolderEmojiTemp", "Birthday \U0001F382.exe", "\u4e0b\u8f7d", "Temp \U0001F381"},
    {"ChineseNameCyrillicFolderEmojiTemp", "\u8d3a\u5361.exe",
     "\u0417\u0430\u0433\u0440\u0443\u0437\u043a\u0438", "\U0001F381 \u0412\u0440\u0435\u043c"},
    {"ChineseNameChineseFolderCyrillicTemp", "\u8d3a\u5361.exe", "\u4e0b\u8f7d", "\u0412\u0440\u0435\u043c"},
};

class WineNaming : public WineStub, public ::testing::TestWithParam<std::tuple<WineTarget, NamingCase>> {
protected:
    void SetUp() override { Start(std::get<0>(GetParam())); }
};

TEST_P(WineNaming, EveryGiftletNameFolderAndTempFolderOpensTheCard) {
    const NamingCase& c = std::get<1>(GetParam());
    const fs::path giftlet = MakeGiftlet(c.folder, c.giftlet, kCardInEveryScript);
    // Must come before EmptyTempFolder, which empties whatever temporary folder is current.
    wine_->UseTempFolder(c.tempFolder);
    EmptyTempFolder();

    RunGiftlet(giftlet);

    const std::vector<fs::path> runs = wine_->RunFolders();
    ASSERT_EQ(runs.size(), 1u);
    // Dropping the last four bytes removes ".exe", so "Greeting.exe" gives "Greeting"; every
    // Giftlet name here must end that way.
    const std::string stem = c.giftlet.substr(0, c.giftlet.size() - 4);
    // The comparison is in bytes, so multi-byte names work as long as the folder name begins with
    // the stem and a hyphen.
    EXPECT_EQ(runs[0].filename().string().substr(0, stem.size() + 1), stem + "-");
    EXPECT_EQ(wine_->OpenedFiles(), std::vector<fs::path>{fs::canonical(runs[0] / "wgcard.html")})
        << wine_->OpenerLog();
    for (const LibzipEntry& entry : kCardInEveryScript)
        EXPECT_EQ(ReadAll(runs[0] / entry.name), entry.data) << entry.name;
}

INSTANTIATE_TEST_SUITE_P(Stub, WineNaming,
                         ::testing::Combine(::testing::ValuesIn(kTargets), ::testing::ValuesIn(kNamingCases)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
                         });

class WineRuns : public WineStub, public ::testing::TestWithParam<WineTarget> {
protected:
    void SetUp() override { Start(GetParam()); }
};

// The first card is still open in the browser when the second arrives: its Next Page must still be its own.
TEST_P(WineRuns, TwoGiftletsKeepTheirFilesApart) {
    // Both Giftlets have the same name in different folders, so their run folders share the stem
    // and can differ only in the unique part.
    const fs::path first =
        MakeGiftlet("first", "Greeting.exe",
                    {{"wgcard.html", "first card, page 1"}, {"Page2.html", "first card, page 2"}});
    const fs::path second =
        MakeGiftlet("second", "Greeting.exe",
                    {{"wgcard.html", "second card, page 1"}, {"Page2.html", "second card, page 2"}});
    EmptyTempFolder();

    // The runs follow one another, and the second starts while the first run's files are still in
    // place.
    RunGiftlet(first);
    RunGiftlet(second);

    const std::vector<fs::path> opened = wine_->OpenedFiles(2);
    ASSERT_EQ(opened.size(), 2u) << wine_->OpenerLog();
    // Different parent folders show that the second run did not write into the first one's folder.
    EXPECT_NE(opened[0].parent_path(), opened[1].parent_path());
    EXPECT_EQ(ReadAll(opened[0]), "first card, page 1");
    // Each card's second page is read from beside its own first page, as the browser would find
    // it.
    EXPECT_EQ(ReadAll(opened[0].parent_path() / "Page2.html"), "first card, page 2");
    EXPECT_EQ(ReadAll(opened[1]), "second card, page 1");
    EXPECT_EQ(ReadAll(opened[1].parent_path() / "Page2.html"), "second card, page 2");
    // Both run folders remain.
    EXPECT_EQ(wine_->RunFolders().size(), 2u);
}

TEST_P(WineRuns, RunFoldersAWeekOldAreRemovedAtTheNextRun) {
    // Emptied first so that only the folders made below are present when the Giftlet runs.
    EmptyTempFolder();
    const fs::path temp = wine_->TempFolder();
    const auto earlierRun = [&](const std::string& name, int days) {
        fs::create_directories(temp / name / "pics");
        std::ofstream(temp / name / "wgcard.html") << "old card";
        std::ofstream(temp / name / "pics" / "a.gif") << "old picture";
        std::ofstream(temp / name / "pageloft-giftlet.run") << "marker";
        // Ages are counted back from the current clock, because the stub under Wine judges them
        // against the time of the run.
        const time_t when = time(nullptr) - days * 24 * 60 * 60;
        utimbuf times{when, when};
        // Sets both access and change time of the marker; the result of utime is not checked.
        utime((temp / name / "pageloft-giftlet.run").c_str(), &times);
    };
    // 8 days is past a week and so is removed; 2 days is not.
    earlierRun("Greeting-00000001", 8);
    earlierRun("Greeting-00000002", 2);
    // A folder without a marker, which must survive whatever its age.
    fs::create_directory(temp / "someone-else");
    std::ofstream(temp / "someone-else" / "notes.txt") << "keep";

    RunGiftlet(MakeGiftlet("giftlet", "Greeting.exe", {{"wgcard.html", kPage}}));

    EXPECT_FALSE(fs::exists(temp / "Greeting-00000001"));
    EXPECT_EQ(ReadAll(temp / "Greeting-00000002" / "pics" / "a.gif"), "old picture");
    EXPECT_EQ(ReadAll(temp / "someone-else" / "notes.txt"), "keep");
    // The 2 are Greeting-00000002 and the new run's folder; someone-else is not counted among
    // them.
    EXPECT_EQ(wine_->RunFolders().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Stub, WineRuns, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return info.param.name; });

} // namespace
