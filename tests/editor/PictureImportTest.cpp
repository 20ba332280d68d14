// A picture brought into the project arrives under a name that both a web page and Windows can hold.
#include "PictureImport.h"

#include "FileSizeLimit.h"
#include "ModFileOps.h"
#include "PictureFit.h"
#include "SettingsStore.h"
#include "TestPictures.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// sourceName is the file as found outside the project; projectName is the name ImportPicture must
// return and copy it under.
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
    // The bytes only begin like a GIF, and they must be read back unchanged under the new name.
    QFile picture(source.path() + "/" + c.sourceName);
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write("GIF89a picture");
    picture.close();

    EXPECT_EQ(ImportPicture(project.path(), picture.fileName()).toStdString(), c.projectName.toStdString());
    QFile copied(project.path() + "/" + c.projectName);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "GIF89a picture");
}

// Each blank and each of ?, :, &, #, % and ' becomes one underscore, so "Mom & Dad #1" turns into
// "Mom___Dad__1". Letters beyond ASCII stay, names such as CON and aux get an underscore before
// the extension in any case, and a trailing dot or blank is dropped.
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
    // The source holds 8006 bytes, more than the 4096 the limit lets be written, and a picture of
    // the same name is already in the project.
    ASSERT_TRUE(WriteTextFile(source.filePath("rose.gif"), "GIF89a" + QByteArray(8000, 'r')));
    ASSERT_TRUE(WriteTextFile(project.filePath("rose.gif"), "GIF89a the rose already there"));
    // The name starts as a value ImportPicture would not return, so the empty result checked below
    // is its own answer.
    QString name = "not called";
    {
        // The limit lasts only to the end of this block, so the checks below read and list files
        // without it.
        const FileSizeLimit fullDisk(4096);
        name = ImportPicture(project.path(), source.filePath("rose.gif"));
    }
    EXPECT_EQ(name, "");
    EXPECT_EQ(ReadWholeFile(project.filePath("rose.gif")).text, "GIF89a the rose already there");
    // Only the old picture remains, with no part-written or temporary file beside it.
    EXPECT_EQ(ListFiles(project.path(), {}), QStringList{"rose.gif"});
}

// Two pictures of one name from different folders are two pictures of the project: the page that shows the
// first still shows it after the second came. The very same picture again is the one already there.
TEST(ImportPictureOfANameTaken, KeepsThePictureThereAndTakesAFreeName) {
    QTemporaryDir source;
    QTemporaryDir project;
    const QByteArray first = PictureBytes(FilledPicture(30, 20, Qt::red), "PNG");
    const QByteArray second = PictureBytes(FilledPicture(20, 30, Qt::blue), "PNG");
    for (const char* folder : {"home", "phone", "scans"})
        EnsureFolder(source.filePath(folder));
    WritePictureFile(source.filePath("home/rose.png"), first);
    WritePictureFile(source.filePath("phone/rose.png"), second);
    WritePictureFile(source.filePath("scans/rose.bmp"), PictureBytes(FilledPicture(8, 8, Qt::green), "BMP"));

    // The same name from another folder with other content gets _2, while the same picture again,
    // or the project's own picture, gives back the name it already has. The BMP is converted to
    // PNG, so it would take rose.png; that name and rose_2.png are both taken, so it gets
    // rose_3.png.
    EXPECT_EQ(ImportPicture(project.path(), source.filePath("home/rose.png")), "rose.png");
    EXPECT_EQ(ImportPicture(project.path(), source.filePath("phone/rose.png")), "rose_2.png");
    EXPECT_EQ(ImportPicture(project.path(), source.filePath("phone/rose.png")), "rose_2.png")
        << "the same again";
    EXPECT_EQ(ImportPicture(project.path(), project.filePath("rose.png")), "rose.png") << "the project's own";
    EXPECT_EQ(ImportPicture(project.path(), source.filePath("scans/rose.bmp")), "rose_3.png");
    EXPECT_EQ(ReadWholeFile(project.filePath("rose.png")).text, first);
    EXPECT_EQ(ReadWholeFile(project.filePath("rose_2.png")).text, second);
    EXPECT_EQ(QImageReader(project.filePath("rose_3.png")).size(), QSize(8, 8));
    EXPECT_EQ(ListFiles(project.path(), {}), QStringList({"rose.png", "rose_2.png", "rose_3.png"}));
}

