/*
 * Decides, before the browser engine starts, whether its sandbox is off, can start or cannot, by
 * testing the namespaces in a child process that ends at once.
 */
#include "BrowserSandbox.h"

#include <QtGlobal>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Makes the namespaces the engine's sandbox makes, in a child process that ends at once.
bool UserNamespacesWork() {
    // Forking keeps the namespaces the child unshares out of this process; a failed fork counts as
    // namespaces not working.
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0)
        _exit(unshare(CLONE_NEWUSER | CLONE_NEWPID | CLONE_NEWNET) == 0 ? 0 : 1);
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

BrowserSandbox PrepareBrowserSandbox() {
    // For the superuser the variable is set here, so the check below returns Off for it just as
    // for a user who set the variable.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIntValue("QTWEBENGINE_DISABLE_SANDBOX") != 0)
        return BrowserSandbox::Off;
    return UserNamespacesWork() ? BrowserSandbox::On : BrowserSandbox::CannotStart;
}

QString SandboxCannotStartText() {
    return "Pageloft Studio cannot show pages on this system: the browser engine that shows them needs its "
           "sandbox, and the sandbox cannot start because the system does not let ordinary users create user "
           "namespaces. Ask the administrator to allow them (the kernel setting user.max_user_namespaces, or "
           "kernel.unprivileged_userns_clone on some systems), then start Pageloft Studio again.";
}
