#include "GiftletTestRun.h"

#include <QProcess>
#include <QStandardPaths>

TestRunResult StartGiftletTestRun(const QString& folder, const QString& name) {
    // The desktop's handler takes a Windows program and runs nothing; Wine is what runs one.
    const QString wine = QStandardPaths::findExecutable("wine");
    if (wine.isEmpty())
        return TestRunResult::NoWine;
    return QProcess::startDetached(wine, {folder + "/" + name}, folder) ? TestRunResult::Started
                                                                        : TestRunResult::StartFailed;
}
