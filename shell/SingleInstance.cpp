#include "SingleInstance.h"

#include <QFileInfo>

SingleInstance::SingleInstance(const QString& programFolder) : lock_(programFolder + "/kvpls.lock") {
    lock_.setStaleLockTime(0);
}

InstanceResult SingleInstance::Acquire() {
    if (lock_.tryLock(0))
        return InstanceResult::Acquired;
    // Another instance holds a lock file; anything else of that name (a folder) stands in the way just like
    // an unwritable folder.
    const bool heldByAnother =
        lock_.error() == QLockFile::LockFailedError && QFileInfo(lock_.fileName()).isFile();
    return heldByAnother ? InstanceResult::AnotherRuns : InstanceResult::FolderNotWritable;
}
