#pragma once

#include <QString>

// A test run of a Giftlet just written, as its recipient would open it. A Giftlet is a Windows program: here
// it runs under Wine, where Wine is installed.
enum class TestRunResult { Started, NoWine, StartFailed };

// Starts `folder`/`name` in `folder` and does not wait for it.
TestRunResult StartGiftletTestRun(const QString& folder, const QString& name);
