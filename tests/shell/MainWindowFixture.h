#pragma once

#include "AppState.h"
#include "FWeb.h"
#include "ModFileOps.h"
#include "PageView.h"
#include "ProjectWorkspace.h"
#include "ScriptedDialogs.h"
#include "SettingsStore.h"
#include "WBUC.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The real main window under the offscreen platform, with a program folder and settings of its own, showing
// the page that a test gives it as the project's first page.
class MainWindowFixture : public testing::Test {
public:
    static constexpr int kTimeout = 15000;

    MainWindowFixture()
        : state_(dir_.filePath("program")), store_(dir_.filePath("KVPLS2.ini")),
          window_(state_, dialogs_, store_) {
        window_.ShowAtStart(state_.MainWindow);
        state_.StartupDone = true;
    }

    WBUC& Page() { return window_.jWB(); }
    QWidget* Input() { return Page().View().focusProxy(); }
    bool ShowPage(const QByteArray& html) {
        const QString path = state_.WorkFolder + "/wgcard.html";
        WriteTextFile(path, html);
        QSignalSpy complete(&Page(), &WBUC::DocComplete);
        window_.Workspace().LoadPage(path);
        return complete.wait(kTimeout);
    }

    QTemporaryDir dir_;
    AppState state_;
    ScriptedDialogs dialogs_;
    SettingsStore store_;
    FWeb window_;
};
