#pragma once

// The program entry: ends at once, changing nothing, when another instance runs, and after a message when the
// folder where it keeps its work cannot be written; otherwise makes the windows, reads the settings, shows
// the main window and runs until the program quits. Returns the exit code.
int StartProgram();
