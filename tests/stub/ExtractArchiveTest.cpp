// The archive reader on archives of every shape it must handle: result code, files written, reports, and that
// nothing is ever written outside the target folder.
#include "ExtractRun.h"
#include "ZipBuilder.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sys/resource.h>

namespace zb = zipbuilder;
namespace fs = std::filesystem;

namespace {

// The pages end in CRLF, and the exact comparison of contents means extraction must keep these
// bytes unchanged.
const std::string kPage = "<html><body><font face=\"Arial\">Happy birthday!</font></body></html>\r\n";
const std::string kPage2 = "<html><body>Page two, with a <img src=\"a.gif\"></body></html>\r\n";
// An absolute path outside every run folder. The AbsoluteName row names it, and every archive row
// checks afterwards that it was not created.
const std::string kAbsoluteEvil = "/tmp/pls-stub-test-absolute-evil.txt";

// The bytes are generated the same way on every call, so the archive and kCardFiles hold identical
// picture content.
std::string Picture() {
    std::string gif = "GIF89a";
    for (int i = 0; i < 3000; ++i)
        gif.push_back(static_cast<char>((i * 7919) % 251));
    return gif;
}

// The card as three entries. The picture is stored uncompressed, while the pages use the builder's
// default method.
std::vector<zb::Entry> CardEntries() {
    return {{.name = "wgcard.html", .data = kPage},
            {.name = "a.gif", .data = Picture(), .method = zb::kStored},
            {.name = "Page2.html", .data = kPage2}};
}

// What a complete extraction of Card() must leave below the target, with exact contents.
const std::map<std::string, std::string> kCardFiles = {
    {"wgcard.html", kPage}, {"a.gif", Picture()}, {"Page2.html", kPage2}};

std::string Card() {
    return zb::Build(CardEntries()).bytes;
}

// Starts with "MZ" and is filled with a repeating pattern. It is put in front of archives to model
// an executable with the archive appended.
std::string StubBytes() {
    std::string stub(77824, '\0');
    stub.replace(0, 2, "MZ");
    for (std::size_t i = 64; i < stub.size(); i += 3)
        stub[i] = static_cast<char>(i % 253);
    return stub;
}

// Writes value into four bytes starting at at, lowest byte first, which is the byte order zip
// fields use. The string must already be long enough.
void PutLe32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
}

// The card with one field of the first central header (or of the end record) overwritten.
std::string CardWithCentralField(std::size_t field, std::uint32_t value) {
    // find locates the first central directory header by its "PK\x01\x02" signature, so field is
    // an offset within that header. The rows use 20 for the compressed size and 42 for the local
    // header offset.
    std::string bytes = Card();
    PutLe32(bytes, bytes.find("PK\x01\x02") + field, value);
    return bytes;
}

std::string CardWithOneSafeEntryAnd(const std::string& name) {
    // The named entry comes first and wgcard.html second, so refusing that name must not stop the
    // safe entry that follows.
    return zb::Build({{.name = name, .data = "evil"}, {.name = "wgcard.html", .data = kPage}}).bytes;
}

// Exactly compares the result code with ==, and AtLeast with >=, for rows where more than one
// problem may raise the code.
enum class Expect { Exactly, AtLeast };

// One row: make builds the archive bytes, result is the code to expect, files lists what must be
// found with exact contents, and folders lists paths that must exist as directories.
struct ArchiveCase {
    std::string name;
    std::function<std::string()> make;
    int result;
    Expect compare;
    std::map<std::string, std::string> files; // below the target, with their contents
    std::string reportHas;                    // empty: no report at all
    std::vector<std::string> folders = {};
};

// Lets gtest print a failing parameter by its name instead of its members.
std::ostream& operator<<(std::ostream& out, const ArchiveCase& c) {
    return out << c.name;
}

