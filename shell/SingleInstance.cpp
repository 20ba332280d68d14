#include "SingleInstance.h"

SingleInstance::SingleInstance(const QString& programFolder) : lock_(programFolder + "/kvpls.lock") {
    lock_.setStaleLockTime(0);
}

InstanceResult SingleInstance::Acquire() {
    if (lock_.tryLock(0))
        return InstanceResult::Acquired;
    return lock_.error() == QLockFile::LockFailedError ? InstanceResult::AnotherRuns
                                                       : InstanceResult::FolderNotWritable;
}
