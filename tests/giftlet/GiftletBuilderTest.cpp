/*
 * Checks that GiftletBuilder turns a card project into one executable: the built-in stub, with the
 * chosen icon image written into a fixed slot, followed by a zip of the card's files. The fixture
 * makes a temporary project of two pages and a picture, an output folder "out" and a settings
 * file. Tests either zip the project with ZipCardFolder and hand card.zip to AssembleGiftlet, or
 * call BuildGiftlet, which packages the project itself. A parameterized suite sets up each failing
 * input, then checks the result code, that the old target is unchanged and that no other file is
 * left beside it.
 */
#include "GiftletBuilder.h"

#include "ArchiveListing.h"
#include "FileSizeLimit.h"
#include "FolderSnapshot.h"
#include "IconFiles.h"
#include "ModFileOps.h"
#include "SampleIconFile.h"
#include "ZipCardFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class GiftletBuilderTest : public testing::Test {
public:
    // The initializers depend on declaration order: dir_ is declared first, so its path exists
    // before state_, store_ and builder_ are built from it.
    GiftletBuilderTest()
        : state_(dir_.path()), store_(dir_.filePath("settings.ini")), builder_(state_, store_) {
        state_.CurIcon = "WP";
        state_.LinkText = "Next Page";
        EnsureFolder(state_.ProjectFolder);
        EnsureFolder(Target());
        // The first page refers to rose.gif, so the picture belongs in the package. Page2.html
        // makes two pages, so wgcard.html should get a link to Page2.
        WriteTextFile(state_.ProjectFolder + "/wgcard.html", R"(<BODY>One<IMG SRC="rose.gif"></BODY>)");
        WriteTextFile(state_.ProjectFolder + "/Page2.html", "<BODY>Two</BODY>");
        WriteTextFile(state_.ProjectFolder + "/rose.gif", "GIF89a rose");
    }

protected:
    QString Target() const { return dir_.filePath("out"); }
    // Reads the built file from the output folder; tests that build under another name pass it
    // here.
    QByteArray Giftlet(const QString& name = "Greeting.exe") const {
        return ReadWholeFile(Target() + "/" + name).text;
    }

public:
    // Public rather than protected because the FailedBuild lambdas are not members and call it
    // through a GiftletBuilderTest reference.
    void UseCustomIcon(const QByteArray& iconFile) {
        EnsureFolder(state_.IconsFolder);
        WriteTextFile(state_.IconsFolder + "/mine.ico", iconFile);
        // The file name is stored under kSettings, and CurIcon "Custom" tells the builder to look
        // it up there instead of using a built-in image.
        store_.write(SettingsStore::kSettings, "CustomIcon", "mine.ico");
        state_.CurIcon = "Custom";
    }

protected:
    QTemporaryDir dir_;
    AppState state_;
    SettingsStore store_;
    GiftletBuilder builder_;
};

// Needs no project: it checks the embedded resources that every build copies from.
TEST(GiftletResources, TheStubAndEveryBuiltInIconAreThere) {
    const QByteArray stub = BuiltInStub();
    ASSERT_EQ(stub.size(), kStubSize);
    EXPECT_TRUE(stub.startsWith("MZ"));
    for (const QString& name : BuiltInIconNames()) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray image = BuiltInIconImage(name);
        ASSERT_EQ(image.size(), kIconImageSize);
        EXPECT_EQ(image.left(16), QByteArray("\x28\0\0\0\x20\0\0\0\x40\0\0\0\x01\0\x04\0", 16));
    }
    // Two names must give different images, so a lookup that ignored the name would fail here.
    EXPECT_NE(BuiltInIconImage("ROSE"), BuiltInIconImage("HEART"));
    // "Custom" has no built-in image; its picture comes from the icons folder.
    EXPECT_TRUE(BuiltInIconImage("Custom").isEmpty());
}

