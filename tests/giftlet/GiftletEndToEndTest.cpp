// A card of two pages with a picture, made into a Giftlet through the Giftlet window and opened under Wine.
// The opener is WineHarness's recording stand-in. The 32-bit stub needs a kernel that runs 32-bit programs;
// where it does not, that row is skipped, and the same Giftlet assembled from the stub's 64-bit build always
// runs.
#include "ArchiveListing.h"
#include "GiftletBuilder.h"
#include "GiftletResources.h"
#include "GiftletWindowFixture.h"
#include "TestPictures.h"
#include "WineHarness.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <map>
#include <optional>

namespace {

struct WineTarget {
    std::string name;
    QString stub;
    QString loader;
};

class GiftletEndToEnd : public GiftletWindowFixture {
protected:
    GiftletEndToEnd() {
        WriteTextFile(Project("wgcard.html"),
                      R"(<HTML><BODY>Happy birthday!<IMG SRC="rose.png"></BODY></HTML>)");
        WriteTextFile(Project("Page2.html"), "<HTML><BODY>Page two</BODY></HTML>");
        QImage picture(24, 24, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(Project("rose.png"));
        picture_ = ReadWholeFile(Project("rose.png")).text;
    }

    // Builds through the window, answering No to the test run.
    QByteArray BuildThroughTheWindow() {
        dialogs_.Answer(MessageAnswer::No);
        ClickOk(state_.GiftletFolder, "Birthday");
        return ReadWholeFile(Out("Birthday.exe")).text;
    }

    QByteArray picture_;
};

TEST_F(GiftletEndToEnd, WindowWritesTheStubTheIconAndTheCardArchive) {
    const QByteArray giftlet = BuildThroughTheWindow();
    const QByteArray stub = ReadWholeFile(PLS_PACKSTUB_EXE).text;
    ASSERT_EQ(stub.size(), 77824);
    ASSERT_GT(giftlet.size(), 77824);
    EXPECT_EQ(giftlet.left(74928), stub.left(74928));
    EXPECT_EQ(giftlet.mid(74928, 744), BuiltInIconImage("WP"));
    EXPECT_EQ(giftlet.mid(75672, 77824 - 75672), stub.mid(75672));
    EXPECT_TRUE(dialogs_.askedTexts().at(0).contains(
        "Size of file is: " + QString::number(giftlet.size() / 1024) + " KB."));

    std::map<std::string, QByteArray> entries;
    for (const ListedEntry& entry : ListArchive(giftlet.mid(77824)))
        entries[entry.name] = entry.data;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries["rose.png"], picture_);
    EXPECT_TRUE(entries["wgcard.html"].contains(R"(<IMG SRC="rose.png">)")) << entries["wgcard.html"].data();
    EXPECT_TRUE(entries["wgcard.html"].contains(R"(<A HREF="Page2.html">Next Page</A>)"));
    EXPECT_FALSE(entries["Page2.html"].contains("<A HREF"));
    EXPECT_FALSE(FileExists(Project("card.zip")));
}

class GiftletUnderWine : public GiftletEndToEnd, public testing::WithParamInterface<WineTarget> {
protected:
    void SetUp() override {
        if (!WineHarness::CanRun(GetParam().loader.toStdString()))
            GTEST_SKIP() << GetParam().loader.toStdString() << " cannot run on this machine";
        wine_.emplace(
            dir_.filePath("wine").toStdString(),
            QString(PLS_WINE_PREFIX_ROOT "/wine-prefix-%1").arg(GetParam().name.c_str()).toStdString(),
            GetParam().loader.toStdString());
        EnsureFolder(dir_.filePath("run"));
    }

    // Runs the Giftlet in a fresh temporary folder; the folder of its one run.
    QString RunGiftlet(const QString& name = "Birthday.exe") {
        QDir(TempFolder()).removeRecursively();
        EnsureFolder(TempFolder());
        EXPECT_EQ(wine_->RunProgram(Out(name).toStdString(), dir_.filePath("run").toStdString()), 0);
        EXPECT_TRUE(QDir(dir_.filePath("run")).isEmpty()) << "files appeared where the Giftlet was started";
        const std::vector<std::filesystem::path> runs = wine_->RunFolders();
        EXPECT_EQ(runs.size(), 1u);
        return runs.empty() ? QString() : QString::fromStdString(runs[0].string());
    }

