// Every output asks the same question before it writes over a file the person has, and Cancel leaves that
// file as it was, byte for byte.
#include "CardPdf.h"
#include "EmailFrame.h"
#include "FPic.h"
#include "GiftletWindowFixture.h"
#include "ModPics.h"
#include "NumberedTexts.h"
#include "PageFileOutput.h"
#include "ScriptedSmtpServer.h"
#include "SingleFileCard.h"
#include "TestPictures.h"
#include "fBitmap.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// Bytes no output writes: text in several scripts, a NUL and a byte that is no UTF-8.
const QByteArray kOldFile = QByteArray("the older file, Grüße 😀") + '\0' + "\xFF\r\n";

// Declared ahead so OutputCase can hold a pointer to one of its member functions.
class ReplaceQuestion;

struct OutputCase {
    const char* name;
    const char* file; // the target, in the Giftlet folder
    // Each case runs one output through its own window, the target already holding kOldFile.
    void (ReplaceQuestion::*save)(const QString& target);
};

class ReplaceQuestion : public GiftletWindowFixture, public testing::WithParamInterface<OutputCase> {
public:
    // Writes a page file with non-ASCII text and an emoji for the outputs to work from, before any
    // case runs.
    ReplaceQuestion() {
        WriteTextFile(Project("wgcard.html"), "<HTML><BODY>Für dich 🎂</BODY></HTML>");
        ShowThePageFile();
    }

    // The queued Cancel answers the replace question that this output should ask about the
    // existing target.
    void MakeGiftlet(const QString& target) {
        dialogs_.Answer(MessageAnswer::Cancel);
        ClickOk(state_.GiftletFolder, QFileInfo(target).fileName());
    }

    void ExportHtml(const QString& target) {
        AnswerTargetThenCancel(target);
        PageFileOutput(state_, surface_, dialogs_).SavePageAsHtmlFile(nullptr);
    }

    void SaveSingleFile(const QString& target) {
        AnswerTargetThenCancel(target);
        SaveSingleFileCard(state_, dialogs_, nullptr);
    }

    void SavePdf(const QString& target) {
        AnswerTargetThenCancel(target);
        SaveCardPdf(state_, PrintChoice{}, dialogs_, nullptr);
    }

    // A local server takes the mail on a free port; the address is typed as host:port into the
    // third mail field.
    void SaveEmailCopy(const QString& target) {
        QWidget host;
        auto* frame = new EmailFrame(
            state_, store_, dialogs_, [] { return true; }, &host);
        // A password store name built from the temporary folder, so runs do not share one.
        frame->SetPasswordStore(PasswordStore("KVPLS2-test-" + QFileInfo(dir_.path()).fileName()));
        host.show();
        frame->Open();
        // Save Copy keeps the message last sent.
        ScriptedSmtpServer server({});
        frame->ComboMail(0)->setEditText("ben@example.org");
        frame->ComboMail(1)->setEditText("anna@example.org");
        frame->TMail(2)->setText(QString("127.0.0.1:%1").arg(server.port()));
        QSignalSpy ended(&frame->MUC(), &MailUC::OnSendComplete);
        frame->bEmail(0)->click();
        // Checks the status first in case sending ended before the spy could catch the signal;
        // otherwise waits up to 20 s.
        ASSERT_TRUE(frame->TStat()->text() == " Email sent." || ended.wait(20'000));
        ASSERT_EQ(frame->TStat()->text(), " Email sent.");
        AnswerTargetThenCancel(target);
        frame->bEmail(2)->click();
    }

    // A 4 by 4 red PNG is first loaded through a scripted file answer, so the editor has a picture
    // to save as JPG.
    void SavePictureAsJpg(const QString& target) {
        fBitmap picture;
        ModPics pics(dir_.path(), picture, dialogs_);
        FPic editor(nullptr, pics, picture, dialogs_, [] {});
        editor.OpenEditor();
        const QString rose = dir_.filePath("rose.png");
        ASSERT_TRUE(FilledPicture(4, 4, Qt::red).save(rose, "PNG"));
        dialogs_.Answer(rose);
        QTest::mouseClick(editor.findChild<QPushButton*>("bGetPic"), Qt::LeftButton);
        AnswerTargetThenCancel(target);
        QTest::mouseClick(editor.findChild<QPushButton*>("bSaveJPG"), Qt::LeftButton);
    }

private:
    // Order matters: the file dialog takes the target first, then the replace question gets
    // Cancel.
    void AnswerTargetThenCancel(const QString& target) {
        dialogs_.Answer(target);
        dialogs_.Answer(MessageAnswer::Cancel);
    }
};

TEST_P(ReplaceQuestion, AsksTheSameQuestionAndCancelKeepsTheFile) {
    const QString target = Out(GetParam().file);
    ASSERT_TRUE(WriteTextFile(target, kOldFile));

    (this->*GetParam().save)(target);

    // Every queued answer must have been taken; a leftover answer means no dialog asked for the
    // target.
    EXPECT_TRUE(dialogs_.scriptUsedUp()) << "the window asked for the target";
    ASSERT_FALSE(dialogs_.asked().empty());
    // The replace question is the last message asked, and its text is numbered text 105 for every
    // output.
    EXPECT_EQ(dialogs_.asked().back().text, QString::fromUtf8(NumberedText(105)));
    // Cancel must leave the file byte for byte, including the NUL and the byte that is no UTF-8.
    EXPECT_EQ(ReadWholeFile(target).text, kOldFile);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, ReplaceQuestion,
    testing::Values(OutputCase{"GiftletWindow", "Greeting.exe", &ReplaceQuestion::MakeGiftlet},
                    OutputCase{"HtmlExport", "Card.html", &ReplaceQuestion::ExportHtml},
                    OutputCase{"SingleFileCard", "Card for Ana.html", &ReplaceQuestion::SaveSingleFile},
                    OutputCase{"Pdf", "Card.pdf", &ReplaceQuestion::SavePdf},
                    OutputCase{"EmailSaveCopy", "Card.eml", &ReplaceQuestion::SaveEmailCopy},
                    OutputCase{"PictureEditorSaveAsJpg", "rose.jpg", &ReplaceQuestion::SavePictureAsJpg}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
