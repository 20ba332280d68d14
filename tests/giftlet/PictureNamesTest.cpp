// A picture with any name a person gives it reaches the recipient through every way a card leaves the
// program: the HTML export, the Giftlet, the e-mail and the single-file card.
#include "ArchiveListing.h"
#include "EmailFrame.h"
#include "GiftletBuilder.h"
#include "ModFileOps.h"
#include "PageFileOutput.h"
#include "PictureImport.h"
#include "RecordingSurface.h"
#include "ScriptedDialogs.h"
#include "SettingsStore.h"
#include "SingleFileCard.h"
#include "TestPictures.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One picture name under test: a label for the case and the file name as the user would type it.
struct NameCase {
    const char* name;
    QString file; // as the person named it
};

// Chooses the encoder from the name's extension, ignoring case: .jpg or .jpeg give JPEG, a name
// ending in GIF gives a one-colour GIF, and anything else gives PNG. For example, "Mom & Dad
// #1.JPG" is JPEG and "Why not?.gif" is GIF.
QByteArray PictureBytes(const QString& file) {
    const QImage picture = FilledPicture(30, 20, Qt::magenta);
    if (file.endsWith(".jpeg", Qt::CaseInsensitive) || file.endsWith(".jpg", Qt::CaseInsensitive))
        return JpegBytes(picture);
    if (file.right(3).toUpper() == "GIF")
        return GifBytes(picture, {QColor(Qt::magenta).rgb()});
    // The global qualifier reaches the TestPictures overload, which this local function of the
    // same name would otherwise hide.
    return ::PictureBytes(picture, "PNG");
}

class PictureNamesTest : public testing::TestWithParam<NameCase> {
protected:
    // GetParam is already usable in the constructor, so each case imports its own picture before
    // any test runs.
    PictureNamesTest() : state_(dir_.path()), store_(dir_.filePath("KVPLS2.ini")) {
        state_.LinkText = "Next Page";
        state_.CurIcon = "WP";
        state_.CurrentPageNumber = 1;
        state_.CurrentPageFile = state_.ProjectFolder + "/wgcard.html";
        EnsureFolder(state_.ProjectFolder);
        EnsureFolder(dir_.filePath("photos"));
        const QString source = dir_.filePath("photos/" + GetParam().file);
        bytes_ = PictureBytes(GetParam().file);
        WriteTextFile(source, bytes_);
        // The rest of the test uses the name ImportPicture returns, since the name stored in the
        // project may differ from the source file's.
        name_ = ImportPicture(state_.ProjectFolder, source);
        surface_.page = "<HTML><BODY>Für dich " + PictureHtml(name_).toUtf8() + "</BODY></HTML>";
        // The same page goes to both the surface and the page file, so outputs that save from the
        // surface and those that read the file see one picture reference.
        WriteTextFile(state_.CurrentPageFile, surface_.page);
    }

    QTemporaryDir dir_;
    AppState state_;
    SettingsStore store_;
    RecordingSurface surface_;
    ScriptedDialogs dialogs_;
    QString name_;
    QByteArray bytes_;
};

TEST_P(PictureNamesTest, TheExportHoldsThePicture) {
    ASSERT_FALSE(name_.isEmpty());
    dialogs_.Answer(dir_.filePath("Card.html"));
    ASSERT_EQ(PageFileOutput(state_, surface_, dialogs_).SavePageAsHtmlFile(nullptr), ExportResult::Written);
    // The export is expected to put the page and its pictures in a "Card Files1" folder beside the
    // chosen file.
    const QString folder = dir_.filePath("Card Files1");
    EXPECT_EQ(FixPictureRefs(folder + "/Card.html").pictures, QStringList{name_});
    EXPECT_EQ(ReadWholeFile(folder + "/" + name_).text, bytes_);
}

TEST_P(PictureNamesTest, TheGiftletHoldsThePictureThePageNames) {
    const QString out = dir_.filePath("out");
    EnsureFolder(out);
    ASSERT_EQ(GiftletBuilder(state_, store_).BuildGiftlet(out, "Card.exe").code, GiftletResult::Written);
    std::map<QString, QByteArray> entries;
    for (const ListedEntry& entry : ListArchive(ReadWholeFile(out + "/Card.exe").text.mid(77824)))
        entries[QString::fromStdString(entry.name)] = entry.data;
    ASSERT_EQ(entries.size(), 2u);
    // The picture is looked up under the name the packed page uses, not name_, so a page and
    // archive that disagree fail the test.
    const RepairedPage page = FixPictureRefs(entries["wgcard.html"]);
    ASSERT_EQ(page.pictures.size(), 1);
    EXPECT_EQ(entries[page.pictures[0]], bytes_) << page.pictures[0].toStdString();
}

