/*
 * Tests how a card page becomes the files the program writes. FixPictureRefs rewrites picture
 * references so they name card files plainly, and lists those files. WritePageFile makes the HEAD
 * declare UTF-8. PageFileOutput works from a shared AppState, a RecordingSurface that supplies the
 * page, and ScriptedDialogs that gives queued answers in order. It saves numbered page files into
 * the project folder and exports a page, putting it with its pictures in a numbered folder when it
 * has any. Each dialog answer must be queued with Answer before the call that asks for it.
 */
#include "PageFileOutput.h"

#include "Document.h"
#include "ModFileOps.h"
#include "RecordingSurface.h"
#include "ScriptedDialogs.h"
#include "TestPictures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One FixPictureRefs case: the page as read, the page expected after repair, and the picture names
// expected in page order. Duplicates are kept, so TwoPictures lists a.gif twice.
struct RepairCase {
    const char* name;
    QByteArray html;
    QByteArray repaired; // as the page's parser reads it: only the references differ from `html`
    QStringList pictures;
};

// The cases show the rules. Only SRC on an IMG tag and BACKGROUND attributes count, so LOWSRC,
// imgbox, text inside an attribute and commented-out tags are ignored. Unquoted values gain
// quotes. Character references and percent escapes are decoded in the listed names. An empty
// value, a path, a file, web or data address, a backslash or an encoded slash stays exactly as
// written and is not listed.
class FixPictureRefsTest : public testing::TestWithParam<RepairCase> {};

// An empty page stays empty: callers take that for a page that could not be read.
QByteArray AsSaved(const QByteArray& html) {
    // Otherwise the expected markup goes through the page parser and back to its source, so the
    // comparison is made against the parser's own form of that page rather than the literal
    // string.
    if (html.isEmpty())
        return {};
    return QByteArray::fromStdString(
        pls::page::Document::parse(std::string_view(html.constData(), std::size_t(html.size())))->source());
}

TEST_P(FixPictureRefsTest, RepairsReferencesAndListsPictures) {
    const RepairedPage page = FixPictureRefs(GetParam().html);
    EXPECT_EQ(page.html, AsSaved(GetParam().repaired));
    EXPECT_EQ(page.pictures, GetParam().pictures);
}

