#include "SingleInstance.h"

#include <QDir>
#include <QFileInfo>

SingleInstance::SingleInstance(const QString& dataFolder)
    : folder_(dataFolder), lock_(dataFolder + "/kvpls.lock") {
    lock_.setStaleLockTime(0);
}

InstanceResult SingleInstance::Acquire() {
    // An installed program's data folder does not exist before its first start.
    QDir().mkpath(folder_);
    if (lock_.tryLock(0))
        return InstanceResult::Acquired;
    // Another instance holds a lock file; anything else of that name (a folder) stands in the way just like
    // an unwritable folder.
    const bool heldByAnother =
        lock_.error() == QLockFile::LockFailedError && QFileInfo(lock_.fileName()).isFile();
    return heldByAnother ? InstanceResult::AnotherRuns : InstanceResult::FolderNotWritable;
}