// Pictures that not every browser shows go into the project as PNG, or as JPEG when they are photos.
struct ConvertCase {
    const char* name;
    QString sourceName;
    QImage picture;
    const char* format;
    QString projectName;
    QByteArray projectFormat;
};

class ConvertedPictureTest : public testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertedPictureTest, ArrivesAsAPictureEveryBrowserShows) {
    const ConvertCase& c = GetParam();
    QTemporaryDir source;
    QTemporaryDir project;
    const QByteArray bytes = PictureBytes(c.picture, c.format);
    // An empty result means Qt has no writer for the format on this system, and the case stops
    // there instead of importing an empty file.
    ASSERT_FALSE(bytes.isEmpty()) << "this system writes no " << c.format;
    WritePictureFile(source.filePath(c.sourceName), bytes);
    EXPECT_TRUE(IsAcceptedPicture(source.filePath(c.sourceName)));

    EXPECT_EQ(ImportPicture(project.path(), source.filePath(c.sourceName)), c.projectName);
    QImageReader copy(project.filePath(c.projectName));
    EXPECT_EQ(copy.format(), c.projectFormat);
    EXPECT_EQ(copy.size(), c.picture.size());
    // Only the converted file is in the project, with no copy in the original format.
    EXPECT_EQ(ListFiles(project.path(), {}), QStringList{c.projectName});
    EXPECT_EQ(ReadWholeFile(source.filePath(c.sourceName)).text, bytes) << "the original stays as it was";
}