// Worked example: for Photo%20%233.jpg the listed name is Photo #3.jpg. The written reference
// turns %20 into a space but keeps %23, because a bare # would end the file part of an address.
// Likewise %3f is kept escaped, with its hex digits in upper case.
INSTANTIATE_TEST_SUITE_P(
    Tags, FixPictureRefsTest,
    testing::Values(
        RepairCase{
            "BareNameStaysAndIsListed", R"(<IMG SRC="rose.gif">)", R"(<IMG SRC="rose.gif">)", {"rose.gif"}},
        RepairCase{"UnquotedValueBeforeWidth",
                   "<img src=rose.gif width=30>",
                   R"(<img src="rose.gif" width=30>)",
                   {"rose.gif"}},
        RepairCase{"BodyBackground",
                   R"(<BODY BGCOLOR="#FFFFFF" BACKGROUND="paper.jpg" TEXT="#000000">)",
                   R"(<BODY BGCOLOR="#FFFFFF" BACKGROUND="paper.jpg" TEXT="#000000">)",
                   {"paper.jpg"}},
        RepairCase{"TableCellBackground",
                   R"(<TABLE><TR><TD BACKGROUND="cell.gif">x</TD></TR></TABLE>)",
                   R"(<TABLE><TR><TD BACKGROUND="cell.gif">x</TD></TR></TABLE>)",
                   {"cell.gif"}},
        RepairCase{"ImgWithoutSrc", "<IMG WIDTH=30 HEIGHT=20>", "<IMG WIDTH=30 HEIGHT=20>", {}},
        RepairCase{"TagOnlyStartingWithImg", "<imgbox src=c.gif>", "<imgbox src=c.gif>", {}},
        RepairCase{"TwoPictures",
                   R"(<BODY BACKGROUND="sky.jpg"><IMG SRC="a.gif"> and <IMG SRC="a.gif">)",
                   R"(<BODY BACKGROUND="sky.jpg"><IMG SRC="a.gif"> and <IMG SRC="a.gif">)",
                   {"sky.jpg", "a.gif", "a.gif"}},
        RepairCase{"NoPictures",
                   "<HTML><BODY><P>Hello</P></BODY></HTML>",
                   "<HTML><BODY><P>Hello</P></BODY></HTML>",
                   {}},
        RepairCase{"LowsrcIsNoPicture",
                   R"(<IMG LOWSRC="low.gif" SRC="high.gif">)",
                   R"(<IMG LOWSRC="low.gif" SRC="high.gif">)",
                   {"high.gif"}},
        RepairCase{"BlankInsideQuotedValue",
                   R"(<IMG SRC="Rose Garden.jpg" ALT=x>)",
                   R"(<IMG SRC="Rose Garden.jpg" ALT=x>)",
                   {"Rose Garden.jpg"}},
        RepairCase{"EmptyValueIsNotListed", R"(<IMG SRC="" ALT=x>)", R"(<IMG SRC="" ALT=x>)", {}},
        RepairCase{"TextAroundTags", "a < b <IMG SRC=r.gif>", R"(a < b <IMG SRC="r.gif">)", {"r.gif"}},
        RepairCase{"CharacterReferenceDecoded",
                   R"(<IMG SRC="Mom_&amp;_Dad.png">)",
                   R"(<IMG SRC="Mom_&amp;_Dad.png">)",
                   {"Mom_&_Dad.png"}},
        RepairCase{"NumericReferenceDecoded",
                   R"(<IMG SRC="Ann&#39;s.jpg">)",
                   R"(<IMG SRC="Ann's.jpg">)",
                   {"Ann's.jpg"}},
        RepairCase{"PercentEncodingDecoded",
                   R"(<IMG SRC="Photo%20%233.jpg">)",
                   R"(<IMG SRC="Photo %233.jpg">)",
                   {"Photo #3.jpg"}},
        RepairCase{"NameThatNeedsEscapingInAnAddress",
                   R"(<IMG SRC="100%25 sure%3f.jpg">)",
                   R"(<IMG SRC="100%25 sure%3F.jpg">)",
                   {"100% sure?.jpg"}},
        // Only a file of the card is a card file; everything else is saved exactly as the page holds it.
        RepairCase{"FileAddressIsNoCardFile",
                   R"(<P><IMG SRC="file:///home/u/card/rose.gif"></P>)",
                   R"(<P><IMG SRC="file:///home/u/card/rose.gif"></P>)",
                   {}},
        RepairCase{"PathIsNoCardFile",
                   R"(<IMG SRC="/home/u/card/rose.gif">)",
                   R"(<IMG SRC="/home/u/card/rose.gif">)",
                   {}},
        RepairCase{"BackslashIsNoCardFile",
                   R"(<IMG SRC="C:\card\rose.gif">)",
                   R"(<IMG SRC="C:\card\rose.gif">)",
                   {}},
        RepairCase{"EncodedSlashIsNoCardFile",
                   R"(<IMG SRC="..%2F..%2Fsecret.txt">)",
                   R"(<IMG SRC="..%2F..%2Fsecret.txt">)",
                   {}},
        RepairCase{"WebAddressStaysWhole",
                   R"(<IMG SRC="https://example.org/pics/sun.gif">)",
                   R"(<IMG SRC="https://example.org/pics/sun.gif">)",
                   {}},
        RepairCase{"DataAddressStaysWhole",
                   R"(<IMG SRC="data:image/gif;base64,R0lGOD/lhAQ==">)",
                   R"(<IMG SRC="data:image/gif;base64,R0lGOD/lhAQ==">)",
                   {}},
        RepairCase{"ShortTag", "<IMG>", "<IMG>", {}}, RepairCase{"EmptyPage", "", "", {}},
        RepairCase{"MarkupInsideAnAttributeIsText",
                   R"(<P TITLE="<IMG SRC=x.gif>">Hi</P>)",
                   R"(<P TITLE="<IMG SRC=x.gif>">Hi</P>)",
                   {}},
        RepairCase{"CommentedOutPicture",
                   R"(<P><!-- <IMG SRC="old.gif"> -->Hi</P>)",
                   R"(<P><!-- <IMG SRC="old.gif"> -->Hi</P>)",
                   {}}),
    [](const testing::TestParamInfo<RepairCase>& info) { return info.param.name; });

