/*
 * Checks where AppFolders reads shared files from and where it keeps work, for several layouts of
 * a program folder below a temporary root. Each case makes its folders, calls ForProgramIn with
 * the program folder and a home data root, and compares ShareFolder and DataFolder with the
 * expected folders.
 */
#include "AppFolders.h"

#include "ModFileOps.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Folders made below a temporary root; the expectations name folders relative to it.
struct FoldersCase {
    const char* name;
    QStringList made;
    const char* program;
    const char* share;
    const char* data;
};

// Only the bin folder with a share/pageloft-studio/samples sibling reads from that sibling and
// keeps work below the home data root. A bin folder without one, and a program folder named
// "program", keep both in the program folder.
const FoldersCase kFoldersCases[] = {
    {"BuildTree", {"build/program/samples"}, "build/program", "build/program", "build/program"},
    {"Installed",
     {"usr/bin", "usr/share/pageloft-studio/samples"},
     "usr/bin",
     "usr/share/pageloft-studio",
     "home/.local/share/PageloftStudio"},
    {"BinFolderWithoutShareFolder", {"opt/bin"}, "opt/bin", "opt/bin", "opt/bin"},
    {"ShareFolderBesideAnotherFolder",
     {"p/program", "p/share/pageloft-studio"},
     "p/program",
     "p/program",
     "p/program"},
};

class AppFoldersTest : public testing::TestWithParam<FoldersCase> {};

TEST_P(AppFoldersTest, DecidesWhatIsReadAndWhereWorkIsKept) {
    const FoldersCase& c = GetParam();
    QTemporaryDir root;
    for (const QString& folder : c.made)
        EnsureFolder(root.filePath(folder));
    const AppFolders folders =
        AppFolders::ForProgramIn(root.filePath(c.program), root.filePath("home/.local/share"));
    EXPECT_EQ(folders.ShareFolder, root.filePath(c.share));
    EXPECT_EQ(folders.DataFolder, root.filePath(c.data));
}

// Each instance takes its case's name, so a failure reports, for example,
// Layouts/AppFoldersTest.DecidesWhatIsReadAndWhereWorkIsKept/Installed.
INSTANTIATE_TEST_SUITE_P(Layouts, AppFoldersTest, testing::ValuesIn(kFoldersCases),
                         [](const testing::TestParamInfo<FoldersCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