    QString TempFolder() const { return QString::fromStdString(wine_->TempFolder().string()); }

    // The page the opener was asked to open, as a path here.
    QString OpenedPage() const {
        const std::vector<std::filesystem::path> opened = wine_->OpenedFiles();
        EXPECT_EQ(opened.size(), 1u) << wine_->OpenerLog();
        return opened.empty() ? QString() : QString::fromStdString(opened[0].string());
    }

    std::optional<WineHarness> wine_;
};

TEST_P(GiftletUnderWine, OpensTheCardFromTheTemporaryFolder) {
    const QByteArray built = BuildThroughTheWindow();
    ASSERT_FALSE(built.isEmpty());
    // The same build once more, on the stub of this target, as the file that runs.
    const GiftletOutcome outcome = GiftletBuilder(state_, store_, ReadWholeFile(GetParam().stub).text)
                                       .BuildGiftlet(state_.GiftletFolder, "Birthday.exe");
    ASSERT_EQ(outcome.code, GiftletResult::Written);
    const QByteArray giftlet = ReadWholeFile(Out("Birthday.exe")).text;
    // The entries' times follow the rewritten pages, so only the size can be compared byte for byte.
    EXPECT_EQ(giftlet.size(), built.size()) << "a second build changed the archive";
    const QString run = RunGiftlet();

    EXPECT_EQ(OpenedPage(), QFileInfo(run + "/wgcard.html").canonicalFilePath());
    EXPECT_TRUE(ReadWholeFile(run + "/wgcard.html").text.contains(R"(<A HREF="Page2.html">)"));
    EXPECT_EQ(BodyText(ReadWholeFile(run + "/Page2.html").text), "Page two");
    EXPECT_EQ(ReadWholeFile(run + "/rose.png").text, picture_);
}

// Linux lets a user keep names that Windows refuses, and names in any script; the page finds every picture.
TEST_P(GiftletUnderWine, AwkwardAndNonAsciiPictureNamesAllArrive) {
    WriteTextFile(Project("wgcard.html"), "<HTML><BODY><IMG SRC=\"Rose Garden%3F.JPG\">"
                                          "<IMG SRC=\"r\u00f6se.jpg\"><IMG SRC=\"rose.png\"></BODY></HTML>");
    QFile::copy(Project("rose.png"), Project("Rose Garden?.JPG"));
    QFile::copy(Project("rose.png"), Project("r\u00f6se.jpg"));
    dialogs_.Answer(MessageAnswer::No);
    ClickOk(state_.GiftletFolder, "Birthday");
    const GiftletOutcome outcome = GiftletBuilder(state_, store_, ReadWholeFile(GetParam().stub).text)
                                       .BuildGiftlet(state_.GiftletFolder, "Birthday.exe");
    ASSERT_EQ(outcome.code, GiftletResult::Written);

    const QString run = RunGiftlet();

    EXPECT_EQ(OpenedPage(), QFileInfo(run + "/wgcard.html").canonicalFilePath());
    const QByteArray page = ReadWholeFile(run + "/wgcard.html").text;
    QStringList sources;
    for (const QByteArray& part : page.split('"')) {
        if (part.endsWith(".JPG") || part.endsWith(".jpg") || part.endsWith(".png"))
            sources << QString::fromUtf8(part);
    }
    EXPECT_EQ(sources.size(), 3) << page.data();
    EXPECT_TRUE(sources.contains("r\u00f6se.jpg")) << page.data();
    for (const QString& source : sources)
        EXPECT_EQ(ReadWholeFile(run + "/" + source).text, picture_) << source.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Giftlet, GiftletUnderWine,
                         testing::Values(WineTarget{"Win32", PLS_PACKSTUB_EXE, "/usr/lib/wine/wine"},
                                         WineTarget{"Win64", PLS_PACKSTUB64_EXE, "/usr/lib/wine/wine64"}),
                         [](const auto& info) { return info.param.name; });

} // namespace
