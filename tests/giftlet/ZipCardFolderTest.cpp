#include "ZipCardFolder.h"

#include "ArchiveListing.h"
#include "ModFileOps.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class ZipCardFolderTest : public testing::Test {
protected:
    ZipCardFolderTest() { folder_ = dir_.path(); }
    void Write(const QString& name, const QByteArray& data) { WriteTextFile(folder_ + "/" + name, data); }
    QString Archive() const { return folder_ + "/card.zip"; }

    QTemporaryDir dir_;
    QString folder_;
};

TEST_F(ZipCardFolderTest, EveryFileIsOneEntryUnderItsBareName) {
    const QByteArray page = QByteArray("<HTML><BODY>").repeated(1) + QByteArray("Happy day! ").repeated(500);
    QByteArray noise;
    for (int i = 0; i < 4000; ++i)
        noise.append(char((i * 7919 + i / 13) % 251));
    Write("wgcard.html", page);
    Write("rose.jpg", noise);
    Write("tune.wav", "");

    ASSERT_EQ(ZipCardFolder(folder_, {"wgcard.html", "rose.jpg", "tune.wav"}), ZipResult::Written);

    const std::vector<ListedEntry> entries = ListArchive(ReadWholeFile(Archive()).text);
    ASSERT_EQ(entries.size(), 3u);
    const std::map<std::string, QByteArray> expected = {
        {"wgcard.html", page}, {"rose.jpg", noise}, {"tune.wav", ""}};
    for (const ListedEntry& entry : entries) {
        SCOPED_TRACE(entry.name);
        ASSERT_TRUE(expected.count(entry.name));
        EXPECT_EQ(entry.data, expected.at(entry.name));
        EXPECT_TRUE(entry.method == 0 || entry.method == 8) << entry.method;
        EXPECT_LE(entry.versionNeeded, 20);
        EXPECT_FALSE(entry.encrypted);
    }
    EXPECT_LT(entries[0].compressedSize, page.size() / 10) << "the page was not deflated";
}

// Data like a compressed picture's is stored as it is; text is deflated.
TEST_F(ZipCardFolderTest, DataThatDoesNotDeflateIsStored) {
    QByteArray random(200000, Qt::Uninitialized);
    quint32 state = 12345;
    for (char& byte : random) {
        state = state * 1664525u + 1013904223u;
        byte = char(state >> 24);
    }
    const QByteArray page = QByteArray("Happy day! ").repeated(20000);
    Write("photo.jpg", random);
    Write("wgcard.html", page);

    ASSERT_EQ(ZipCardFolder(folder_, {"photo.jpg", "wgcard.html"}), ZipResult::Written);

    std::map<std::string, ListedEntry> entries;
    for (const ListedEntry& entry : ListArchive(ReadWholeFile(Archive()).text))
        entries[entry.name] = entry;
    EXPECT_EQ(entries["photo.jpg"].method, 0);
    EXPECT_EQ(entries["photo.jpg"].data, random);
    EXPECT_EQ(entries["wgcard.html"].method, 8);
    EXPECT_EQ(entries["wgcard.html"].data, page);
}

struct ZipFailure {
    const char* name;
    int fileCount;     // files written and listed
    QString missing;   // a listed name with no file
    bool archiveTaken; // a folder stands where card.zip is to go
    ZipResult expected;
};

class ZipCardFolderFailure : public ZipCardFolderTest, public testing::WithParamInterface<ZipFailure> {};

TEST_P(ZipCardFolderFailure, RefusesWithItsResultAndLeavesNoArchive) {
    const ZipFailure& c = GetParam();
    QStringList names;
    for (int i = 0; i < c.fileCount; ++i) {
        names << QString("f%1.txt").arg(i);
        Write(names.back(), "x");
    }
    if (!c.missing.isEmpty())
        names << c.missing;
    if (c.archiveTaken)
        EnsureFolder(Archive());
    EXPECT_EQ(ZipCardFolder(folder_, names), c.expected);
    EXPECT_FALSE(FileExists(Archive()));
}