// Each row runs on a fresh ExtractRun. An empty reportHas requires the run to report nothing at
// all, and a non-empty one only has to appear somewhere in the reports.
const std::vector<ArchiveCase> kCases = {
    {"GiftletWithStubInFront", [] { return StubBytes() + Card(); }, 0, Expect::Exactly, kCardFiles, ""},
    {"PlainArchive", Card, 0, Expect::Exactly, kCardFiles, ""},
    {"TruncatedFront",
     [] { return Card().substr(10); },
     2,
     Expect::AtLeast,
     {{"a.gif", Picture()}, {"Page2.html", kPage2}},
     "missing 10 bytes in zipfile"},
    {"LongestComment", [] { return zb::Build(CardEntries(), {.comment = std::string(65535, 'c')}).bytes; }, 0,
     Expect::Exactly, kCardFiles, ""},
    {"CommentHoldingEndSignature",
     [] { return zb::Build(CardEntries(), {.comment = "see PK\x05\x06 here"}).bytes; }, 0, Expect::Exactly,
     kCardFiles, ""},
    {"OnlyEntryHasUnsupportedMethod",
     [] { return zb::Build({{.name = "x.bin", .data = "xx", .method = 14}}).bytes; },
     81,
     Expect::Exactly,
     {},
     "unsupported compression method 14"},
    {"OnlyEntryNeedsNewerVersion",
     [] { return zb::Build({{.name = "x.bin", .data = "xx", .versionNeeded = 45}}).bytes; },
     81,
     Expect::Exactly,
     {},
     "need PK compat. v4.5 (can do v2.0)"},
    {"UnsupportedMethodBesideGoodEntries",
     [] {
         // Copies the card's entries so one more entry can be appended after the three good ones.
         auto entries = CardEntries();
         // The unsupported method is reported, yet the expected result stays 0 because the other
         // entries extract.
         entries.push_back({.name = "x.bin", .data = "xx", .method = 12});
         return zb::Build(entries).bytes;
     },
     0, Expect::Exactly, kCardFiles, "unsupported compression method 12"},
    {"ChangedByteInDeflatedEntry",
     [] {
         // Puts 20000 'x' ahead of the page, so the first entry's data is larger than in the plain
         // card.
         auto entries = CardEntries();
         entries[0].data = std::string(20000, 'x') + kPage;
         zb::Archive archive = zb::Build(entries);
         // Flips a byte five bytes into the first entry's data. That entry is reported by name,
         // while the two entries after it must still come out intact.
         archive.bytes[archive.dataOffsets[0] + 5] ^= 0x55;
         return archive.bytes;
     },
     2,
     Expect::AtLeast,
     {{"a.gif", Picture()}, {"Page2.html", kPage2}},
     "wgcard.html"},
    {"FoldersFromNames",
     [] {
         // The data-less "docs/" is a folder entry, and the backslash in "x\\y.txt" acts as a
         // separator, which gives the file x/y.txt and the folder x.
         return zb::Build({{.name = "pics/a.gif", .data = Picture()},
                           {.name = "docs/"},
                           {.name = "x\\y.txt", .data = "y"}})
             .bytes;
     },
     0,
     Expect::Exactly,
     {{"pics/a.gif", Picture()}, {"x/y.txt", "y"}},
     "creating: pics",
     {"pics", "docs", "x"}},
    {"ClimbingOut",
     [] { return CardWithOneSafeEntryAnd("../evil.txt"); },
     2,
     Expect::AtLeast,
     {{"wgcard.html", kPage}},
     "skipping: ../evil.txt"},
    {"ClimbingOutBelowAFolder",
     [] { return CardWithOneSafeEntryAnd("sub/../../evil.txt"); },
     2,
     Expect::AtLeast,
     {{"wgcard.html", kPage}},
     "skipping: sub/../../evil.txt"},
    {"ClimbingOutWithBackslashes",
     [] { return CardWithOneSafeEntryAnd("..\\evil.txt"); },
     2,
     Expect::AtLeast,
     {{"wgcard.html", kPage}},
     "skipping"},
    {"ClimbingOutWithTrailingBlank",
     [] { return CardWithOneSafeEntryAnd("sub/.. /../evil.txt"); },
     2,
     Expect::AtLeast,
     {{"wgcard.html", kPage}},
     "skipping"},
    {"AbsoluteName",
     [] { return CardWithOneSafeEntryAnd(kAbsoluteEvil); },
     2,
     Expect::AtLeast,
     {{"wgcard.html", kPage}},
     "skipping"},
    {"DriveLetter",
     [] { return CardWithOneSafeEntryAnd("C:evil.txt"); },
     2,
     Expect::AtLeast,
     {{"wgcard.html", kPage}},
     "skipping: C:evil.txt"},
    {"OnlyUnsafeEntries",
     [] { return zb::Build({{.name = "../evil.txt", .data = "evil"}}).bytes; },
     2,
     Expect::Exactly,
     {},
     "skipping"},
    {"DeflateBombPastStatedSize",
     [] {
         // One mebibyte of 'z' is stated as only 1000 bytes. Exactly the stated 1000 bytes must be
         // written, and the overrun must be reported.
         return zb::Build({{.name = "bomb.txt", .data = std::string(1 << 20, 'z'), .statedSize = 1000}})
             .bytes;
     },
     2,
     Expect::Exactly,
     {{"bomb.txt", std::string(1000, 'z')}},
     "invalid compressed data to inflate"},
    {"StoredDataPastStatedSize",
     [] {
         // The same check for stored data: 5000 bytes are present, 100 are stated, and 100 must be
         // written.
         return zb::Build({{.name = "big.txt",
                            .data = std::string(5000, 's'),
                            .method = zb::kStored,
                            .statedSize = 100}})
             .bytes;
     },
     2,
     Expect::Exactly,
     {{"big.txt", std::string(100, 's')}},
     "invalid compressed data to extract"},
    {"CompressedSizePastEndOfFile",
     [] { return CardWithCentralField(20, 0x7FFFFFF0); },
     51,
     Expect::Exactly,
     {{"a.gif", Picture()}, {"Page2.html", kPage2}},
     "runs past the end of the zipfile"},
    {"LocalOffsetPastEndOfFile",
     [] { return CardWithCentralField(42, 0x00FFFFFF); },
     3,
     Expect::Exactly,
     {{"a.gif", Picture()}, {"Page2.html", kPage2}},
     "bad local header offset 16777215"},
    {"EntryCountTooHigh",
     [] {
         // The two entry counts sit 8 and 10 bytes after the end record's signature. Setting their
         // low bytes to 4 claims one entry more than the three present, so the fourth lookup fails
         // after the real files are written.
         std::string bytes = Card();
         std::size_t end = bytes.rfind("PK\x05\x06");
         bytes[end + 8] = bytes[end + 10] = 4;
         return bytes;
     },
     3, Expect::Exactly, kCardFiles, "expected central file header signature not found (file #4)"},
    {"NoEntriesCounted",
     [] {
         std::string bytes = Card();
         std::size_t end = bytes.rfind("PK\x05\x06");
         // With both counts set to zero, the expected result is 11, with nothing extracted and no
         // report.
         bytes[end + 8] = bytes[end + 10] = 0;
         return bytes;
     },
     11,
     Expect::Exactly,
     {},
     ""},
    {"VmsEntryMayNeedVersion42",
     [] { return zb::Build({{.name = "v.txt", .data = "vms", .versionNeeded = 42, .hostSystem = 2}}).bytes; },
     0,
     Expect::Exactly,
     {{"v.txt", "vms"}},
     ""},
    {"NoEndRecord",
     [] { return std::string(5000, 'r'); },
     2,
     Expect::Exactly,
     {},
     "End-of-central-directory signature not found"},
    {"StubWithoutArchive", StubBytes, 2, Expect::Exactly, {}, "End-of-central-directory signature not found"},
    {"EmptyArchive", [] { return zb::Build({}).bytes; }, 1, Expect::Exactly, {}, "zipfile is empty"},
    {"NullCentralDirectoryOffset", [] { return zb::Build(CardEntries(), {.centralOffsetZero = true}).bytes; },
     2, Expect::Exactly, kCardFiles, "NULL central directory offset"},
    {"OffsetsCountFromFileStart",
     [] {
         // Both offset bases equal the stub's length, so every recorded offset counts from the
         // start of the whole file rather than from where the archive begins.
         return StubBytes() +
                zb::Build(CardEntries(), {.localOffsetBase = 77824, .centralOffsetBase = 77824}).bytes;
     },
     0, Expect::Exactly, kCardFiles, ""},
    {"CentralDirectoryRetriedWithoutShift",
     [] { return zb::Build(CardEntries(), {.centralSizeShortfall = 4}).bytes; }, 2, Expect::Exactly,
     kCardFiles, ""},
    {"LocalHeadersRetriedWithoutShift",
     [] { return StubBytes() + zb::Build(CardEntries(), {.localOffsetBase = 77824}).bytes; }, 2,
     Expect::Exactly, kCardFiles, "bad local header offset"},
    {"SizesInDataDescriptor",
     [] { return zb::Build({{.name = "wgcard.html", .data = kPage, .flags = 8}}).bytes; },
     0,
     Expect::Exactly,
     {{"wgcard.html", kPage}},
     ""},
    {"NameLongerThanPathBuffer",
     [] {
         // Appends "folder/" until the name reaches at least 400 characters: 58 repeats give 406,
         // and "x.txt" makes 411. Result 1 and a truncation report are expected, with nothing
         // written.
         std::string name;
         while (name.size() < 400)
             name += "folder/";
         return zb::Build({{.name = name + "x.txt", .data = "deep"}}).bytes;
     },
     1,
     Expect::Exactly,
     {},
     "filename too long--truncating."},
    {"FlaggedUtf8NamesInEveryScript",
     [] {
         // Flag 0x800 marks each name as UTF-8. The names cover Latin and Cyrillic letters, a CJK
         // folder, and a character that takes four bytes in UTF-8.
         return zb::Build({{.name = "r\u00f6se.jpg", .data = "latin", .flags = 0x800},
                           {.name = "\u0440\u043e\u0437\u0430.png", .data = "cyrillic", .flags = 0x800},
                           {.name = "\u73ab\u7470/\u82b1.gif", .data = "cjk", .flags = 0x800},
                           {.name = "\U0001F339.jpg", .data = "emoji", .flags = 0x800}})
             .bytes;
     },
     0,
     Expect::Exactly,
     {{"r\u00f6se.jpg", "latin"},
      {"\u0440\u043e\u0437\u0430.png", "cyrillic"},
      {"\u73ab\u7470/\u82b1.gif", "cjk"},
      {"\U0001F339.jpg", "emoji"}},
     "creating: \u73ab\u7470"},
};

