/*
 * Runs Windows programs under Wine against a kept prefix, with the test's own bin folder first on
 * PATH so that a recording xdg-open script stands in for the desktop's opener. The constructor
 * writes that script, and Run gives every child the same environment: the prefix, the loader, no
 * display and the log path the script appends to. RunProgram waits for wineserver after the
 * program, so openings made late are logged too. UseTempFolder changes TEMP and TMP in the
 * prefix's registry, and the destructor puts Temp back. RunFolders and OpenedFiles then read what
 * a run left behind.
 */
#include "WineHarness.h"

#include <QProcess>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <pwd.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// File a stub's run leaves in each folder it makes; RunFolders counts only folders that hold it.
constexpr const char* kMarker = "pageloft-giftlet.run";

std::string UserName() {
    // The prefix's user folder and the Windows paths written to the registry are both named after
    // the user running the tests.
    return getpwuid(getuid())->pw_name;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

WineHarness::WineHarness(fs::path root, fs::path prefix, std::string loader)
    : root_(std::move(root)), prefix_(std::move(prefix)), loader_(std::move(loader)),
      temp_(UserFolder() / "Temp") {
    fs::create_directories(root_ / "bin");
    // Each call of the script appends all its arguments as one line to the file named by
    // PLS_OPEN_LOG; only Run sets that variable.
    std::ofstream(root_ / "bin" / "xdg-open") << "#!/bin/sh\necho \"$@\" >> \"$PLS_OPEN_LOG\"\n";
    // owner_all makes the script executable; a file on PATH that cannot be executed is not run as
    // a command.
    fs::permissions(root_ / "bin" / "xdg-open", fs::perms::owner_all);
}

WineHarness::~WineHarness() {
    // Restores the default only when UseTempFolder changed it, so the kept prefix starts the next
    // test at Temp.
    if (tempChanged_)
        SetTempSetting("C:\\users\\" + UserName() + "\\Temp");
}

bool WineHarness::CanRun(const std::string& loader) {
    QProcess probe;
    // The child reads end-of-file at once instead of waiting on the test's input.
    probe.setStandardInputFile(QProcess::nullDevice());
    probe.start(QString::fromStdString(loader), {"--version"});
    // False for a loader that is missing, crashed, ran over 30 seconds or exited with a nonzero
    // code.
    return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit &&
           probe.exitCode() == 0;
}

fs::path WineHarness::UserFolder() const {
    return prefix_ / "drive_c" / "users" / UserName();
}

int WineHarness::Run(const std::string& program, const QStringList& arguments, const fs::path& folder,
                     int timeoutMs) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // root/bin goes before the inherited PATH, so the recording xdg-open is found before the
    // desktop's.
    env.insert("PATH", QString::fromStdString((root_ / "bin").string()) + ":" + env.value("PATH"));
    env.insert("WINEPREFIX", QString::fromStdString(prefix_.string()));
    env.insert("WINELOADER", QString::fromStdString(loader_));
    env.insert("WINEDEBUG", "-all");
    // An empty DISPLAY and no WAYLAND_DISPLAY leave the program no display to connect to.
    env.insert("DISPLAY", "");
    env.remove("WAYLAND_DISPLAY");
    // No Mono installer, and no menu entries or file associations written into the user's desktop.
    env.insert("WINEDLLOVERRIDES", "mscoree=;winemenubuilder.exe=d");
    env.insert("PLS_OPEN_LOG", QString::fromStdString((root_ / "opened.log").string()));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QString::fromStdString(folder.string()));
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QString::fromStdString(program), arguments);
    // On timeout the process is killed and given 5 seconds to go; -1 is returned, as for a crash.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

int WineHarness::RunProgram(const fs::path& program, const fs::path& folder) {
    // The program itself may take up to 4 minutes.
    const int code = Run(loader_, {QString::fromStdString(program.string())}, folder, 240000);
    // The page is opened by another Wine process after the program has ended.
    Run("/usr/lib/wine/wineserver", {"-w"}, folder, 60000);
    return code;
}

void WineHarness::SetTempSetting(const std::string& windowsPath) const {
    // TEMP and TMP each take their own reg add call, and /f overwrites an existing value without
    // asking.
    for (const char* name : {"TEMP", "TMP"})
        Run(loader_,
            {"reg", "add", "HKCU\\Environment", "/v", name, "/t", "REG_SZ", "/d",
             QString::fromStdString(windowsPath), "/f"},
            root_, 120000);
    // Waits for Wine to settle, so the next program sees the new setting.
    Run("/usr/lib/wine/wineserver", {"-w"}, root_, 60000);
}

fs::path WineHarness::UseTempFolder(const std::string& name) {
    temp_ = UserFolder() / name;
    // The folder is made before the registry points at it.
    fs::create_directories(temp_);
    SetTempSetting("C:\\users\\" + UserName() + "\\" + name);
    tempChanged_ = true;
    return temp_;
}

std::vector<fs::path> WineHarness::RunFolders() const {
    std::vector<fs::path> folders;
    // A missing temporary folder gives an empty list instead of an exception from
    // directory_iterator.
    if (!fs::is_directory(temp_))
        return folders;
    for (const fs::directory_entry& item : fs::directory_iterator(temp_)) {
        if (item.is_directory() && fs::is_regular_file(item.path() / kMarker))
            folders.push_back(item.path());
    }
    // directory_iterator gives no set order, so the folders are sorted to make the result
    // repeatable.
    std::sort(folders.begin(), folders.end());
    return folders;
}

std::string WineHarness::OpenerLog() const {
    // Empty until the opener has been called at least once.
    return fs::exists(root_ / "opened.log") ? ReadAll(root_ / "opened.log") : "";
}

std::vector<fs::path> WineHarness::OpenedFiles(std::size_t expected) const {
    const auto lines = [this] {
        return QString::fromUtf8(OpenerLog()).split('\n', Qt::SkipEmptyParts);
    };
    // Polls every 100 ms, at most 100 times, until `expected` lines are logged; after that it
    // returns what is there, which may be fewer.
    for (int waited = 0; std::size_t(lines().size()) < expected && waited < 100; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::vector<fs::path> files;
    for (const QString& line : lines()) {
        const fs::path file = QUrl(line.trimmed()).toLocalFile().toStdString();
        std::error_code error;
        const fs::path resolved = fs::canonical(file, error);
        // When canonical fails, for example because the file is already gone, the unresolved path
        // is kept, so one path still stands for each logged line.
        files.push_back(error ? file : resolved);
    }
    return files;
}
