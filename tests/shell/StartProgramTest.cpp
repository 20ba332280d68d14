#include "FolderSnapshot.h"
#include "ModFileOps.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs copies of the real program in a program folder of their own, with their own settings.
class StartProgramTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::copy(KVPLS_EXE, Program()));
        QFile::setPermissions(Program(), QFile::permissions(KVPLS_EXE));
    }
    void TearDown() override {
        for (QProcess* process : {&first_, &second_}) {
            process->kill();
            process->waitForFinished(10000);
        }
    }

    QString Program() const { return dir_.filePath("kvpls"); }
    QString Card() const { return dir_.filePath("card"); }
    void Start(QProcess& process) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", dir_.filePath("home"));
        env.insert("XDG_CONFIG_HOME", dir_.filePath("home/.config"));
        process.setProcessEnvironment(env);
        process.start(Program(), {});
        ASSERT_TRUE(process.waitForStarted(10000));
    }

    QTemporaryDir dir_;
    QProcess first_;
    QProcess second_;
};

// A card without anything the user made in its pages goes without a question.
TEST_F(StartProgramTest, LeftoverCardIsReplacedAndSecondStartChangesNothing) {
    EnsureFolder(Card() + "/pics");
    WriteTextFile(Card() + "/pics/old.gif", "old");
    WriteTextFile(Card() + "/Page2.html", "<HTML><BODY>\n</BODY></HTML>");

    Start(first_);
    QTRY_VERIFY_WITH_TIMEOUT(FileExists(Card() + "/wgcard.html") && !FileExists(Card() + "/Page2.html"),
                             20000);
    EXPECT_EQ(ListFiles(Card(), {}), QStringList{"wgcard.html"});
    EXPECT_TRUE(ListSubfolders(Card()).isEmpty());
    EXPECT_TRUE(FileExists(dir_.filePath("blank.html")));

    // The first start has settled once its settings tell that the start-up window was shown.
    QTRY_VERIFY_WITH_TIMEOUT(
        ReadWholeFile(dir_.filePath("home/.config/KVPLS2.ini")).text.contains("SplashAtStart"), 20000);
    WriteTextFile(Card() + "/Page2.html", "work in progress");
    const QStringList before = FolderSnapshot(dir_.path());
    Start(second_);
    ASSERT_TRUE(second_.waitForFinished(20000));
    EXPECT_EQ(second_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second_.exitCode(), 0);
    EXPECT_EQ(FolderSnapshot(dir_.path()), before);
    EXPECT_EQ(first_.state(), QProcess::Running);
}

TEST_F(StartProgramTest, ProgramFolderThatCannotBeWrittenIsReported) {
    // No lock file can be made where a folder holds its name; the superuser writes anywhere else.
    EnsureFolder(dir_.filePath("kvpls.lock/keep"));
    Start(first_);
    QByteArray errors;
    QTRY_VERIFY_WITH_TIMEOUT(
        (errors += first_.readAllStandardError()).contains("cannot write to its program folder") ||
            first_.state() == QProcess::NotRunning,
        20000);
    EXPECT_TRUE(errors.contains("Pageloft Studio cannot write to its program folder " + dir_.path().toUtf8()))
        << errors.toStdString();
    const bool exitedSilently = first_.state() == QProcess::NotRunning && first_.exitCode() == 0;
    EXPECT_FALSE(exitedSilently);
    EXPECT_FALSE(QFileInfo::exists(Card())) << "nothing is made there";
}

} // namespace
