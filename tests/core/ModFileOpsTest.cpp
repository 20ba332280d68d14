/*
 * Exercises the file helpers in a fresh temporary folder per test: byte-exact reads and writes,
 * replacing read-only targets, and writes, copies and moves under a lowered file size limit that
 * must fail while leaving the old file whole and no temporary behind. Tree deletion is checked on
 * read-only entries and on symbolic links, followed by folder copies, listings, sizes and the name
 * helpers. When run by the superuser, a parameterized case switches the filesystem identity so
 * that permission bits apply, and checks that reading, sizing and copying from a file leave its
 * mode as set.
 */
#include "ModFileOps.h"

#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class ModFileOpsTest : public testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }
    // Creates the parent folders first, so nested names such as card/pics/deep/a.gif can be made;
    // the ASSERT ends only this helper, so the calling test goes on after a failed write.
    void Make(const QString& name, const QByteArray& text = "x") {
        QDir().mkpath(QFileInfo(Path(name)).path());
        ASSERT_TRUE(WriteTextFile(Path(name), text));
    }
    // Leaves read and execute for the owner; execute keeps a read-only folder enterable, so its
    // contents can still be listed.
    static void MakeReadOnly(const QString& path) {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }

    // Each test gets its own QTemporaryDir, which removes itself and its contents when the fixture
    // is destroyed.
    QTemporaryDir dir_;
};

TEST_F(ModFileOpsTest, WriteAndReadKeepEveryByte) {
    // The explicit size keeps the bytes after the embedded NUL, which the const char* constructor
    // alone would drop; the invalid UTF-8 shows that no text decoding happens on the way.
    const QByteArray text("<P>caf\xC3\xA9 \xFF\xFE bad utf-8\0and a NUL</P>", 36);
    ASSERT_TRUE(WriteTextFile(Path("page.html"), text));
    const FileText read = ReadWholeFile(Path("page.html"));
    EXPECT_FALSE(read.missing);
    EXPECT_EQ(read.text, text);
}

TEST_F(ModFileOpsTest, ReadOfMissingFileSaysSo) {
    const FileText read = ReadWholeFile(Path("none.html"));
    EXPECT_TRUE(read.missing);
    EXPECT_TRUE(read.text.isEmpty());
    // A folder path reads as missing, the same as an absent file.
    EXPECT_TRUE(ReadWholeFile(dir_.path()).missing) << "a folder is no file";
}

TEST_F(ModFileOpsTest, WriteReplacesReadOnlyFile) {
    Make("page.html", "old");
    MakeReadOnly(Path("page.html"));
    ASSERT_TRUE(WriteTextFile(Path("page.html"), "new"));
    EXPECT_EQ(ReadWholeFile(Path("page.html")).text, "new");
}

// A write that fails half-way (here: the file size limit, as on a full disk) must leave the old page whole.
TEST_F(ModFileOpsTest, FailedWriteLeavesOldFileIntact) {
    Make("page.html", "<HTML>the old page</HTML>");
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Crossing the limit would otherwise raise SIGXFSZ and end the process; with the signal
    // ignored, the write fails with an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so no privilege is needed and the saved value can be put
    // back; 100000 bytes crosses 4096 long before the end.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);

    const bool written = WriteTextFile(Path("page.html"), QByteArray(100000, 'n'));

    // The limit and the handler are restored before any check, so a failing expectation cannot
    // leave the rest of the suite running under them.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadWholeFile(Path("page.html")).text, "<HTML>the old page</HTML>");
    // An empty filter lists every file, so any leftover temporary would show up here.
    EXPECT_EQ(ListFiles(dir_.path(), {}), QStringList{"page.html"}) << "no temporary file left behind";
}

// Each row gives a writer taking the target and then the source; only copies use the source, whose
// sourceSize bytes are written before the limit is set so that making it cannot fail.
struct FullDiskCase {
    const char* name;
    std::function<bool(const QString& target, const QString& source)> write;
    int sourceSize = 0; // bytes of the file to copy, made before the disk fills
};

class FullDiskTest : public ModFileOpsTest, public testing::WithParamInterface<FullDiskCase> {};

