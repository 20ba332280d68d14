// Runs a program as another user on a system that lets nobody make user namespaces, without changing this
// system: in a user namespace of its own whose limit of further namespaces is 0.
// Usage: without_user_namespaces <uid> <gid> <program> [argument...]; run as the superuser.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool WriteFile(const std::string& path, const std::string& text) {
    const int fd = open(path.c_str(), O_WRONLY);
    if (fd < 0)
        return false;
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return close(fd) == 0 && written;
}

// In the child: the namespace is made and mapped by the parent; forbid further ones, become the user, run.
[[noreturn]] void RunInNamespace(int toChild, int toParent, uid_t uid, gid_t gid, char** program) {
    char ready = 0;
    if (unshare(CLONE_NEWUSER) != 0 || write(toParent, "u", 1) != 1 || read(toChild, &ready, 1) != 1)
        _exit(120);
    if (!WriteFile("/proc/sys/user/max_user_namespaces", "0") || setgroups(0, nullptr) != 0 ||
        setgid(gid) != 0 || setuid(uid) != 0)
        _exit(121);
    execvp(program[0], program);
    _exit(127);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4)
        return 2;
    const uid_t uid = static_cast<uid_t>(std::strtoul(argv[1], nullptr, 10));
    const gid_t gid = static_cast<gid_t>(std::strtoul(argv[2], nullptr, 10));
    int toChild[2];
    int toParent[2];
    if (pipe(toChild) != 0 || pipe(toParent) != 0)
        return 3;
    const pid_t child = fork();
    if (child < 0)
        return 3;
    if (child == 0)
        RunInNamespace(toChild[0], toParent[1], uid, gid, argv + 3);
    char made = 0;
    if (read(toParent[0], &made, 1) != 1)
        return 4;
    // The same ids inside as outside, so the user owns its files as usual.
    const std::string proc = "/proc/" + std::to_string(child);
    if (!WriteFile(proc + "/uid_map", "0 0 4294967295") || !WriteFile(proc + "/gid_map", "0 0 4294967295") ||
        write(toChild[1], "m", 1) != 1)
        return 5;
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return 6;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