TEST_P(PictureNamesTest, TheEmailCarriesThePictureItsHtmlRefersTo) {
    QWidget host;
    EmailFrame frame(
        state_, store_, dialogs_, [] { return true; }, &host);
    ASSERT_EQ(frame.PrepareCurrentPage(), "");
    const QByteArray message = frame.MUC().BuildMessageText(MailUC::Rendering::Smtp);
    // Takes the first cid reference and finds the part whose Content-ID matches it. That part's
    // body runs from the blank line after its headers to the next blank line. The CRLF breaks are
    // removed before decoding the base64.
    const QRegularExpressionMatch cid = QRegularExpression("cid:([0-9A-F.]{8,})").match(message);
    ASSERT_TRUE(cid.hasMatch()) << message.left(3000).toStdString();
    const qsizetype part = message.indexOf("Content-ID: <" + cid.captured(1).toUtf8() + ">");
    ASSERT_GE(part, 0) << "no part answers " << cid.captured(1).toStdString();
    const qsizetype start = message.indexOf("\r\n\r\n", part) + 4;
    const QByteArray base64 = message.mid(start, message.indexOf("\r\n\r\n", start) - start);
    EXPECT_EQ(QByteArray::fromBase64(QByteArray(base64).replace("\r\n", "")), bytes_);
}

TEST_P(PictureNamesTest, TheSingleFileCardEmbedsThePicture) {
    // The card must report no missing pictures before the single-file form is built.
    EXPECT_TRUE(CheckCardPages(state_.ProjectFolder, WebPictures::LeftOut).missing.isEmpty());
    const QByteArray card = SingleFileCardHtml(state_);
    const QByteArray embedded = "data:image/";
    ASSERT_TRUE(card.contains(embedded));
    const qsizetype comma = card.indexOf(',', card.indexOf(embedded));
    // The base64 runs from the comma after "data:image/" to the closing quote of the attribute.
    const QByteArray base64 = card.mid(comma + 1, card.indexOf('"', comma) - comma - 1);
    EXPECT_EQ(QByteArray::fromBase64(base64), bytes_);
}

// A page from before names its pictures as it was let: with "&" and "#" in them.
TEST(PictureNamesFromAnOlderPage, TheEmailCarriesEveryPicture) {
    QTemporaryDir dir;
    AppState state(dir.path());
    state.CurrentPageFile = state.ProjectFolder + "/wgcard.html";
    EnsureFolder(state.ProjectFolder);
    WriteTextFile(state.ProjectFolder + "/Mom_&_Dad.png", PictureBytes("a.png"));
    WriteTextFile(state.ProjectFolder + "/Photo #3.jpg", PictureBytes("a.jpg"));
    WriteTextFile(state.CurrentPageFile,
                  R"(<HTML><BODY><IMG SRC="Mom_&amp;_Dad.png"><IMG SRC="Photo%20%233.jpg"></BODY></HTML>)");
    SettingsStore store(dir.filePath("KVPLS2.ini"));
    ScriptedDialogs dialogs;
    QWidget host;
    EmailFrame frame(
        state, store, dialogs, [] { return true; }, &host);
    ASSERT_EQ(frame.PrepareCurrentPage(), "");
    const QByteArray message = frame.MUC().BuildMessageText(MailUC::Rendering::Smtp);
    QStringList ids;
    // Captures each cid up to a quote or '=', so escaped names still produce two IDs, and each
    // must have a matching Content-ID part.
    for (const QRegularExpressionMatch& cid : QRegularExpression("cid:([^\"=]+)").globalMatch(message))
        ids << cid.captured(1);
    ASSERT_EQ(ids.size(), 2) << message.left(3000).toStdString();
    for (const QString& id : ids)
        EXPECT_TRUE(message.contains("Content-ID: <" + id.toUtf8() + ">")) << id.toStdString();
}

// The names mix markup and URL characters, a lookalike percent escape, a question mark, an
// apostrophe, and non-Latin script with an emoji.
INSTANTIATE_TEST_SUITE_P(Outputs, PictureNamesTest,
                         testing::Values(NameCase{"AmpersandHashAndUpperCase", "Mom & Dad #1.JPG"},
                                         NameCase{"PercentEscapeLookalike", "sea%20view.png"},
                                         NameCase{"QuestionMark", "Why not?.gif"},
                                         NameCase{"Apostrophe", "Ann's cake.jpeg"},
                                         NameCase{"CyrillicAndEmoji", "Открытка 🎂.png"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
