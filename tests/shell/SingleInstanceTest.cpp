#include "SingleInstance.h"

#include "ModFileOps.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SingleInstanceTest, SecondInstanceFindsTheFirst) {
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    SingleInstance second(dir.path());
    EXPECT_EQ(first.Acquire(), InstanceResult::Acquired);
    EXPECT_EQ(second.Acquire(), InstanceResult::AnotherRuns);
}

// The lock cannot be made (here a folder holds its name; a read-only folder does the same for users other
// than the superuser): that is no other instance.
TEST(SingleInstanceTest, LockThatCannotBeMadeIsNoOtherInstance) {
    QTemporaryDir dir;
    EnsureFolder(dir.filePath("kvpls.lock"));
    WriteTextFile(dir.filePath("kvpls.lock/keep"), "x");
    SingleInstance instance(dir.path());
    EXPECT_EQ(instance.Acquire(), InstanceResult::FolderNotWritable);

    SingleInstance missing(dir.filePath("no such folder"));
    EXPECT_EQ(missing.Acquire(), InstanceResult::FolderNotWritable);
}

} // namespace
