// A picture brought into the project arrives under a name that both a web page and Windows can hold.
#include "PictureImport.h"

#include "FileSizeLimit.h"
#include "ModFileOps.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ImportCase {
    const char* name;
    QString sourceName;
    QString projectName;
};

class ImportPictureTest : public testing::TestWithParam<ImportCase> {};

TEST_P(ImportPictureTest, CopiesUnderTheSafeName) {
    const ImportCase& c = GetParam();
    QTemporaryDir source;
    QTemporaryDir project;
    QFile picture(source.path() + "/" + c.sourceName);
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write("GIF89a picture");
    picture.close();

    EXPECT_EQ(ImportPicture(project.path(), picture.fileName()).toStdString(), c.projectName.toStdString());
    QFile copied(project.path() + "/" + c.projectName);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "GIF89a picture");
}

INSTANTIATE_TEST_SUITE_P(
    Editor, ImportPictureTest,
    testing::Values(ImportCase{"Plain", "rose.gif", "rose.gif"},
                    ImportCase{"BlanksBecomeUnderscores", "my rose.gif", "my_rose.gif"},
                    ImportCase{"NonAsciiKept", "r\u00f6se \u73ab\u7470.jpg", "r\u00f6se_\u73ab\u7470.jpg"},
                    ImportCase{"QuestionMarkAndBlank", "Rose Garden?.JPG", "Rose_Garden_.JPG"},
                    ImportCase{"Colon", "a:b.png", "a_b.png"},
                    ImportCase{"ReservedName", "CON.png", "CON_.png"},
                    ImportCase{"ReservedLowerCase", "aux.gif", "aux_.gif"},
                    ImportCase{"TrailingDot", "trail.jpg.", "trail.jpg"},
                    ImportCase{"TrailingBlank", "trail.jpg ", "trail.jpg"},
                    ImportCase{"AmpersandAndHash", "Mom & Dad #1.JPG", "Mom___Dad__1.JPG"},
                    ImportCase{"PercentEscapeLookalike", "sea%20view.png", "sea_20view.png"},
                    ImportCase{"Apostrophe", "Ann's cake.jpeg", "Ann_s_cake.jpeg"}),
    [](const auto& info) { return std::string(info.param.name); });

// A copy cut short by a full disk is no picture of the project: nothing is named, and a picture of that name
// already there stays as it was.
TEST(ImportPictureOnAFullDisk, NamesNothingAndKeepsWhatWasThere) {
    QTemporaryDir source;
    QTemporaryDir project;
    ASSERT_TRUE(WriteTextFile(source.filePath("rose.gif"), "GIF89a" + QByteArray(8000, 'r')));
    ASSERT_TRUE(WriteTextFile(project.filePath("rose.gif"), "GIF89a the rose already there"));
    QString name = "not called";
    {
        const FileSizeLimit fullDisk(4096);
        name = ImportPicture(project.path(), source.filePath("rose.gif"));
    }
    EXPECT_EQ(name, "");
    EXPECT_EQ(ReadWholeFile(project.filePath("rose.gif")).text, "GIF89a the rose already there");
    EXPECT_EQ(ListFiles(project.path(), {}), QStringList{"rose.gif"});
}

} // namespace