class ArchiveCases : public ::testing::TestWithParam<ArchiveCase> {};

TEST_P(ArchiveCases, ResultFilesAndReports) {
    const ArchiveCase& c = GetParam();
    ExtractRun run;
    // make runs fresh for each case, so no row shares bytes with another.
    int result = run.Extract(c.make());
    if (c.compare == Expect::Exactly)
        EXPECT_EQ(result, c.result) << run.reports;
    else
        EXPECT_GE(result, c.result) << run.reports;
    for (const auto& [name, content] : c.files) {
        // value_or("(missing)") turns an absent file into text that no expected content equals, so
        // the check below fails for a missing file.
        std::string extracted = run.Read(name).value_or("(missing)");
        // Comparing inside EXPECT_TRUE prints only the sizes on a mismatch instead of both full
        // contents.
        EXPECT_TRUE(extracted == content)
            << name << ": " << extracted.size() << " bytes, " << content.size() << " expected";
    }
    for (const std::string& folder : c.folders)
        EXPECT_TRUE(fs::is_directory(run.target() / folder)) << folder;
    if (c.reportHas.empty())
        EXPECT_EQ(run.reports, "");
    else
        EXPECT_NE(run.reports.find(c.reportHas), std::string::npos) << run.reports;
    // The run's root may hold only the target folder and archive.zip; anything else there was
    // written outside the target.
    for (const fs::directory_entry& item : fs::directory_iterator(run.root()))
        EXPECT_TRUE(item.path().filename() == "target" || item.path().filename() == "archive.zip")
            << "written outside the target: " << item.path();
    // Checked for every row, not only AbsoluteName, so that no name in any row reaches that path.
    EXPECT_FALSE(fs::exists(kAbsoluteEvil));
}

