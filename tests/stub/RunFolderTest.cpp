// The stub's run folders, natively: each run extracts into a new folder of its own below the temporary
// folder, named after the Giftlet; a run folder that cannot be made stops the run before anything is written;
// folders that a run made are removed once their marker is a week old, and nothing else ever is.
#include "RunFolder.h"

#include "LibzipArchive.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sys/stat.h>
#include <utime.h>

namespace fs = std::filesystem;

namespace {

constexpr time_t kNow = 1'700'000'000;
constexpr time_t kDay = 24 * 60 * 60;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& item : fs::directory_iterator(folder))
        names.insert(item.path().filename().string());
    return names;
}

int Discard(void*, const char*, unsigned long length) {
    return static_cast<int>(length);
}

class RunFolders : public ::testing::Test {
protected:
    RunFolders() : root_(dir_.path().toStdString()), temp_(root_ / "Temp") { fs::create_directory(temp_); }

    GiftletRun Run(const std::string& ownPath, unsigned long unique = 0x1234abcd) {
        ownPath_ = ownPath;
        tempPath_ = temp_.string();
        return GiftletRun{ownPath_.c_str(), tempPath_.c_str(), unique, kNow};
    }

    // A folder as an earlier run left it, its marker written `age` seconds before now.
    fs::path EarlierRun(const std::string& name, time_t age) {
        fs::path folder = temp_ / name;
        fs::create_directories(folder / "pics");
        std::ofstream(folder / "wgcard.html") << "card";
        std::ofstream(folder / "pics" / "a.gif") << "gif";
        std::ofstream(folder / RUN_FOLDER_MARKER) << "marker";
        Age(folder / RUN_FOLDER_MARKER, age);
        return folder;
    }

    static void Age(const fs::path& path, time_t age) {
        utimbuf times{kNow - age, kNow - age};
        ASSERT_EQ(utime(path.c_str(), &times), 0);
    }

    QTemporaryDir dir_;
    fs::path root_;
    fs::path temp_;
    std::string ownPath_;
    std::string tempPath_;
};

struct NameCase {
    std::string name;
    std::string ownPath;
    std::string folder;
};

const std::vector<NameCase> kNameCases = {
    {"Latin", "C:\\Users\\Anna\\Desktop\\Greeting.exe", "Greeting-1234abcd"},
    {"Cyrillic",
     "C:\\Users\\\u0410\u043d\u043d\u0430\\\u0417\u0430\u0433\u0440\u0443\u0437\u043a\u0438\\"
     "\u041e\u0442\u043a\u0440\u044b\u0442\u043a\u0430.exe",
     "\u041e\u0442\u043a\u0440\u044b\u0442\u043a\u0430-1234abcd"},
    {"Emoji", "C:/Downloads/Birthday \U0001F382.exe", "Birthday \U0001F382-1234abcd"},
    {"ForwardAndBackSlashes", "C:/a\\b/\u8d3a\u5361.exe", "\u8d3a\u5361-1234abcd"},
    // 24 bytes would end inside the sixth emoji: the folder takes five whole ones.
    {"LongNameCutAtACharacter", "a\U0001F382\U0001F382\U0001F382\U0001F382\U0001F382\U0001F382.exe",
     "a\U0001F382\U0001F382\U0001F382\U0001F382\U0001F382-1234abcd"},
    {"NoExtension", "C:\\Cards\\card", "card-1234abcd"},
    {"OnlyAnExtension", "C:\\Cards\\.exe", ".exe-1234abcd"},
    {"NoNameAtAll", "C:\\Cards\\", "Giftlet-1234abcd"},
};

class RunFolderNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(RunFolderNames, ComeFromTheGiftletsNameAndAUniquePart) {
    char name[64];
    ASSERT_EQ(RunFolder_Name(GetParam().ownPath.c_str(), 0x1234abcd, name, sizeof name), 0);
    EXPECT_EQ(std::string(name), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(Stub, RunFolderNames, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(RunFolders, EachRunMakesAMarkedFolderOfItsOwn) {
    const GiftletRun run =
        Run((root_ / "\u0417\u0430\u0433\u0440\u0443\u0437\u043a\u0438" / "Greeting.exe").string());
    char first[1024], second[1024];
    ASSERT_EQ(RunFolder_Make(&run, first, sizeof first), EXTRACT_OK);
    ASSERT_EQ(RunFolder_Make(&run, second, sizeof second), EXTRACT_OK);
    EXPECT_EQ(fs::path(first), temp_ / "Greeting-1234abcd");
    // The first unique part is taken now, so the second run takes the next one.
    EXPECT_EQ(fs::path(second), temp_ / "Greeting-1234abce");
    EXPECT_EQ(Names(temp_), (std::set<std::string>{"Greeting-1234abcd", "Greeting-1234abce"}));
    for (const char* folder : {first, second})
        EXPECT_EQ(Names(folder), std::set<std::string>{RUN_FOLDER_MARKER}) << folder;
}

TEST_F(RunFolders, AFileOfTheSameNameIsPassedByToo) {
    std::ofstream(temp_ / "Greeting-1234abcd") << "someone else's";
    const GiftletRun run = Run("C:\\Greeting.exe");
    char folder[1024];
    ASSERT_EQ(RunFolder_Make(&run, folder, sizeof folder), EXTRACT_OK);
    EXPECT_EQ(fs::path(folder), temp_ / "Greeting-1234abce");
    EXPECT_EQ(ReadAll(temp_ / "Greeting-1234abcd"), "someone else's");
}

TEST_F(RunFolders, NoRunFolderIsOutOfRoomAndWritesNothing) {
    const std::vector<LibzipEntry> card = {{"wgcard.html", "card"}, {"a.gif", "gif"}};
    const fs::path giftlet = root_ / "Greeting.exe";
    ASSERT_TRUE(WriteLibzipArchive(giftlet, card));
    struct Case {
        std::string name;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"TempIsMissing",
         [] {
         }},
        {"TempIsAFile",
         [&] {
             std::ofstream(temp_) << "not a folder";
         }},
        {"TempTakesNoFolder",
         [&] {
             fs::create_directory(temp_);
             fs::permissions(temp_, fs::perms::owner_read | fs::perms::owner_exec);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(temp_);
        c.arrange();
        if (c.name == "TempTakesNoFolder" && geteuid() == 0) {
            fs::remove_all(temp_);
            continue; // the superuser writes into any folder
        }
        const GiftletRun run = Run(giftlet.string());
        char folder[1024] = "unchanged";
        ExtractCallbacks callbacks{nullptr, Discard, nullptr, nullptr, nullptr};
        EXPECT_EQ(RunFolder_Extract(&run, &callbacks, folder, sizeof folder), EXTRACT_DISK_FULL);
        EXPECT_STREQ(folder, "");
        EXPECT_EQ(Names(root_).count("wgcard.html"), 0u);
        if (fs::is_directory(temp_)) {
            fs::permissions(temp_, fs::perms::owner_all);
            EXPECT_TRUE(fs::is_empty(temp_));
        }
        fs::remove_all(temp_);
    }
    EXPECT_EQ(Names(root_), std::set<std::string>{"Greeting.exe"})
        << "something was written beside the Giftlet";
}

TEST_F(RunFolders, AnEmptyTempFolderNameIsRefused) {
    GiftletRun run = Run("C:\\Greeting.exe");
    run.tempFolder = "";
    char folder[1024];
    EXPECT_EQ(RunFolder_Make(&run, folder, sizeof folder), EXTRACT_DISK_FULL);
}

TEST_F(RunFolders, ExtractsTheGiftletIntoItsOwnFolder) {
    const std::vector<LibzipEntry> card = {{"wgcard.html", "card"}, {"pics/a.gif", "gif"}};
    const fs::path giftlet = root_ / "\u8d3a\u5361.exe";
    ASSERT_TRUE(WriteLibzipArchive(giftlet, card));
    const GiftletRun run = Run(giftlet.string());
    char folder[1024];
    ExtractCallbacks callbacks{nullptr, Discard, nullptr, nullptr, nullptr};
    ASSERT_EQ(RunFolder_Extract(&run, &callbacks, folder, sizeof folder), EXTRACT_OK);
    EXPECT_EQ(fs::path(folder), temp_ / "\u8d3a\u5361-1234abcd");
    EXPECT_EQ(ReadAll(fs::path(folder) / "wgcard.html"), "card");
    EXPECT_EQ(ReadAll(fs::path(folder) / "pics" / "a.gif"), "gif");
    EXPECT_EQ(Names(root_), (std::set<std::string>{"Temp", "\u8d3a\u5361.exe"}));
}

TEST_F(RunFolders, OnlyRunFoldersAWeekOldAreRemoved) {
    const fs::path old = EarlierRun("Greeting-00000001", 8 * kDay);
    const fs::path recent = EarlierRun("Greeting-00000002", 6 * kDay);
    // Someone else's old folder without a marker, and one whose "marker" is a folder.
    fs::create_directory(temp_ / "other");
    std::ofstream(temp_ / "other" / "notes.txt") << "keep";
    Age(temp_ / "other" / "notes.txt", 30 * kDay);
    fs::create_directories(temp_ / "odd" / RUN_FOLDER_MARKER);
    Age(temp_ / "odd" / RUN_FOLDER_MARKER, 30 * kDay);
    // An old marker in a file of Temp itself marks nothing.
    std::ofstream(temp_ / RUN_FOLDER_MARKER) << "marker";
    Age(temp_ / RUN_FOLDER_MARKER, 30 * kDay);
    // A read-only file in an old run folder goes with it.
    std::ofstream(old / "locked.txt") << "locked";
    fs::permissions(old / "locked.txt", fs::perms::owner_read);

    const GiftletRun run = Run("C:\\Greeting.exe");
    RunFolder_RemoveOld(&run);

    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(recent / "pics" / "a.gif"));
    EXPECT_EQ(ReadAll(temp_ / "other" / "notes.txt"), "keep");
    EXPECT_TRUE(fs::is_directory(temp_ / "odd" / RUN_FOLDER_MARKER));
    EXPECT_TRUE(fs::exists(temp_ / RUN_FOLDER_MARKER));
}

// A link met on the way is removed as a link: what it leads to is never touched, and a link in Temp to a
// folder with an old marker is not a run folder.
TEST_F(RunFolders, LinksAreNeverFollowed) {
    const fs::path outside = root_ / "outside";
    fs::create_directory(outside);
    std::ofstream(outside / "precious.txt") << "precious";
    std::ofstream(outside / RUN_FOLDER_MARKER) << "marker";
    Age(outside / RUN_FOLDER_MARKER, 30 * kDay);
    const fs::path old = EarlierRun("Greeting-00000001", 8 * kDay);
    fs::create_directory_symlink(outside, old / "pics" / "link");
    fs::create_symlink(outside / "precious.txt", old / "file-link.txt");
    fs::create_directory_symlink(outside, temp_ / "Linked-00000002");

    const GiftletRun run = Run("C:\\Greeting.exe");
    RunFolder_RemoveOld(&run);

    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::is_symlink(temp_ / "Linked-00000002"));
    EXPECT_EQ(Names(outside), (std::set<std::string>{"precious.txt", RUN_FOLDER_MARKER}));
    EXPECT_EQ(ReadAll(outside / "precious.txt"), "precious");
}

// Deeper than a run ever removes, the folder stays for a later run instead of costing the stack.
TEST_F(RunFolders, AVeryDeepRunFolderIsLeftStanding) {
    const fs::path old = EarlierRun("Greeting-00000001", 8 * kDay);
    fs::path deep = old;
    for (int level = 0; level < 40; ++level)
        deep /= "d";
    fs::create_directories(deep);
    std::ofstream(deep / "leaf.txt") << "leaf";

    const GiftletRun run = Run("C:\\Greeting.exe");
    RunFolder_RemoveOld(&run);

    EXPECT_TRUE(fs::exists(old / RUN_FOLDER_MARKER)) << "the marker goes only with its folder";
    EXPECT_FALSE(fs::exists(old / "wgcard.html"));
}

} // namespace
