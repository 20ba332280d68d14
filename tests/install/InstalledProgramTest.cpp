/*
 * Tests the program as installed and as packaged. One `cmake --install` into a temporary prefix
 * serves every fixture test. These tests check the shipped files, icon sizes and desktop metadata,
 * and how the program behaves with a separate home, as a newly made ordinary user, or when its
 * data folder cannot be made. Programs are either run to their end with RunToEnd, or kept alive
 * with RunningProgram and polled until an expected message, file or exit appears. Two standalone
 * tests check that RunningProgram ends a whole process group, and build the Debian package with
 * cpack to read its dependencies and contents.
 */
#include "FolderSnapshot.h"
#include "ModFileOps.h"
#include "RunningProgram.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A timeout or a crash leaves -1, so neither is mistaken for a clean exit with 0.
struct Outcome {
    int exitCode = -1;
    QString output;
};

// Runs a program to its end, with its error output after its output.
Outcome RunToEnd(const QString& program, const QStringList& arguments, int timeoutMs = 600000) {
    QProcess process;
    // Merged, so the text read back holds both channels.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        // On timeout the process is killed and given 10 s to end before the failure is returned.
        process.kill();
        process.waitForFinished(10000);
        return {-1, program + " did not finish in time"};
    }
    // An abnormal exit counts as -1, whatever code the system reports.
    const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {code, QString::fromUtf8(process.readAll())};
}

// The program installed once, as `cmake --install` lays it out, into a prefix every user may read.
class InstalledProgramTest : public testing::Test {
protected:
    // Runs once for the suite. The outcome is kept, so that each test's SetUp can fail with the
    // install's output instead of installing again.
    static void SetUpTestSuite() {
        root_ = new QTemporaryDir;
        // The owner may write; group and others may read and enter. This lets an ordinary user
        // made by a test reach the installed program, the driver copy and its own home below this
        // folder.
        QFile::setPermissions(root_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                 QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                                 QFile::ExeGroup);
        install_ = new Outcome(RunToEnd("cmake", {"--install", PLS_BUILD_DIR, "--prefix", Prefix()}));
    }
    static void TearDownTestSuite() {
        delete install_;
        delete root_;
    }
    // Every test of this fixture stops here when the install failed, showing what cmake printed.
    void SetUp() override { ASSERT_EQ(install_->exitCode, 0) << install_->output.toStdString(); }

    static QString Prefix() { return root_->filePath("prefix"); }
    static QString Installed(const QString& path) { return Prefix() + '/' + path; }

    // Created in SetUpTestSuite and deleted in TearDownTestSuite, install outcome first and then
    // the folder, so both last for the whole suite.
    static QTemporaryDir* root_;
    static Outcome* install_;
};

QTemporaryDir* InstalledProgramTest::root_ = nullptr;
Outcome* InstalledProgramTest::install_ = nullptr;

TEST_F(InstalledProgramTest, ShipsTheProgramAndWhatItReads) {
    for (const char* path : {"bin/kvpls", "share/pageloft-studio/pls2.html", "share/pageloft-studio/samples",
                             "share/pageloft-studio/help", "share/pageloft-studio/licenses/libzip.txt"})
        EXPECT_TRUE(QFileInfo::exists(Installed(path))) << path;
    EXPECT_TRUE(QFileInfo(Installed("bin/kvpls")).isExecutable());
    // The installed samples must list the same files as the samples folder of the source tree.
    EXPECT_EQ(ListFiles(Installed("share/pageloft-studio/samples"), {}),
              ListFiles(QString(PLS_PROGRAM_DIR) + "/samples", {}));
}

struct IconCase {
    const char* name;
    int size;
};

class InstalledIconTest : public InstalledProgramTest, public testing::WithParamInterface<IconCase> {};

TEST_P(InstalledIconTest, IsInTheIconThemeAtItsSize) {
    const int size = GetParam().size;
    const QImage icon(Installed(QString("share/icons/hicolor/%1x%1/apps/org.pageloft.studio.png").arg(size)));
    EXPECT_EQ(icon.size(), QSize(size, size));
}

