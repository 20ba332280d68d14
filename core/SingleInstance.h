#pragma once

#include <QLockFile>
#include <QString>

enum class InstanceResult { Acquired, AnotherRuns, FolderNotWritable };

// Holds the data folder's lock while the program runs, so a second start can tell that one is running. A
// lock left by a process that died is taken over.
class SingleInstance {
public:
    explicit SingleInstance(const QString& dataFolder);

    // Makes the data folder when it is missing. AnotherRuns when another running instance holds the lock;
    // FolderNotWritable when no lock can be made there at all.
    InstanceResult Acquire();

private:
    QString folder_;
    QLockFile lock_;
};