TEST_F(GiftletBuilderTest, GiftletIsTheStubWithTheIconFollowedByTheArchive) {
    state_.CurIcon = "ROSE";
    // AssembleGiftlet only joins files, so the archive must already exist in the project folder.
    ASSERT_EQ(ZipCardFolder(state_.ProjectFolder, ListFiles(state_.ProjectFolder, "")), ZipResult::Written);
    const QByteArray archive = ReadWholeFile(state_.ProjectFolder + "/card.zip").text;

    const AssembleOutcome outcome =
        builder_.AssembleGiftlet(state_.ProjectFolder + "/card.zip", Target() + "/Greeting.exe");

    ASSERT_EQ(outcome.code, AssembleResult::Written);
    const QByteArray giftlet = Giftlet();
    // The output is the whole 77824-byte stub plus the archive, with nothing added between them.
    EXPECT_EQ(outcome.size, archive.size() + 77824);
    EXPECT_EQ(giftlet.size(), outcome.size);
    EXPECT_EQ(giftlet.right(archive.size()), archive);
    const QByteArray stub = BuiltInStub();
    // The three checks cover the whole stub: bytes 0 to 74928 are copied, the next 744 bytes hold
    // the icon image, and the last 77824 - 75672 = 2152 bytes are copied again, since 74928 + 744
    // = 75672.
    EXPECT_EQ(giftlet.left(74928), stub.left(74928));
    EXPECT_EQ(giftlet.mid(74928, 744), BuiltInIconImage("ROSE"));
    EXPECT_EQ(giftlet.mid(75672, 77824 - 75672), stub.mid(75672));
}

// The icon is only read: a read-only icon file stays read-only.
TEST_F(GiftletBuilderTest, CustomIconImageGoesIntoTheIconSlot) {
    // The expected image is the 744 bytes that start 22 bytes into the sample icon file.
    const QByteArray icon = SampleIconFile(7);
    UseCustomIcon(icon);
    const QString iconFile = state_.IconsFolder + "/mine.ico";
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(iconFile, readOnly));
    const QFileDevice::Permissions before = QFile::permissions(iconFile);
    // The folder is given with a trailing slash here and without one elsewhere, so both forms must
    // lead to the same target.
    const GiftletOutcome outcome = builder_.BuildGiftlet(Target() + "/", "Greeting.exe");
    ASSERT_EQ(outcome.code, GiftletResult::Written);
    EXPECT_EQ(Giftlet().mid(74928, 744), icon.mid(22, 744));
    EXPECT_EQ(QFile::permissions(iconFile), before);
}

TEST_F(GiftletBuilderTest, BuildPackagesTheProjectAndLeavesItAsItWas) {
    // A stale card.zip and an unreferenced picture must stay out of the package and still be there
    // afterwards.
    WriteTextFile(state_.ProjectFolder + "/card.zip", "left over from a failed build");
    WriteTextFile(state_.ProjectFolder + "/unused.jpg", "jpg");
    const QStringList before = FolderSnapshot(state_.ProjectFolder);
    const GiftletOutcome outcome = builder_.BuildGiftlet(Target(), "Greeting.exe");
    ASSERT_EQ(outcome.code, GiftletResult::Written);
    const QByteArray giftlet = Giftlet();
    EXPECT_EQ(outcome.size, giftlet.size());
    std::vector<std::string> names;
    // The archive starts right after the 77824-byte stub.
    for (const ListedEntry& entry : ListArchive(giftlet.mid(77824)))
        names.push_back(entry.name);
    // Sorted so that the order of entries in the archive does not matter.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Page2.html", "rose.gif", "wgcard.html"}));
    EXPECT_EQ(FolderSnapshot(state_.ProjectFolder), before);
}

TEST_F(GiftletBuilderTest, ALinkTextWithAnAmpersandIsAddedOnceHoweverOftenTheCardIsBuilt) {
    // The ampersand has to be escaped in the page. A second build must find the link that is
    // already there, even though it is stored in escaped form.
    state_.LinkText = "Weiter & mehr";
    for (int build = 0; build < 2; ++build)
        ASSERT_EQ(builder_.BuildGiftlet(Target(), "Greeting.exe").code, GiftletResult::Written);
    for (const ListedEntry& entry : ListArchive(Giftlet().mid(77824))) {
        if (entry.name == "wgcard.html") {
            EXPECT_EQ(entry.data.count("<A HREF="), 1) << entry.data.toStdString();
            EXPECT_TRUE(entry.data.contains("Weiter &amp; mehr</A>")) << entry.data.toStdString();
        }
    }
}

