#pragma once

#include <QString>

// The browser engine shows pages in a sandbox. It cannot start one for the superuser; for anyone else it
// needs the kernel to let ordinary users make user namespaces, and without them it would end the program
// abruptly.
enum class BrowserSandbox { Off, On, CannotStart };

// Turns the sandbox off for the superuser (the pages are offline and their scripts are off) and finds out
// whether it can start for anyone else. Call before the browser engine starts.
BrowserSandbox PrepareBrowserSandbox();

// What the program says before it ends when the sandbox cannot start.
QString SandboxCannotStartText();
