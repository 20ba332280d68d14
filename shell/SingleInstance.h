#pragma once

#include <QLockFile>
#include <QString>

enum class InstanceResult { Acquired, AnotherRuns, FolderNotWritable };

// Holds the program folder's lock while the program runs, so a second start can tell that one is running. A
// lock left by a process that died is taken over.
class SingleInstance {
public:
    explicit SingleInstance(const QString& programFolder);

    // AnotherRuns when another running instance holds the lock; FolderNotWritable when no lock can be made
    // there at all.
    InstanceResult Acquire();

private:
    QLockFile lock_;
};