// The exact declaration the writer puts into a HEAD. Expected pages are built around it, so its
// spelling and attribute order must match what WritePageFile writes.
const QByteArray kUtf8Meta = R"(<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=utf-8">)";

// A page handed to WritePageFile and the bytes expected in the written file.
struct CharsetCase {
    const char* name;
    QByteArray page;
    QByteArray written;
};

// A page as the program writes it: its HEAD says UTF-8.
QByteArray Utf8Page(const QByteArray& body, const QByteArray& bodyAttributes = {}) {
    // The meta goes first in HEAD and any body attributes go inside the BODY tag. So Utf8Page("x",
    // " BACKGROUND=\"a.jpg\"") ends with <BODY BACKGROUND="a.jpg">x</BODY></HTML>.
    return "<HTML><HEAD>" + kUtf8Meta + "</HEAD><BODY" + bodyAttributes + ">" + body + "</BODY></HTML>";
}

class WritePageFileTest : public testing::TestWithParam<CharsetCase> {};

TEST_P(WritePageFileTest, DeclaresUtf8) {
    // Each case writes into its own temporary folder, which QTemporaryDir removes when the test
    // ends.
    QTemporaryDir dir;
    const QString path = dir.filePath("wgcard.html");
    ASSERT_TRUE(WritePageFile(path, GetParam().page));
    // The file's bytes are compared, so the encoding that was actually written is what gets
    // checked.
    EXPECT_EQ(ReadWholeFile(path).text.toStdString(), GetParam().written.toStdString());
}

// A missing declaration is added at the start of HEAD, and a missing HEAD and HTML are created. An
// existing UTF-8 meta is kept once. An older charset in either form is changed to utf-8 in place.
// A page in an older code page has its text re-encoded to UTF-8. Tag and attribute names come out
// in upper case, while values keep their case.
INSTANTIATE_TEST_SUITE_P(
    Pages, WritePageFileTest,
    testing::Values(
        CharsetCase{"NoDeclaration", "<HTML><HEAD><TITLE>Card</TITLE></HEAD><BODY>Grüße 🎂</BODY></HTML>",
                    "<HTML><HEAD>" + kUtf8Meta + "<TITLE>Card</TITLE></HEAD><BODY>Grüße 🎂</BODY></HTML>"},
        CharsetCase{"NoHead", "<BODY>Grüße 🎂</BODY>",
                    "<HTML><HEAD>" + kUtf8Meta + "</HEAD><BODY>Grüße 🎂</BODY></HTML>"},
        CharsetCase{"AlreadyUtf8", "<HTML><HEAD>" + kUtf8Meta + "</HEAD><BODY>x</BODY></HTML>",
                    "<HTML><HEAD>" + kUtf8Meta + "</HEAD><BODY>x</BODY></HTML>"},
        CharsetCase{
            "OlderContentType",
            R"(<html><head><meta http-equiv="content-type" content="text/html; charset=windows-1252">)"
            "</head><body>x</body></html>",
            R"(<HTML><HEAD><META HTTP-EQUIV="content-type" CONTENT="text/html; charset=utf-8">)"
            "</HEAD><BODY>x</BODY></HTML>"},
        CharsetCase{"OlderCharsetAttribute",
                    R"(<HTML><HEAD><META CHARSET="iso-8859-1"></HEAD><BODY>x</BODY></HTML>)",
                    R"(<HTML><HEAD><META CHARSET="utf-8"></HEAD><BODY>x</BODY></HTML>)"},
        CharsetCase{"OlderPageInItsCodePage",
                    "<HTML><HEAD><META CHARSET=\"windows-1252\"></HEAD><BODY>Gr\xFC\xDF"
                    "e</BODY></HTML>",
                    R"(<HTML><HEAD><META CHARSET="utf-8"></HEAD><BODY>Grüße</BODY></HTML>)"}),
    [](const testing::TestParamInfo<CharsetCase>& info) { return info.param.name; });