const IconCase kIconCases[] = {{"Small", 48}, {"Large", 256}};

// The case name becomes the test name's suffix, as in
// Sizes/InstalledIconTest.IsInTheIconThemeAtItsSize/Small.
INSTANTIATE_TEST_SUITE_P(Sizes, InstalledIconTest, testing::ValuesIn(kIconCases),
                         [](const testing::TestParamInfo<IconCase>& info) {
                             return std::string(info.param.name);
                         });

// What a desktop reads to list the program in its menu and its software centre.
struct DesktopFileCase {
    const char* name;
    const char* path;
    const char* validator;
    QStringList options;
};

class DesktopFileTest : public InstalledProgramTest, public testing::WithParamInterface<DesktopFileCase> {};

TEST_P(DesktopFileTest, Validates) {
    const DesktopFileCase& c = GetParam();
    const Outcome run = RunToEnd(c.validator, c.options + QStringList{Installed(c.path)});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
}

const DesktopFileCase kDesktopFileCases[] = {
    {"MenuEntry", "share/applications/org.pageloft.studio.desktop", "desktop-file-validate", {}},
    {"Metainfo", "share/metainfo/org.pageloft.studio.metainfo.xml", "appstreamcli", {"validate", "--no-net"}},
};

INSTANTIATE_TEST_SUITE_P(Files, DesktopFileTest, testing::ValuesIn(kDesktopFileCases),
                         [](const testing::TestParamInfo<DesktopFileCase>& info) {
                             return std::string(info.param.name);
                         });

// Counts users made in this process. Together with the process id, this keeps names distinct
// within a run and across parallel runs.
int NextUserNumber() {
    static int number = 0;
    return ++number;
}

// An ordinary user of this machine, made for the test and removed after it, with a home of its own.
class OrdinaryUser {
public:
    explicit OrdinaryUser(const QString& home)
        : name_(QString("plstest%1x%2").arg(getpid()).arg(NextUserNumber())), home_(home) {
        // A system account with its own group and no login shell, whose home the constructor makes
        // itself. If useradd fails, Made() is false and the destructor removes nothing.
        made_ = RunToEnd("useradd", {"--system", "--user-group", "--no-create-home", "--home-dir", home_,
                                     "--shell", "/usr/sbin/nologin", name_})
                    .exitCode == 0;
        if (made_) {
            EnsureFolder(home_);
            // The home goes to the new user, so the program can write its data there.
            RunToEnd("chown", {name_ + ':' + name_, home_});
        }
    }
    ~OrdinaryUser() {
        if (made_)
            RunToEnd("userdel", {"--force", name_});
    }
    bool Made() const { return made_; }
    // The id as `id` prints it, for example the numeric user id for "-u".
    QString Id(const char* option) const { return RunToEnd("id", {option, name_}).output.trimmed(); }
    // The command line that runs a program as this user, with only the environment given.
    QStringList Command(const QStringList& environment, const QStringList& program) const {
        // Arguments for setpriv: the user's real and effective ids and groups, then `env -i`
        // clears the environment, so only `environment` reaches `program`.
        return QStringList{"--reuid", name_, "--regid", name_, "--init-groups", "env", "-i"} + environment +
               program;
    }

private:
    QString name_;
    QString home_;
    bool made_ = false;
};

