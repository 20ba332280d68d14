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

    WriteTextFile(dir.filePath("file"), "x");
    SingleInstance belowAFile(dir.filePath("file/data"));
    EXPECT_EQ(belowAFile.Acquire(), InstanceResult::FolderNotWritable);
}

// An installed program's data folder does not exist before its first start.
TEST(SingleInstanceTest, MissingDataFolderIsMade) {
    QTemporaryDir dir;
    SingleInstance instance(dir.filePath("share/PageloftStudio"));
    EXPECT_EQ(instance.Acquire(), InstanceResult::Acquired);
    EXPECT_TRUE(FileExists(dir.filePath("share/PageloftStudio/kvpls.lock")));
}

} // namespace