// Two-by-two pictures in GIF and JPEG form, built once for all tests. Exports are checked to copy
// these bytes unchanged.
const QByteArray kGif = GifBytes(FilledPicture(2, 2, Qt::red), {QColor(Qt::red).rgb()});
const QByteArray kJpeg = JpegBytes(FilledPicture(2, 2, Qt::blue));

class PageFileOutputTest : public testing::Test {
protected:
    // Every test starts with a project folder inside a fresh temporary folder. The page has one
    // picture reference in which the dot is percent-escaped, and rose.gif exists in the project,
    // so a repaired page names rose.gif.
    PageFileOutputTest() : state_(dir_.path()), output_(state_, surface_, dialogs_) {
        // The export tests count the project folder as the card subfolder of the temporary folder.
        EnsureFolder(state_.ProjectFolder);
        surface_.page = R"(<HTML><BODY><IMG SRC="rose%2Egif"></BODY></HTML>)";
        WriteTextFile(ProjectFile("rose.gif"), kGif);
    }

    QString ProjectFile(const QString& name) const { return state_.ProjectFolder + '/' + name; }
    QByteArray Read(const QString& path) const { return ReadWholeFile(path).text; }

    // Declaration order matters. Members are built in this order, state_ is built from dir_, and
    // output_ takes the three members above it.
    QTemporaryDir dir_;
    AppState state_;
    RecordingSurface surface_;
    ScriptedDialogs dialogs_;
    PageFileOutput output_;
};

TEST_F(PageFileOutputTest, FileFormReadsThePageFile) {
    WriteTextFile(ProjectFile("wgcard.html"), surface_.page);
    // Given a path instead of bytes, FixPictureRefs reads that file. A file that does not exist
    // gives an empty page and no pictures.
    const RepairedPage page = FixPictureRefs(ProjectFile("wgcard.html"));
    EXPECT_EQ(page.html, AsSaved(R"(<HTML><BODY><IMG SRC="rose.gif"></BODY></HTML>)"));
    EXPECT_EQ(page.pictures, QStringList{"rose.gif"});

    const RepairedPage missing = FixPictureRefs(ProjectFile("Page2.html"));
    EXPECT_TRUE(missing.html.isEmpty());
    EXPECT_TRUE(missing.pictures.isEmpty());
}

TEST_F(PageFileOutputTest, SavePageWritesThePageFile) {
    // Page 1 is written as wgcard.html. With FixReferences::No the escaped reference is kept as it
    // stands, and the UTF-8 HEAD is still added.
    EXPECT_EQ(output_.SavePage(1, FixReferences::No), SavePageResult::Written);
    EXPECT_EQ(Read(ProjectFile("wgcard.html")), Utf8Page(R"(<IMG SRC="rose%2Egif">)"));

    // Page 3 is written as Page3.html. With FixReferences::Yes its reference is repaired to
    // rose.gif.
    EXPECT_EQ(output_.SavePage(3, FixReferences::Yes), SavePageResult::Written);
    EXPECT_EQ(Read(ProjectFile("Page3.html")), Utf8Page(R"(<IMG SRC="rose.gif">)"));
}

TEST_F(PageFileOutputTest, AGreetingKeepsItsBytesWhereverThePageIsWritten) {
    // The text has non-ASCII letters and an emoji. The page is saved, then saved again after Navo,
    // then exported, and all three files must hold the same bytes.
    surface_.page = "<HTML><HEAD><TITLE>Karte</TITLE></HEAD><BODY>Grüße 🎂</BODY></HTML>";
    ASSERT_EQ(output_.SavePage(1, FixReferences::No), SavePageResult::Written);
    const QByteArray saved = Read(ProjectFile("wgcard.html"));
    EXPECT_EQ(saved.toStdString(),
              ("<HTML><HEAD>" + kUtf8Meta + "<TITLE>Karte</TITLE></HEAD><BODY>Grüße 🎂</BODY></HTML>")
                  .toStdString());

    // After Navo with the saved file, the second save starts from that file; the test's message
    // calls this reading it back.
    surface_.Navo(ProjectFile("wgcard.html"), ApplyDefaults::No);
    ASSERT_EQ(output_.SavePage(1, FixReferences::Yes), SavePageResult::Written);
    EXPECT_EQ(Read(ProjectFile("wgcard.html")), saved) << "read back and saved again, nothing changes";

    // The page has no pictures, so the export writes one file at the chosen path.
    const QString chosen = dir_.filePath("Karte.html");
    dialogs_.Answer(chosen);
    ASSERT_EQ(output_.SavePageAsHtmlFile(nullptr), ExportResult::Written);
    EXPECT_EQ(Read(chosen), saved);
}