// A file where the data folder would go is the user's: it is named in the message and left as it is.
TEST_F(InstalledProgramTest, SaysSoWhenTheDataFolderCannotBeMade) {
    const QString home = root_->filePath("filehome");
    const QString data = home + "/.local/share/PageloftStudio";
    EnsureFolder(home + "/.local/share");
    // A plain file where the folder belongs, so the program cannot create the folder.
    WriteTextFile(data, "a file of the user's");
    RunningProgram running;
    QProcess& program = running.Process();
    // An empty environment, so the program sees only these three variables.
    QProcessEnvironment env;
    env.insert("HOME", home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
    program.setProcessEnvironment(env);
    ASSERT_TRUE(running.Start(Installed("bin/kvpls"), {}));
    QByteArray output;
    const QByteArray message = "Pageloft Studio cannot write to its data folder " + data.toUtf8();
    // Polls until the message appears or the program exits. Output is appended on each pass,
    // because readAll drains what it returns.
    QTRY_VERIFY_WITH_TIMEOUT(
        (output += program.readAll()).contains(message) || program.state() == QProcess::NotRunning, 60000);
    EXPECT_TRUE(running.End());
    EXPECT_TRUE(output.contains(message)) << output.toStdString();
    EXPECT_EQ(ReadWholeFile(data).text, "a file of the user's");
}

// A program that cannot start its sandbox is told apart from one that shows an empty page by its message.
TEST_F(InstalledProgramTest, SaysSoWhenTheBrowserSandboxCannotStart) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make a user for the test";
    const QString home = root_->filePath("lockedhome");
    OrdinaryUser user(home);
    ASSERT_TRUE(user.Made());
    RunningProgram running;
    QProcess& program = running.Process();
    // Runs the program through the PLS_WITHOUT_USER_NAMESPACES helper, with the new user's numeric
    // ids and a cleared environment.
    ASSERT_TRUE(running.Start(PLS_WITHOUT_USER_NAMESPACES,
                              QStringList{user.Id("-u"), user.Id("-g"), "env", "-i", "HOME=" + home,
                                          "QT_QPA_PLATFORM=offscreen", Installed("bin/kvpls")}));
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += program.readAll()).contains("sandbox cannot start") ||
                                 program.state() == QProcess::NotRunning,
                             60000);
    // Picks up whatever arrived after the poll ended.
    output += program.readAll();
    EXPECT_TRUE(output.contains("Pageloft Studio cannot show pages on this system")) << output.toStdString();
    // The program must still be running, showing its message.
    EXPECT_NE(program.state(), QProcess::NotRunning) << "the message waits for the user";
    EXPECT_TRUE(running.End());
    EXPECT_FALSE(QFileInfo::exists(home + "/.local/share/PageloftStudio")) << "nothing is made";
}

TEST_F(InstalledProgramTest, RunsForAnOrdinaryUserAndKeepsTheWorkInTheUsersDataFolder) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make a user for the test";
#ifdef PLS_SANITIZED_BUILD
    GTEST_SKIP() << "the browser engine's sandbox does not start under the address sanitizer";
#endif
    const QString home = root_->filePath("home");
    OrdinaryUser user(home);
    ASSERT_TRUE(user.Made());
    const QString giftlets = home + "/Giftlets";
    EnsureFolder(home + "/.config");
    EnsureFolder(giftlets);
    // The settings file points the program's CardFol at a folder inside the home.
    WriteTextFile(home + "/.config/KVPLS2.ini", "[settings]\nCardFol=" + giftlets.toUtf8() + "\n");
    // With the home as reference, chown gives everything inside it to the new user.
    RunToEnd("chown", {"-R", "--reference=" + home, home});
    // The driver is loaded from a place the user may read.
    const QString driver = root_->filePath("driver.so");
    ASSERT_TRUE(QFile::copy(PLS_INSTALLED_PROGRAM_DRIVER, driver));
    QFile::setPermissions(driver, QFile::permissions(driver) | QFile::ReadOther | QFile::ExeOther);
    // A listing of the prefix taken before the run, compared with another at the end.
    const QStringList before = FolderSnapshot(Prefix());

    // The browser engine's sandbox stays on, as for any user.
    RunningProgram running;
    QProcess& program = running.Process();
    // LD_PRELOAD loads the driver into the program. ASAN_OPTIONS turns off the sanitizer's
    // link-order check, so a sanitized build accepts the preloaded library.
    ASSERT_TRUE(running.Start("setpriv",
                              user.Command({"HOME=" + home, "PATH=/usr/bin:/bin", "QT_QPA_PLATFORM=offscreen",
                                            "LD_PRELOAD=" + driver, "ASAN_OPTIONS=verify_asan_link_order=0"},
                                           {Installed("bin/kvpls")})));
    const QString data = home + "/.local/share/PageloftStudio";
    QByteArray output;
    const auto giftletMade = [&] {
        output += program.readAll();
        // Checking the program's state inside the poll ends the wait early when the program stops,
        // instead of after the full 120 s.
        return QFileInfo(giftlets + "/Test.exe").size() > 77824 || program.state() == QProcess::NotRunning;
    };
    QTRY_VERIFY_WITH_TIMEOUT(giftletMade(), 120000);
    output += program.readAll();
    EXPECT_TRUE(running.End());

    EXPECT_GT(QFileInfo(giftlets + "/Test.exe").size(), 77824) << output.toStdString();
    EXPECT_TRUE(ReadWholeFile(data + "/card/wgcard.html").text.contains("Hello card"))
        << output.toStdString();
    EXPECT_TRUE(FileExists(data + "/blank.html"));
    // The output must not mention no-sandbox.
    EXPECT_FALSE(output.contains("no-sandbox")) << output.toStdString();
    EXPECT_EQ(FolderSnapshot(Prefix()), before) << "nothing is written where the program is installed";
}

