// A page may name any file of the person's; every output of the card carries only what the card holds, and
// the person is told what was left out.
#include "CardMail.h"
#include "CardPdf.h"
#include "GiftletContents.h"
#include "MailUC.h"
#include "ModFileOps.h"
#include "PageFileOutput.h"
#include "PdfReading.h"
#include "RecordingSurface.h"
#include "ScriptedDialogs.h"
#include "SingleFileCard.h"
#include "TestPictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Texts and a picture outside the card, and a text inside it that only pretends to be a picture.
const QByteArray kSecret = "SECRET-KEY-6d1f0a"; // 18 bytes: its base64 stands alone at a file's start
const QByteArray kDiary = "DIARY-ENTRY-77b2c3";

struct HostileCase {
    const char* name;
    const char* reference; // as the page holds it; "{home}" stands for the folder that holds work/card
};

class OutsideFilesTest : public testing::TestWithParam<HostileCase> {
protected:
    OutsideFilesTest() : state_(dir_.filePath("work")) {
        state_.ProjectFolder = dir_.filePath("work/card");
        state_.CurrentPageFile = state_.ProjectFolder + "/wgcard.html";
        state_.CurrentPageNumber = 1;
        state_.LinkText = "Next Page";
        EnsureFolder(state_.ProjectFolder);
        WriteTextFile(dir_.filePath("work/secret.txt"), kSecret);
        secretPicture_ = PictureBytes(FilledPicture(3, 3, QColor(1, 2, 3)), "PNG");
        WriteTextFile(dir_.filePath("work/secret.png"), secretPicture_);
        rose_ = PictureBytes(FilledPicture(4, 4, Qt::red), "PNG");
        WriteTextFile(Card("rose.png"), rose_);
        WriteTextFile(Card("diary.png"), kDiary);
        QFile::link(dir_.filePath("work/secret.txt"), Card("leak.png"));
        QFile::link("/dev/zero", Card("zero.png"));
        mkfifo(QFile::encodeName(Card("pipe.png")).constData(), 0600);
        const QByteArray reference = QByteArray(GetParam().reference).replace("{home}", dir_.path().toUtf8());
        page_ = "<HTML><BODY BACKGROUND=\"" + reference + "\"><P>Happy birthday</P><IMG SRC=\"" + reference +
                "\"><TABLE><TR><TD BACKGROUND=\"" + reference + "\">cell</TD></TR></TABLE><IFRAME SRC=\"" +
                reference + "\"></IFRAME><EMBED SRC=\"" + reference +
                "\"><IMG SRC=\"rose.png\"></BODY></HTML>";
        WriteTextFile(state_.CurrentPageFile, page_);
        WriteTextFile(Card("Page2.html"), page_);
    }

    QString Card(const QString& name) const { return state_.ProjectFolder + '/' + name; }

    // Neither the outside files nor the text posing as a picture, raw or in base64, are in `bytes`.
    void ExpectNothingOutside(const QByteArray& bytes, const char* output) const {
        const QByteArray flat = QByteArray(bytes).replace("\r\n", "");
        for (const QByteArray& file : {kSecret, kDiary, secretPicture_}) {
            EXPECT_FALSE(flat.contains(file)) << output;
            EXPECT_FALSE(flat.contains(file.toBase64())) << output;
        }
    }

    QTemporaryDir dir_;
    AppState state_;
    QByteArray page_;
    QByteArray rose_;
    QByteArray secretPicture_;
};

TEST_P(OutsideFilesTest, NoOutputCarriesThemAndEachSaysWhatItLeftOut) {
    // The Giftlet's packaged form, file by file.
    const QString pack = dir_.filePath("pack");
    EnsureFolder(pack);
    ASSERT_TRUE(GatherGiftletContents(state_, pack));
    for (const QString& name : ListFiles(pack, {}))
        ExpectNothingOutside(ReadWholeFile(pack + '/' + name).text, "Giftlet");
    EXPECT_EQ(ReadWholeFile(pack + "/rose.png").text, rose_);
    EXPECT_TRUE(LeftOutLine(EstimateGiftlet(state_).leftOut).startsWith("Left out: ")) << "Giftlet window";

    const QByteArray card = SingleFileCardHtml(state_);
    ExpectNothingOutside(card, "single-file card");
    EXPECT_TRUE(card.contains(rose_.toBase64()));

    for (const MailScope scope : {MailScope::ThisPage, MailScope::WholeCard}) {
        MailUC mail;
        mail.SetFromEmail("me@example.org");
        mail.SetToEmail("you@example.org");
        ASSERT_EQ(PrepareCardMail(state_, scope, mail), "");
        const QByteArray message = mail.BuildMessageText(MailUC::Rendering::Smtp);
        ExpectNothingOutside(message, "e-mail");
        EXPECT_TRUE(QByteArray(message).replace("\r\n", "").contains(rose_.toBase64()));
        EXPECT_FALSE(CardMailLeftOut(state_, scope).IsEmpty()) << "e-mail window";
    }

    const QString pdf = dir_.filePath("card.pdf");
    ASSERT_EQ(WriteCardPdf(state_, PrintChoice{}, pdf).result, PdfResult::Written);
    const QString printed = PdfText(pdf, 1);
    EXPECT_TRUE(printed.contains("Happy birthday")) << printed.toStdString();
    EXPECT_FALSE(printed.contains(kSecret) || printed.contains(kDiary)) << printed.toStdString();
    EXPECT_FALSE(MakePrintableCard(state_, PrintChoice{}).leftOut.IsEmpty()) << "Print Preview";

    RecordingSurface surface;
    surface.page = page_;
    ScriptedDialogs dialogs;
    dialogs.Answer(MessageAnswer::Yes);
    dialogs.Answer(dir_.filePath("export/page.html"));
    EnsureFolder(dir_.filePath("export"));
    ASSERT_EQ(PageFileOutput(state_, surface, dialogs).SavePageAsHtmlFile(nullptr), ExportResult::Written);
    EXPECT_TRUE(dialogs.asked().front().text.startsWith("Left out: "))
        << dialogs.asked().front().text.toStdString();
    const QString exported = dir_.filePath("export/page Files1");
    EXPECT_EQ(ListFiles(exported, {}), (QStringList{"page.html", "rose.png"}));
    for (const QString& name : ListFiles(exported, {}))
        ExpectNothingOutside(ReadWholeFile(exported + '/' + name).text, "HTML export");
}

INSTANTIATE_TEST_SUITE_P(References, OutsideFilesTest,
                         testing::Values(HostileCase{"EncodedSlashUpperCase", "..%2Fsecret.txt"},
                                         HostileCase{"EncodedSlashLowerCase", "..%2fsecret.txt"},
                                         HostileCase{"EncodedDotsAndSlash", "%2E%2E%2Fsecret.txt"},
                                         HostileCase{"EncodedDotsLowerCase", "%2e%2e/secret.txt"},
                                         HostileCase{"Backslash", "..\\secret.txt"},
                                         HostileCase{"EncodedBackslash", "..%5Csecret.txt"},
                                         HostileCase{"AbsolutePath", "{home}/work/secret.txt"},
                                         HostileCase{"FileAddress", "file://{home}/work/secret.txt"},
                                         HostileCase{"OutsidePicture", "..%2Fsecret.png"},
                                         HostileCase{"LinkLeadingOut", "leak.png"},
                                         HostileCase{"Device", "zero.png"}, HostileCase{"Pipe", "pipe.png"},
                                         HostileCase{"TextNamedAsAPicture", "diary.png"}),
                         [](const testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

} // namespace