// A flat-colour picture goes to PNG and a noise picture to JPEG. The extension follows the new
// format whatever the case of the old one, and the name is made safe as above, so "Straße 写真"
// keeps its letters.
INSTANTIATE_TEST_SUITE_P(
    Editor, ConvertedPictureTest,
    testing::Values(ConvertCase{"BmpDrawingBecomesPng", "Birthday card.bmp", FilledPicture(30, 20, Qt::red),
                                "BMP", "Birthday_card.png", "png"},
                    ConvertCase{"BmpPhotoBecomesJpeg", "beach.BMP", NoisePicture(300, 200), "BMP",
                                "beach.jpg", "jpeg"},
                    ConvertCase{"WebpDrawingBecomesPng", "sticker.webp", FilledPicture(40, 40, Qt::blue),
                                "WEBP", "sticker.png", "png"},
                    ConvertCase{"WebpPhotoBecomesJpeg", "Straße 写真.webp", NoisePicture(320, 240), "WEBP",
                                "Straße_写真.jpg", "jpeg"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureKinds, TheDialogOffersWhatIsTaken) {
    // The dialog's pattern lists six kinds and TIFF is not among them; extensions match regardless
    // of case, as ".JPEG" shows.
    EXPECT_EQ(PictureFilterPattern(), "*.gif;*.jpg;*.jpeg;*.png;*.bmp;*.webp");
    EXPECT_FALSE(IsAcceptedPicture("/home/ann/scan.tiff"));
    EXPECT_TRUE(IsAcceptedPicture("/home/ann/IMG_0042.JPEG"));
}

// A picture from the clipboard gets a name that no picture of the project has.
TEST(PastedPicture, TakesANewNameAndTheKindThatSuitsIt) {
    QTemporaryDir project;
    ASSERT_TRUE(WriteTextFile(project.filePath("Pasted1.png"), "the first paste"));
    // Pasted1.png is taken, so the flat picture, written as PNG, becomes Pasted2.png. The noise
    // picture, written as JPEG, takes Pasted1.jpg, since no file of that name exists yet.
    const QString screenshot = SavePastedPicture(project.path(), FilledPicture(50, 40, Qt::yellow));
    EXPECT_EQ(FileNameOf(screenshot), "Pasted2.png");
    EXPECT_EQ(QImageReader(screenshot).size(), QSize(50, 40));
    const QString photo = SavePastedPicture(project.path(), NoisePicture(200, 100));
    EXPECT_EQ(FileNameOf(photo), "Pasted1.jpg");
    EXPECT_EQ(QImageReader(photo).format(), "jpeg");
    EXPECT_EQ(ReadWholeFile(project.filePath("Pasted1.png")).text, "the first paste");
}

// A picture goes into a page no wider than the fit width, its height in proportion.
struct FitCase {
    const char* name;
    QSize natural;
    int maxWidth;
    QSize fitted;
};

class FittedSizeTest : public testing::TestWithParam<FitCase> {};

TEST_P(FittedSizeTest, NoWiderThanTheFitWidth) {
    EXPECT_EQ(FittedSize(GetParam().natural, GetParam().maxWidth), GetParam().fitted);
}

// 4000 x 3000 at 640 gives 640 by 3000 * 640 / 4000 = 480, and the portrait gives 4000 * 640 /
// 3000 = 853.3, kept as 853. A picture already narrower keeps its size, and 5000 x 1 keeps one
// pixel of height although 1 * 640 / 5000 is below one.
INSTANTIATE_TEST_SUITE_P(Editor, FittedSizeTest,
                         testing::Values(FitCase{"LandscapePhoto", {4000, 3000}, 640, {640, 480}},
                                         FitCase{"PortraitPhoto", {3000, 4000}, 640, {640, 853}},
                                         FitCase{"SmallKeepsItsSize", {200, 100}, 640, {200, 100}},
                                         FitCase{"ExactlyTheWidth", {640, 10}, 640, {640, 10}},
                                         FitCase{"ThinLineKeepsAPixel", {5000, 1}, 640, {640, 1}},
                                         FitCase{"OtherSetting", {1000, 500}, 300, {300, 150}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A phone's portrait photo is stored on its side with a note to turn it: its size is the upright one.
TEST(ShownSize, APhonePortraitIsUpright) {
    QTemporaryDir folder;
    const QString path = folder.filePath("phone.jpg");
    // EXIF orientation 6 means the stored picture is shown after a quarter turn, so its 4000 x
    // 3000 pixels show as 3000 x 4000, and fitting that at the default width gives the portrait
    // size above.
    WritePictureFile(path, WithExifOrientation(JpegBytes(PositionPicture(4000, 3000)), 6));
    ASSERT_EQ(ShownSize(path), QSize(3000, 4000));
    EXPECT_EQ(FittedSize(*ShownSize(path), kDefaultFitWidth), QSize(640, 853));
    // A file named .png that holds text has no size at all.
    WritePictureFile(folder.filePath("notes.png"), "just some text");
    EXPECT_EQ(ShownSize(folder.filePath("notes.png")), std::nullopt);
}

TEST(FitWidth, IsASettingWithASoundDefault) {
    QTemporaryDir folder;
    SettingsStore settings(folder.filePath("KVPLS2.ini"));
    EXPECT_EQ(FitWidth(settings), 640);
    // Zero, a negative number, text and an empty value each fall back to 640, while a positive
    // number such as 800 is taken as it is.
    for (const char* wrong : {"0", "-5", "wide", ""}) {
        settings.write(SettingsStore::kSettings, kFitWidthKey, wrong);
        EXPECT_EQ(FitWidth(settings), 640) << wrong;
    }
    settings.write(SettingsStore::kSettings, kFitWidthKey, "800");
    EXPECT_EQ(FitWidth(settings), 800);
}

} // namespace