INSTANTIATE_TEST_SUITE_P(
    Giftlet, ZipCardFolderFailure,
    testing::Values(ZipFailure{"HundredFiles", 100, {}, false, ZipResult::TooManyFiles},
                    ZipFailure{"UnreadableFile", 2, "gone.wav", false, ZipResult::FileNotReadable},
                    ZipFailure{"ArchiveNameTaken", 2, {}, true, ZipResult::WriterUnavailable}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZipCardFolderTest, NinetyNineFilesAreTheMost) {
    QStringList names;
    for (int i = 0; i < kMaxArchiveFiles; ++i) {
        names << QString("f%1.txt").arg(i);
        Write(names.back(), "x");
    }
    ASSERT_EQ(ZipCardFolder(folder_, names), ZipResult::Written);
    EXPECT_EQ(ListArchive(ReadWholeFile(Archive()).text).size(), size_t(kMaxArchiveFiles));
}

// The progress reaches 1 only when the archive is complete; stopping leaves no card.zip behind.
TEST_F(ZipCardFolderTest, ProgressReachesTheEndAndCancelLeavesNoArchive) {
    QStringList names;
    for (int i = 0; i < 20; ++i) {
        Write(QString("Page%1.html").arg(i), QByteArray("Happy day! ").repeated(20000 + i));
        names << QString("Page%1.html").arg(i);
    }
    std::vector<double> reported;
    ZipProgress following;
    following.advanced = [&](double done) {
        reported.push_back(done);
    };
    ASSERT_EQ(ZipCardFolder(folder_, names, following), ZipResult::Written);
    ASSERT_GE(reported.size(), 3u);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_DOUBLE_EQ(reported.back(), 1.0);
    EXPECT_EQ(ListArchive(ReadWholeFile(Archive()).text).size(), 20u);

    KillFile(Archive());
    int asked = 0;
    ZipProgress stopping;
    stopping.advanced = [&](double done) {
        EXPECT_LT(done, 1.0) << "a stopped archive is never complete";
    };
    stopping.cancelled = [&] {
        return ++asked >= 3;
    };
    EXPECT_EQ(ZipCardFolder(folder_, names, stopping), ZipResult::Cancelled);
    EXPECT_GE(asked, 3);
    EXPECT_FALSE(FileExists(Archive()));
    EXPECT_EQ(ListFiles(folder_, "").filter(".zip"), QStringList{}) << "a half-written archive was left";
}

// The size the window tells is the archive's own, within a few bytes a file.
TEST_F(ZipCardFolderTest, ArchivedSizesAddUpToTheArchive) {
    QByteArray photo(150000, Qt::Uninitialized);
    quint32 state = 99;
    for (char& c : photo) {
        state = state * 1103515245u + 12345u;
        c = char(state >> 24);
    }
    const QByteArray page =
        QByteArray("<P>Happy birthday, \xd0\x90\xd0\xbd\xd0\xbd\xd0\xb0!</P>").repeated(300);
    Write("photo.jpg", photo);
    Write("wgcard.html", page);
    Write("\xe8\xb4\xba\xe5\x8d\xa1.gif", "GIF89a");
    const QStringList names = {"photo.jpg", "wgcard.html", QString::fromUtf8("\xe8\xb4\xba\xe5\x8d\xa1.gif")};
    qint64 estimate = kArchiveEndRecordSize;
    for (const QString& name : names)
        estimate += name.endsWith(".html") ? ArchivedDataSize(name, page)
                                           : ArchivedFileSize(name, folder_ + "/" + name);

    ASSERT_EQ(ZipCardFolder(folder_, names), ZipResult::Written);
    EXPECT_NEAR(double(estimate), double(FileSize(Archive())), 16.0 * names.size());
}

} // namespace