INSTANTIATE_TEST_SUITE_P(Stub, ArchiveCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// Windows would open a device, a data stream or another file for these names, in whatever part of the path
// they stand; their near-misses are ordinary names.
struct WindowsNameCase {
    // name is the instance suffix, entryName is the entry placed before wgcard.html, and refused
    // says whether extraction must skip it.
    std::string name;
    std::string entryName;
    bool refused;
};

std::ostream& operator<<(std::ostream& out, const WindowsNameCase& c) {
    return out << c.name;
}

// The refused names are device names with any extension or as any folder part, including those
// with superscript digits one to three. Colons, trailing dots or blanks in any part, and a part
// that is only a blank, are refused too. Longer names, numbers beyond nine, superscript four, a
// device word after the first dot, inner or leading dots and blanks, and "." parts are accepted.
const std::vector<WindowsNameCase> kWindowsNameCases = {
    {"Con", "CON", true},
    {"PrnWithExtension", "prn.html", true},
    {"AuxMixedCase", "aUx.gif", true},
    {"NulWithExtension", "nul.txt", true},
    {"Com1MixedCase", "Com1.png", true},
    {"Com9", "COM9", true},
    {"Lpt1", "lpt1.jpg", true},
    {"Lpt9WithTwoExtensions", "lpt9.tar.gz", true},
    {"ComSuperscriptOne", "COM\u00b9.png", true},
    {"ComSuperscriptTwo", "com\u00b2", true},
    {"ComSuperscriptThree", "Com\u00b3.txt", true},
    {"LptSuperscriptOne", "LPT\u00b9", true},
    {"LptSuperscriptTwo", "lpt\u00b2.png", true},
    {"LptSuperscriptThree", "lpt\u00b3.gif", true},
    {"DeviceWithBlankBeforeItsDot", "con .txt", true},
    {"DeviceAsFolder", "con/a.png", true},
    {"DeviceAsInnerFolder", "pics/Nul/a.png", true},
    {"DeviceAsFolderBehindBackslash", "pics\\aux\\a.png", true},
    {"DeviceAsFolderEntry", "lpt3/", true},
    {"ColonForDataStream", "a.png:hidden", true},
    {"ColonInFolder", "pics:x/a.png", true},
    {"DriveLetterInInnerPart", "pics/C:a.png", true},
    {"TrailingDot", "a.png.", true},
    {"TrailingDots", "a.png..", true},
    {"TrailingBlank", "a.png ", true},
    {"FolderWithTrailingDot", "pics./a.png", true},
    {"FolderWithTrailingBlank", "pics /a.png", true},
    {"BlankFolder", "pics/ /a.png", true},
    {"LongerThanADevice", "CONSOLE.txt", false},
    {"ComTen", "com10.png", false},
    {"NulAsStart", "nullable.png", false},
    {"LptWithoutNumber", "lpt.png", false},
    {"DeviceRenamedByTheBuilder", "con_.txt", false},
    {"DeviceAfterTheFirstDot", "card.con", false},
    {"ComSuperscriptFour", "com\u2074.png", false},
    {"ComSuperscriptOneTwice", "com\u00b9\u00b9.png", false},
    {"LongerThanADeviceAsFolder", "pics/console/a.png", false},
    {"BlankInside", "a b.png", false},
    {"DotsInside", "a..png", false},
    {"LeadingDot", ".hidden", false},
    {"LeadingBlank", " a.png", false},
    {"CurrentFolderPart", "pics/./a.png", false},
};

// Every file and folder below the target, relative to it.
std::set<std::string> TargetListing(const ExtractRun& run) {
    // Lists the target recursively, with paths relative to it and forward slashes, so each folder
    // shows up as its own entry.
    std::set<std::string> listing;
    for (const fs::directory_entry& item : fs::recursive_directory_iterator(run.target()))
        listing.insert(item.path().lexically_relative(run.target()).generic_string());
    return listing;
}

class WindowsNameCases : public ::testing::TestWithParam<WindowsNameCase> {};

TEST_P(WindowsNameCases, RefusedNameWritesNothingAndTheNeighbourIsExtracted) {
    const WindowsNameCase& c = GetParam();
    ExtractRun run;
    int result = run.Extract(CardWithOneSafeEntryAnd(c.entryName));
    // The neighbour must be extracted whether or not the other name is refused.
    EXPECT_EQ(run.Read("wgcard.html").value_or("(missing)"), kPage);
    std::set<std::string> expected = {"wgcard.html"};
    if (c.refused) {
        // A refused name makes the whole result EXTRACT_ERROR even though the neighbour was
        // written, and the reports name both the entry and the reason.
        EXPECT_EQ(result, EXTRACT_ERROR) << run.reports;
        EXPECT_NE(run.reports.find("skipping: " + c.entryName), std::string::npos) << run.reports;
        EXPECT_NE(run.reports.find("name reserved or changed by Windows"), std::string::npos) << run.reports;
    } else {
        EXPECT_EQ(result, EXTRACT_OK) << run.reports;
        EXPECT_EQ(run.Read(c.entryName).value_or("(missing)"), "evil");
        // For an accepted name, every leading part of the normalised path is expected in the
        // listing. For example, "pics/./a.png" normalises to "pics/a.png" and adds "pics/a.png"
        // and "pics".
        for (fs::path part = fs::path(c.entryName).lexically_normal(); !part.empty();
             part = part.parent_path())
            expected.insert(part.generic_string());
    }
    // The listing must match exactly, so a refused name must leave behind neither a file nor a
    // folder.
    EXPECT_EQ(TargetListing(run), expected);
}

INSTANTIATE_TEST_SUITE_P(Stub, WindowsNameCases, ::testing::ValuesIn(kWindowsNameCases),
                         [](const auto& info) { return info.param.name; });

// A file-size limit makes writes fail as on a full disk; the extraction stops at the first failed write.
TEST(ExtractArchive, FailedWriteIsDiskFullAndEndsTheExtraction) {
    ExtractRun run;
    std::string archive = zb::Build({{.name = "big.bin", .data = std::string(300000, 'b')},
                                     {.name = "after.txt", .data = "after"}})
                              .bytes;
    // The archive is written before the limit is set, since the limit applies to every write the
    // process makes.
    std::ofstream(run.root() / "archive.zip", std::ios::binary) << archive;
    rlimit saved{};
    // The old limit is kept in saved and restored right after the extraction, so later tests run
    // without it.
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    limited.rlim_cur = 100000;
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignoring it makes
    // the oversized write fail with an error instead.
    auto previous = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limited);
    // big.bin holds 300000 bytes against a limit of 100000, so its writing fails part way through.
    int result = run.ExtractFile(run.root() / "archive.zip");
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    EXPECT_EQ(result, EXTRACT_DISK_FULL) << run.reports;
    EXPECT_NE(run.reports.find("write error (disk full?)."), std::string::npos) << run.reports;
    // after.txt follows the failed entry and must not exist.
    EXPECT_FALSE(fs::exists(run.target() / "after.txt"));
}