// A program that leaves children behind (a wrapper that forks, a shell with a job) ends with all of them at
// the end of the test that started it, whatever way the test ends.
TEST(RunningProgramTest, EndsTheProgramAndWhatItStarted) {
    qint64 group = 0;
    QString child;
    {
        RunningProgram running;
        // The shell starts sleep in the background, prints its process id and waits. Leaving the
        // block destroys RunningProgram, which must end the sleep too.
        ASSERT_TRUE(running.Start("sh", {"-c", "sleep 300 & echo $!; wait"}));
        group = running.Group();
        ASSERT_TRUE(running.Process().waitForReadyRead(10000));
        child = QString::fromUtf8(running.Process().readLine()).trimmed();
        ASSERT_TRUE(QFileInfo::exists("/proc/" + child));
    }
    const QByteArray stat = ReadWholeFile("/proc/" + child + "/stat").text;
    // The state is the character two places after the last ')' in /proc/<pid>/stat, so "1234
    // (sleep) Z ..." gives Z. An empty read means the process is gone, and Z means it ended
    // without being reaped.
    EXPECT_TRUE(stat.isEmpty() || stat.mid(stat.lastIndexOf(')') + 2, 1) == "Z")
        << "the shell's child " << child.toStdString() << " of group " << group << " still runs";
}

TEST(DebianPackageTest, DeclaresTheLibrariesItNeedsAndInstallsTheDesktopProgram) {
    QTemporaryDir packages;
    const Outcome cpack =
        RunToEnd("cpack", {"-G", "DEB", "--config", QString(PLS_BUILD_DIR) + "/CPackConfig.cmake", "-B",
                           packages.path()});
    ASSERT_EQ(cpack.exitCode, 0) << cpack.output.toStdString();
    const QStringList debs = QDir(packages.path()).entryList({"pageloft-studio_*.deb"});
    // Exactly one package must come out of cpack.
    ASSERT_EQ(debs.size(), 1) << cpack.output.toStdString();
    const QString deb = packages.filePath(debs.first());

    const Outcome depends = RunToEnd("dpkg-deb", {"--field", deb, "Depends"});
    for (const char* library : {"libqt6core6", "libqt6widgets6", "libqt6webenginecore6",
                                "libqt6webenginecore6-bin", "libgumbo1", "libzip4"})
        EXPECT_TRUE(depends.output.contains(QRegularExpression(QString("(^|[ ,])%1([ ,(]|$)").arg(library))))
            << library << " not in: " << depends.output.toStdString();

    // The listing of the package's files, checked for the program, its desktop entry, metainfo,
    // large icon and main page.
    const Outcome contents = RunToEnd("dpkg-deb", {"--contents", deb});
    for (const char* path : {"./usr/bin/kvpls", "./usr/share/applications/org.pageloft.studio.desktop",
                             "./usr/share/metainfo/org.pageloft.studio.metainfo.xml",
                             "./usr/share/icons/hicolor/256x256/apps/org.pageloft.studio.png",
                             "./usr/share/pageloft-studio/pls2.html"})
        EXPECT_TRUE(contents.output.contains(path)) << path;
}

} // namespace
