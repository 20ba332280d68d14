#include "FWeb.h"
#include "ModFileOps.h"
#include "PageView.h"
#include "ScriptedDialogs.h"
#include "SettingsStore.h"
#include "ViewBinding.h"
#include "WBUC.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <iostream>

namespace {

constexpr const char* kFolderVariable = "PLS_CRASH_PROGRAM_FOLDER";
constexpr const char* kCopyWritten = "recovery copy written";

// The real main window in a program folder, as the program makes it at start.
struct Program {
    explicit Program(const QString& folder) : state(folder), store(folder + "/KVPLS2.ini") {}
    void Start() {
        window = std::make_unique<FWeb>(state, dialogs, store);
        window->ShowAtStart(state.MainWindow);
        state.StartupDone = true;
    }

    AppState state;
    ScriptedDialogs dialogs;
    SettingsStore store;
    std::unique_ptr<FWeb> window;
};

// Not a test of its own: the process that the test below starts and kills. It types into the page until a
// recovery copy is written, says so, and goes on running.
TEST(CrashRecoveryChild, DISABLED_TypesUntilKilled) {
    Program program(qEnvironmentVariable(kFolderVariable));
    program.Start();
    // The real interval is half a minute; the copy is the same, only sooner.
    program.window->RecoveryTimer().setInterval(300);
    WBUC& page = program.window->jWB();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Binding().Ready(); }, 15000));
    QSignalSpy clicks(&page, &WBUC::Click);
    QTest::mouseClick(page.View().focusProxy(), Qt::LeftButton, {}, QPoint(40, 20));
    ASSERT_TRUE(clicks.wait(15000));
    QSignalSpy keys(&page, &WBUC::KeyPress);
    for (Qt::Key key : {Qt::Key_D, Qt::Key_E, Qt::Key_A, Qt::Key_R, Qt::Key_Return, Qt::Key_A, Qt::Key_N})
        QTest::keyClick(page.View().focusProxy(), key);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.size() == 7; }, 15000));
    const QString copy = program.state.ProgramFolder + "/recovery/Project1/wgcard.html";
    ASSERT_TRUE(QTest::qWaitFor([&] { return ReadWholeFile(copy).text.contains("dear<BR>an"); }, 15000));
    std::cout << kCopyWritten << std::endl;
    QTest::qWait(120000);
}

// The program is killed with SIGKILL in the middle of editing an unsaved project whose page was never saved;
// the next start offers the work back, page edits included.
TEST(CrashRecoveryTest, KilledWhileEditingAndStartedAgain) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("program");
    EnsureFolder(folder);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kFolderVariable, folder);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
    child.setProcessEnvironment(env);
    child.start(
        QCoreApplication::applicationFilePath(),
        {"--gtest_also_run_disabled_tests", "--gtest_filter=CrashRecoveryChild.DISABLED_TypesUntilKilled"});
    ASSERT_TRUE(child.waitForStarted(10000));
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += child.readAllStandardOutput()).contains(kCopyWritten) ||
                                 child.state() == QProcess::NotRunning,
                             90000);
    ASSERT_TRUE(output.contains(kCopyWritten)) << output.toStdString();
    child.kill();
    ASSERT_TRUE(child.waitForFinished(10000));
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);
    const QString page = folder + "/card/wgcard.html";
    ASSERT_TRUE(FileExists(page)) << "the killed program left its working folder";
    EXPECT_FALSE(ReadWholeFile(page).text.contains("dear")) << "the copies never go over the page file";

    Program again(folder);
    again.dialogs.Answer(MessageAnswer::Yes);
    again.Start();

    EXPECT_EQ(again.dialogs.askedTexts(),
              QStringList{"Pageloft Studio was not closed properly. Recover the unsaved project?"});
    EXPECT_EQ(again.state.ProjectName, "Project1");
    EXPECT_TRUE(ReadWholeFile(page).text.contains("dear<BR>an")) << ReadWholeFile(page).text.toStdString();
    EXPECT_TRUE(again.window->jWB().Source().contains("dear<BR>an")) << "the recovered page is shown";
    EXPECT_FALSE(QFileInfo::exists(folder + "/recovery"));
}

} // namespace