// Whatever writes a whole file reports a full disk and leaves the old file whole, also when the new content
// is small enough to sit in a buffer until the end.
TEST_P(FullDiskTest, TheOldFileStaysWholeAndTheWriterSaysSo) {
    Make("page.html", "<HTML>the old page</HTML>");
    if (GetParam().sourceSize > 0)
        Make("source.bin", QByteArray(GetParam().sourceSize, 's'));
    bool written = true;
    {
        // The inner scope ends fullDisk before the checks, so reading back and listing run after
        // it is gone.
        const FileSizeLimit fullDisk(4096);
        written = GetParam().write(Path("page.html"), Path("source.bin"));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadWholeFile(Path("page.html")).text, "<HTML>the old page</HTML>");
    QStringList left = ListFiles(dir_.path(), {});
    // source.bin is the copy's input, not a leftover, so it is dropped before the comparison.
    left.removeAll("source.bin");
    EXPECT_EQ(left, QStringList{"page.html"}) << "no temporary file left behind";
}

// Adapts CopyFileOver, which takes the source first, to the rows' target-first order.
bool Copy(const QString& target, const QString& source) {
    return CopyFileOver(source, target);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FullDiskTest,
    testing::Values(FullDiskCase{"SmallWrite",
                                 [](const QString& target, const QString&) {
                                     // 8000 bytes is over the 4096 limit yet small enough to sit
                                     // in a buffer, so the error may first show when the buffer is
                                     // flushed.
                                     return WriteTextFile(target, QByteArray(8000, 'n'));
                                 }},
                    FullDiskCase{"LargeWrite",
                                 [](const QString& target, const QString&) {
                                     return WriteTextFile(target, QByteArray(100000, 'n'));
                                 }},
                    FullDiskCase{
                        "WriteInPieces",
                        [](const QString& target, const QString&) {
                            // Each 3000-byte piece fits under 4096 on its own; only their
                            // 6000-byte total crosses the limit.
                            return WriteFilePieces(target, {QByteArray(3000, 'a'), QByteArray(3000, 'b')});
                        }},
                    FullDiskCase{"SmallCopy", Copy, 8000}, FullDiskCase{"LargeCopy", Copy, 100000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModFileOpsTest, AMoveThatCannotBeWrittenKeepsTheSource) {
    Make("photo.jpg", QByteArray(8000, 'p'));
    {
        const FileSizeLimit fullDisk(4096);
        // The result is ignored; the checks below decide: the source keeps its 8000 bytes and no
        // target is made.
        MoveFileOver(Path("photo.jpg"), Path("moved.jpg"));
    }
    EXPECT_EQ(ReadWholeFile(Path("photo.jpg")).text, QByteArray(8000, 'p'));
    EXPECT_FALSE(FileExists(Path("moved.jpg")));
}

TEST_F(ModFileOpsTest, DeleteTreeRemovesReadOnlyFilesAndFolders) {
    Make("card/wgcard.html");
    Make("card/.hidden");
    Make("card/pics/deep/a.gif");
    MakeReadOnly(Path("card/wgcard.html"));
    MakeReadOnly(Path("card/pics/deep/a.gif"));
    // Unlinking a.gif needs write permission on deep, which this takes away.
    MakeReadOnly(Path("card/pics/deep"));

    // A trailing slash on the tree path must still reach the same folder.
    DeleteTree(Path("card") + "/");

    EXPECT_FALSE(QFileInfo::exists(Path("card")));
}

// Links inside the tree, and a tree that is itself a link, go as links: what they point to stays as it was.
TEST_F(ModFileOpsTest, DeleteTreeNeverFollowsLinks) {
    Make("elsewhere/photos/rose.gif", "rose");
    Make("elsewhere/letter.html", "letter");
    MakeReadOnly(Path("elsewhere/letter.html"));
    Make("card/wgcard.html");
    ASSERT_TRUE(QFile::link(Path("elsewhere/photos"), Path("card/photos")));
    ASSERT_TRUE(QFile::link(Path("elsewhere/letter.html"), Path("card/letter.html")));
    // A dangling link, whose target never exists.
    ASSERT_TRUE(QFile::link(Path("elsewhere/gone"), Path("card/dangling")));
    // Here the tree itself is a link to elsewhere, and deleting it must remove only the link.
    ASSERT_TRUE(QFile::link(Path("elsewhere"), Path("linked card")));

    DeleteTree(Path("card"));
    DeleteTree(Path("linked card"));

    EXPECT_FALSE(QFileInfo::exists(Path("card")));
    // exists follows links and elsewhere is still there, so only isSymLink shows that the link
    // itself went.
    EXPECT_FALSE(QFileInfo(Path("linked card")).isSymLink());
    EXPECT_EQ(ReadWholeFile(Path("elsewhere/photos/rose.gif")).text, "rose");
    EXPECT_EQ(ReadWholeFile(Path("elsewhere/letter.html")).text, "letter");
    // letter.html was made read-only; a write bit here would mean a chmod went through the card's
    // link.
    EXPECT_FALSE(QFile::permissions(Path("elsewhere/letter.html")) & QFileDevice::WriteOwner)
        << "permissions are not changed through a link";
}

TEST_F(ModFileOpsTest, DeleteTreeLeavesFilesAlone) {
    Make("page.html");
    // A plain file is no tree, so DeleteTree leaves it in place.
    DeleteTree(Path("page.html"));
    EXPECT_TRUE(FileExists(Path("page.html")));
}

TEST_F(ModFileOpsTest, CopyFolderFilesCodes) {
    Make("src/a.html");
    Make("src/b.gif");
    Make("src/sub/c.html");
    Make("taken/x");

    // An existing target is refused before anything is copied.
    EXPECT_EQ(CopyFolderFiles(Path("src"), Path("taken")), CopyFolderResult::TargetExists);
    EXPECT_EQ(CopyFolderFiles(Path("none"), Path("dst")), CopyFolderResult::SourceMissing);
    // A missing source leaves no empty target behind.
    EXPECT_FALSE(QFileInfo::exists(Path("dst")));
    EXPECT_EQ(CopyFolderFiles(Path("src"), Path("dst")), CopyFolderResult::Copied);
    EXPECT_EQ(ListFiles(Path("dst"), {}), (QStringList{"a.html", "b.gif"})) << "subfolders are not copied";
}

TEST_F(ModFileOpsTest, MoveAndCopyOfMissingSourceChangeNothing) {
    Make("target.html", "keep");
    // With the source absent, none of these calls may change target.html.
    MoveFileOver(Path("none.html"), Path("target.html"));
    CopyFileOver(Path("none.html"), Path("target.html"));
    KillFile(Path("none.html"));
    EXPECT_EQ(ReadWholeFile(Path("target.html")).text, "keep");
}

TEST_F(ModFileOpsTest, MoveReplacesReadOnlyTarget) {
    Make("Page3.html", "three");
    Make("Page2.html", "two");
    MakeReadOnly(Path("Page2.html"));
    MoveFileOver(Path("Page3.html"), Path("Page2.html"));
    EXPECT_EQ(ReadWholeFile(Path("Page2.html")).text, "three");
    EXPECT_FALSE(FileExists(Path("Page3.html")));
}

TEST_F(ModFileOpsTest, ListingsAndSizes) {
    Make("wgcard.html", "12345");
    Make("Page2.HTML");
    Make(".hidden.html");
    Make("pic.gif");
    Make("saved/one/x");
    Make("saved/.trash/x");

    // The extension match ignores case and includes hidden files; the folder saved is not listed.
    EXPECT_EQ(ListFiles(dir_.path(), "html"), (QStringList{".hidden.html", "Page2.HTML", "wgcard.html"}));
    // Four files sit at the top: wgcard.html, Page2.HTML, .hidden.html and pic.gif.
    EXPECT_EQ(ListFiles(dir_.path(), {}).size(), 4);
    EXPECT_TRUE(ListFiles(Path("none"), "html").isEmpty());
    // Hidden folders such as .trash are left out.
    EXPECT_EQ(ListSubfolders(Path("saved")), QStringList{"one"});
    EXPECT_EQ(FileSize(Path("wgcard.html")), 5);
    // A missing file reports size 0.
    EXPECT_EQ(FileSize(Path("none")), 0);
}

// The superuser reads every file whatever its mode. While this lives, the thread reaches `paths` (a folder
// and what is in it) as their ordinary owner would; an ordinary user already does.
class AsOrdinaryOwner {
public:
    // Switches only when the effective user is the superuser; otherwise permission bits already
    // apply and the guard does nothing.
    explicit AsOrdinaryOwner(const QStringList& paths) : switched_(geteuid() == 0) {
        if (!switched_)
            return;
        for (const QString& path : paths)
            owned_ = owned_ && chown(QFile::encodeName(path).constData(), kUser, kUser) == 0;
        // Changes only the identity used for file access checks, so the thread can switch back in
        // the destructor.
        setfsuid(kUser);
    }
    // Gives file access back to the superuser when the guard goes out of scope.
    ~AsOrdinaryOwner() {
        if (switched_)
            setfsuid(0);
    }
    // Copying is forbidden, so setfsuid(0) runs once per switch.
    AsOrdinaryOwner(const AsOrdinaryOwner&) = delete;
    AsOrdinaryOwner& operator=(const AsOrdinaryOwner&) = delete;
    bool Owned() const { return owned_; }

private:
    static constexpr uid_t kUser = 65534;
    bool switched_;
    bool owned_ = true;
};

// The permission bits as "chmod" takes them: "444".
std::string Octal(mode_t mode) {
    // Base 8 with no leading zero: 0444 gives "444" and 0 gives "0".
    return QString::number(mode, 8).toStdString();
}

std::string ModeOf(const QString& path) {
    struct stat info {};
    // The 07777 mask drops the file-type bits in st_mode; a failed stat gives "no file", which no
    // mode string can equal.
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? Octal(info.st_mode & 07777) : "no file";
}

// readable says whether the owner can read a file with this mode, which decides the expected read
// and copy results.
struct ModeCase {
    const char* name;
    mode_t mode;
    bool readable;
};

class KeptMode : public ModFileOpsTest, public testing::WithParamInterface<ModeCase> {};

// The permissions are the user's: a file that the program only reads stays as the user set it.
TEST_P(KeptMode, ReadingSizingAndCopyingFromLeaveTheModeAsItWas) {
    const ModeCase& row = GetParam();
    const QString card = Path("card.html");
    Make("card.html", "12345");
    // The folder is handed over too, so that copy.html can be created in it under the switched
    // identity.
    const AsOrdinaryOwner owner({dir_.path(), card});
    ASSERT_TRUE(owner.Owned());
    ASSERT_EQ(chmod(QFile::encodeName(card).constData(), row.mode), 0);
    const FileText read = ReadWholeFile(card);
    EXPECT_EQ(ModeOf(card), Octal(row.mode)) << "after it was read";
    EXPECT_EQ(FileSize(card), 5);
    EXPECT_EQ(ModeOf(card), Octal(row.mode)) << "after its size was taken";
    EXPECT_EQ(CopyFileOver(card, Path("copy.html")), row.readable);
    EXPECT_EQ(ModeOf(card), Octal(row.mode)) << "after it was copied from";
    // An unreadable file reads as missing, with empty text.
    EXPECT_EQ(read.missing, !row.readable);
    EXPECT_EQ(read.text, row.readable ? "12345" : "");
    // A failed copy leaves no copy.html, which then reads as empty.
    EXPECT_EQ(ReadWholeFile(Path("copy.html")).text, row.readable ? "12345" : "");
}

INSTANTIATE_TEST_SUITE_P(Modes, KeptMode,
                         testing::Values(ModeCase{"ReadOnly", 0444, true},
                                         ModeCase{"NoPermissions", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ModFileOpsNames, FileNameOfAndTrimAtNul) {
    EXPECT_EQ(FileNameOf("/a/b/card.zip"), "card.zip");
    // Only the part after the last slash counts: a trailing slash gives an empty name, and so does
    // a name with no slash at all.
    EXPECT_EQ(FileNameOf("/a/b/"), "");
    EXPECT_EQ(FileNameOf("card.zip"), "");
    // Everything from the first NUL on is dropped; without one, the text comes back whole.
    EXPECT_EQ(TrimAtNul(QString("abc") + QChar(0) + "def"), "abc");
    EXPECT_EQ(TrimAtNul("abc"), "abc");
}

} // namespace