// Thousands of entries may share the same data; the stated sizes of what was written count towards the cap.
TEST(ExtractArchive, TotalPastFourGibibytesStopsAsOnAFullDisk) {
    ExtractRun run;
    // 3u << 30 is 3221225472, which still fits in 32 bits. statedSize makes each one-byte entry
    // claim that size.
    const std::uint32_t threeGibibytes = 3u << 30;
    int result = run.Extract(zb::Build({{.name = "first.bin", .data = "1", .statedSize = threeGibibytes},
                                        {.name = "second.bin", .data = "2", .statedSize = threeGibibytes},
                                        {.name = "third.txt", .data = "3"}})
                                 .bytes);
    // Three plus three gibibytes passes the four-gibibyte cap at the second entry, so only
    // first.bin exists afterwards.
    EXPECT_EQ(result, EXTRACT_DISK_FULL) << run.reports;
    EXPECT_TRUE(fs::exists(run.target() / "first.bin"));
    EXPECT_FALSE(fs::exists(run.target() / "second.bin"));
    EXPECT_FALSE(fs::exists(run.target() / "third.txt"));
    EXPECT_NE(run.reports.find("second.bin:  write error (disk full?)."), std::string::npos) << run.reports;
}

TEST(ExtractArchive, TotalUpToTheCapIsWritten) {
    ExtractRun run;
    // 2u << 30 twice totals exactly four gibibytes, which must still be written in full.
    const std::uint32_t twoGibibytes = 2u << 30;
    run.Extract(zb::Build({{.name = "first.bin", .data = "1", .statedSize = twoGibibytes},
                           {.name = "second.bin", .data = "2", .statedSize = twoGibibytes}})
                    .bytes);
    EXPECT_TRUE(fs::exists(run.target() / "second.bin")) << run.reports;
    EXPECT_EQ(run.reports.find("disk full"), std::string::npos) << run.reports;
}