TEST_F(PageFileOutputTest, SavePageNeverWritesEmptyPageOrPageZero) {
    WriteTextFile(ProjectFile("wgcard.html"), "page 1");
    // Page number 0 gives NothingToWrite.
    EXPECT_EQ(output_.SavePage(0, FixReferences::No), SavePageResult::NothingToWrite);
    surface_.page.clear();
    // So does an empty page. Afterwards the folder's file list and the existing wgcard.html must
    // be as they were.
    EXPECT_EQ(output_.SavePage(1, FixReferences::Yes), SavePageResult::NothingToWrite);
    EXPECT_EQ(ListFiles(state_.ProjectFolder, {}), (QStringList{"rose.gif", "wgcard.html"}));
    EXPECT_EQ(Read(ProjectFile("wgcard.html")), "page 1");
}

TEST_F(PageFileOutputTest, SavePageReportsAFailedWrite) {
    // The project folder is moved to a folder that does not exist, so the write has nowhere to go
    // and SavePage must report WriteFailed.
    state_.ProjectFolder = dir_.filePath("no such folder");
    EXPECT_EQ(output_.SavePage(1, FixReferences::No), SavePageResult::WriteFailed);
}

TEST_F(PageFileOutputTest, ExportWithoutPicturesWritesOneFile) {
    // A page without pictures is written straight to the chosen path, with no folder made beside
    // it.
    surface_.page = "<HTML><BODY>Hello</BODY></HTML>";
    const QString chosen = dir_.filePath("out/hello.html");
    EnsureFolder(dir_.filePath("out"));
    dialogs_.Answer(chosen);

    EXPECT_EQ(output_.SavePageAsHtmlFile(nullptr), ExportResult::Written);

    // Exactly one question was asked: the save dialog, with this title and file filter.
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    EXPECT_EQ(dialogs_.asked()[0].kind, "save");
    EXPECT_EQ(dialogs_.asked()[0].title, "Save Text to File");
    EXPECT_EQ(dialogs_.asked()[0].text, "HTML Files(*.html)");
    EXPECT_EQ(ListFiles(dir_.filePath("out"), {}), QStringList{"hello.html"});
    EXPECT_TRUE(ListSubfolders(dir_.filePath("out")).isEmpty());
    EXPECT_EQ(Read(chosen), Utf8Page("Hello"));
}

TEST_F(PageFileOutputTest, ExportOverAnExistingFileAsksFirst) {
    surface_.page = "<HTML><BODY>Hello</BODY></HTML>";
    const QString chosen = dir_.filePath("hello.html");
    WriteTextFile(chosen, "old");

    // Answers are taken in order: first the chosen path, then the reply to the replace question.
    // Cancel there leaves the old file untouched.
    dialogs_.Answer(chosen);
    dialogs_.Answer(MessageAnswer::Cancel);
    EXPECT_EQ(output_.SavePageAsHtmlFile(nullptr), ExportResult::Cancelled);
    EXPECT_EQ(Read(chosen), "old");

    dialogs_.Answer(chosen);
    // Ok replaces the file. The second question asked is the replace prompt.
    dialogs_.Answer(MessageAnswer::Ok);
    EXPECT_EQ(output_.SavePageAsHtmlFile(nullptr), ExportResult::Written);
    EXPECT_EQ(Read(chosen), Utf8Page("Hello"));
    EXPECT_EQ(dialogs_.askedTexts().at(1), "File exists. Replace it?");
    // Only the project's card folder exists, so no picture folder was made.
    EXPECT_TRUE(ListSubfolders(dir_.path()).contains("card"));
    EXPECT_EQ(ListSubfolders(dir_.path()).size(), 1) << "no picture folder for a page without pictures";
}