// One failing build: how to set it up, the code it must return, and an optional limit on file
// size.
struct FailedBuild {
    const char* name;
    std::function<void(GiftletBuilderTest&, AppState&)> arrange;
    GiftletResult expected;
    rlim_t diskRoom = RLIM_INFINITY; // files cannot grow past this, as on a full disk
};

// Combines the builder fixture with the FailedBuild parameters, so each row gets a fresh project.
class GiftletBuildFailure : public GiftletBuilderTest, public testing::WithParamInterface<FailedBuild> {};

// A failed build reports its code and leaves the file it was to replace as it was, with nothing beside it.
TEST_P(GiftletBuildFailure, ReportsItsCodeAndKeepsTheOldTarget) {
    // Written before the setup step so each row can check that a failed build leaves this content
    // alone.
    WriteTextFile(Target() + "/Greeting.exe", "the old Giftlet");
    GetParam().arrange(*this, state_);
    {
        // The block ends the limit's lifetime before the old file is read back and the folder
        // listed.
        const FileSizeLimit disk(GetParam().diskRoom);
        EXPECT_EQ(builder_.BuildGiftlet(Target(), "Greeting.exe").code, GetParam().expected);
    }
    EXPECT_EQ(Giftlet(), "the old Giftlet");
    // QDir::Hidden is included so that hidden leftovers of a failed write are caught as well.
    EXPECT_EQ(QDir(Target()).entryList(QDir::Files | QDir::Hidden), QStringList{"Greeting.exe"});
}

INSTANTIATE_TEST_SUITE_P(
    Giftlet, GiftletBuildFailure,
    testing::Values(FailedBuild{"EmptyProjectFolder",
                                [](GiftletBuilderTest&, AppState& state) {
                                    // The project folder is emptied but kept, so the build finds a
                                    // folder with no files.
                                    DeleteTree(state.ProjectFolder);
                                    EnsureFolder(state.ProjectFolder);
                                },
                                GiftletResult::NoFiles},
                    FailedBuild{"HundredFiles",
                                [](GiftletBuilderTest&, AppState& state) {
                                    // With the fixture's three files this makes 100, which this
                                    // row expects the archive step to reject.
                                    for (int i = 0; i < 97; ++i)
                                        WriteTextFile(state.ProjectFolder + QString("/note%1.txt").arg(i),
                                                      "x");
                                },
                                GiftletResult::ArchiveFailed},
                    FailedBuild{"CustomIconMissing",
                                [](GiftletBuilderTest&, AppState& state) { state.CurIcon = "Custom"; },
                                GiftletResult::CustomIconInvalid},
                    FailedBuild{"CustomIconInvalid",
                                [](GiftletBuilderTest& test, AppState&) {
                                    // 700 bytes is shorter than the 22 + 744 bytes the icon slot
                                    // reads, so the image cannot be complete.
                                    test.UseCustomIcon(SampleIconFile(7).left(700));
                                },
                                GiftletResult::CustomIconInvalid},
                    FailedBuild{"UnknownBuiltInIcon",
                                [](GiftletBuilderTest&, AppState& state) { state.CurIcon = "PUPPY"; },
                                GiftletResult::ExecutableFailed},
                    FailedBuild{"DiskFullWhileWritingTheGiftlet", [](GiftletBuilderTest&, AppState&) {},
                                GiftletResult::ExecutableFailed, 40000}),
    [](const auto& info) { return std::string(info.param.name); });

// The fixture never zips the project, so card.zip is missing and no executable may be created.
TEST_F(GiftletBuilderTest, WithoutCardZipNothingIsAssembled) {
    EXPECT_EQ(builder_.AssembleGiftlet(state_.ProjectFolder + "/card.zip", Target() + "/Greeting.exe").code,
              AssembleResult::NoArchive);
    EXPECT_FALSE(FileExists(Target() + "/Greeting.exe"));
}

// The archive can still be made; only writing into the missing folder fails, and that is reported
// as the executable step.
TEST_F(GiftletBuilderTest, MissingTargetFolderFailsTheExecutableSection) {
    EXPECT_EQ(builder_.BuildGiftlet(dir_.filePath("no/such"), "Greeting.exe").code,
              GiftletResult::ExecutableFailed);
}

} // namespace