// A link left in the target is replaced; what it pointed to outside stays untouched.
TEST(ExtractArchive, LinksInTheTargetAreNotFollowed) {
    ExtractRun run;
    // The outside file and folder sit in the run's root, beside the target.
    const fs::path outsideFile = run.root() / "outside.txt";
    const fs::path outsideFolder = run.root() / "elsewhere";
    std::ofstream(outsideFile) << "keep me";
    fs::create_directories(outsideFolder);
    fs::create_directories(run.target());
    // The links carry the names of the archive's entries: one points to the outside file, the
    // other to the outside folder.
    fs::create_symlink(outsideFile, run.target() / "wgcard.html");
    fs::create_directory_symlink(outsideFolder, run.target() / "pics");
    int result = run.Extract(
        zb::Build({{.name = "wgcard.html", .data = kPage}, {.name = "pics/a.gif", .data = Picture()}}).bytes);
    EXPECT_EQ(result, EXTRACT_OK) << run.reports;
    // Extraction must write real files where the links stood, not write through them.
    EXPECT_EQ(run.Read("wgcard.html").value_or(""), kPage);
    EXPECT_EQ(run.Read("pics/a.gif").value_or(""), Picture());
    EXPECT_FALSE(fs::is_symlink(run.target() / "wgcard.html"));
    EXPECT_FALSE(fs::is_symlink(run.target() / "pics"));
    std::ifstream kept(outsideFile);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");
    // The outside folder stays empty, so pics/a.gif did not go through the folder link.
    EXPECT_TRUE(fs::is_empty(outsideFolder));
}

TEST(ExtractArchive, MissingArchiveFileCannotBeOpened) {
    ExtractRun run;
    // A path to a file that does not exist must give EXTRACT_CANNOT_OPEN along with its matching
    // report.
    EXPECT_EQ(run.ExtractFile(run.root() / "no-such.exe"), EXTRACT_CANNOT_OPEN);
    EXPECT_NE(run.reports.find("cannot find myself!"), std::string::npos);
}

} // namespace