TEST_F(PageFileOutputTest, ExportWithPicturesMakesAFolderWithPageAndPictures) {
    // The page uses three pictures: sky.jpg and rose.gif exist in the project, and gone.gif does
    // not.
    surface_.page = R"(<BODY BACKGROUND="sky.jpg"><IMG SRC="rose.gif"><IMG SRC="gone.gif">)";
    WriteTextFile(ProjectFile("sky.jpg"), kJpeg);
    EnsureFolder(dir_.filePath("out"));
    dialogs_.Answer(dir_.filePath("out/card.page.html"));

    EXPECT_EQ(output_.SavePageAsHtmlFile(nullptr), ExportResult::Written);

    // The folder name is the chosen name without its last extension, plus " Files" and the first
    // free number. So card.page.html gives card.page Files1, and the page keeps the chosen file
    // name inside it.
    const QString folder = dir_.filePath("out/card.page Files1");
    EXPECT_EQ(ListFiles(dir_.filePath("out"), {}), QStringList()) << "nothing at the chosen path itself";
    EXPECT_EQ(ListFiles(folder, {}), (QStringList{"card.page.html", "rose.gif", "sky.jpg"}))
        << "a picture missing from the project is skipped";
    // The page is written with its references unchanged, including the one to the missing
    // gone.gif.
    EXPECT_EQ(Read(folder + "/card.page.html"),
              Utf8Page(R"(<IMG SRC="rose.gif"><IMG SRC="gone.gif">)", R"( BACKGROUND="sky.jpg")"));
    EXPECT_EQ(Read(folder + "/rose.gif"), kGif);
}

TEST_F(PageFileOutputTest, ExportWithPicturesTakesTheNextFreeFolderNumber) {
    // page Files1 already exists, so the export must take page Files2. The existing page.html is
    // replaced after Ok.
    EnsureFolder(dir_.filePath("page Files1"));
    WriteTextFile(dir_.filePath("page.html"), "old");
    dialogs_.Answer(dir_.filePath("page.html"));
    dialogs_.Answer(MessageAnswer::Ok);

    EXPECT_EQ(output_.SavePageAsHtmlFile(nullptr), ExportResult::Written);

    EXPECT_TRUE(ListFiles(dir_.filePath("page Files1"), {}).isEmpty());
    EXPECT_EQ(ListFiles(dir_.filePath("page Files2"), {}), (QStringList{"page.html", "rose.gif"}));
    // Since the page went into the folder, nothing is left at the chosen path; the old file there
    // is removed.
    EXPECT_FALSE(FileExists(dir_.filePath("page.html"))) << "the replaced file is gone";
}

TEST_F(PageFileOutputTest, ExportCancelledWritesNothing) {
    // No answer is queued for the save dialog, and the export reports Cancelled. Only the
    // project's card folder exists afterwards.
    EXPECT_EQ(output_.SavePageAsHtmlFile(nullptr), ExportResult::Cancelled);
    EXPECT_EQ(ListSubfolders(dir_.path()), QStringList{"card"});
    EXPECT_TRUE(ListFiles(dir_.path(), {}).isEmpty());
}

TEST_F(PageFileOutputTest, ExportFailureIsReported) {
    // plain is a file, so no path beneath it can be written.
    WriteTextFile(dir_.filePath("plain"), "a file, not a folder");
    // The list is built before the loop changes surface_.page. So the first pass tries the
    // one-file export and the second tries the folder export with the fixture's picture page, and
    // each must report WriteFailed and show a message.
    for (const QByteArray& page : {QByteArray("<P>no pictures</P>"), surface_.page}) {
        SCOPED_TRACE(page.constData());
        surface_.page = page;
        dialogs_.Answer(dir_.filePath("plain/page.html"));
        EXPECT_EQ(output_.SavePageAsHtmlFile(nullptr), ExportResult::WriteFailed);
        EXPECT_EQ(dialogs_.asked().back().kind, "message");
        EXPECT_TRUE(dialogs_.asked().back().text.startsWith("The page could not be written to "));
    }
    // The failed exports left the file plain untouched.
    EXPECT_EQ(Read(dir_.filePath("plain")), "a file, not a folder");
}

} // namespace
