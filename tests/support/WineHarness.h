#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>
#include <vector>

// Runs Windows programs under Wine for a test, with the desktop's opener replaced by a recording script: Wine
// hands "open this page" to the native `xdg-open`, and a script of that name first on PATH logs each address.
// The prefix is kept between tests (Wine's first start in a new prefix takes a while); the user's temporary
// folder is the prefix's setting, which a test may point elsewhere and which is put back at the end.
class WineHarness {
public:
    // `root` is the test's own folder (for the opener and its log), `prefix` Wine's, `loader` the wine loader
    // of the 32- or 64-bit build.
    WineHarness(std::filesystem::path root, std::filesystem::path prefix, std::string loader);
    ~WineHarness();
    WineHarness(const WineHarness&) = delete;
    WineHarness& operator=(const WineHarness&) = delete;

    // Whether the loader runs here (a 32-bit loader needs a kernel that runs 32-bit programs).
    static bool CanRun(const std::string& loader);

    // Runs `program` from `folder` until Wine has settled; the program's exit code, or -1 when it did not
    // end.
    int RunProgram(const std::filesystem::path& program, const std::filesystem::path& folder);

    // Makes the Windows folder C:\users\<user>\<name> the user's temporary folder (TEMP and TMP) and returns
    // it as a path here. Wine takes these from its registry, never from the environment.
    std::filesystem::path UseTempFolder(const std::string& name);
    // The user's temporary folder as a path here: Temp, or the one UseTempFolder chose.
    std::filesystem::path TempFolder() const { return temp_; }
    // The folders below the temporary folder that a stub's run made (those holding its marker).
    std::vector<std::filesystem::path> RunFolders() const;

    // The files that the opener was asked to open, as paths here with links resolved, in order; waits up to
    // ten seconds for `expected` of them.
    std::vector<std::filesystem::path> OpenedFiles(std::size_t expected = 1) const;
    // The opener's log as it stands.
    std::string OpenerLog() const;

private:
    int Run(const std::string& program, const QStringList& arguments, const std::filesystem::path& folder,
            int timeoutMs) const;
    void SetTempSetting(const std::string& windowsPath) const;
    std::filesystem::path UserFolder() const;

    std::filesystem::path root_;
    std::filesystem::path prefix_;
    std::string loader_;
    std::filesystem::path temp_;
    bool tempChanged_ = false;
};
