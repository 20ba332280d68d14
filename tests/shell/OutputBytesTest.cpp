// Every output of one card, byte for byte as the person's recipient gets it, against the files kept beside
// this test: a change meant only to tidy the code must leave them as they are. With PLS_WRITE_OUTPUTS=1 the
// files are written anew, for a change that means to change an output.
#include "CardMail.h"
#include "CardPdf.h"
#include "CardProject.h"
#include "GiftletContents.h"
#include "MailUC.h"
#include "ModFileOps.h"
#include "PageFileOutput.h"
#include "RecordingSurface.h"
#include "ScriptedDialogs.h"
#include "SingleFileCard.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kKept = QStringLiteral(PLS_OUTPUTS_DIR);

class OutputBytesTest : public testing::Test {
protected:
    OutputBytesTest() : state_(dir_.path()) {
        state_.LinkText = "Next Page";
        state_.CurrentPageNumber = 1;
        state_.CurrentPageFile = state_.ProjectFolder + "/wgcard.html";
        WriteCardProject(state_);
    }

    // What changes from run to run, named the same each time: the card's folder, part identifiers, times.
    QByteArray Steady(QByteArray bytes) const {
        bytes.replace(dir_.path().toUtf8(), "{folder}");
        QString text = QString::fromUtf8(bytes);
        static const QRegularExpression id(
            "[0-9A-F]{8}\\.[0-9A-F]{4}\\.[0-9A-F]{4}\\.[0-9A-F]{4}\\.[0-9A-F]{12}");
        QStringList ids;
        for (const QRegularExpressionMatch& match : id.globalMatch(text))
            if (!ids.contains(match.captured()))
                ids << match.captured();
        for (int i = 0; i < ids.size(); ++i)
            text.replace(ids[i], QString("{id%1}").arg(i + 1));
        text.replace(QRegularExpression("Date: [^\r\n]*"), "Date: {date}");
        return text.toUtf8();
    }

    void ExpectKept(const QString& name, const QByteArray& bytes) const {
        const QString path = kKept + '/' + name;
        if (qEnvironmentVariableIsSet("PLS_WRITE_OUTPUTS")) {
            ASSERT_TRUE(WriteTextFile(path, Steady(bytes)));
        }
        const FileText kept = ReadWholeFile(path);
        ASSERT_FALSE(kept.missing) << path.toStdString();
        EXPECT_EQ(Steady(bytes).toStdString(), kept.text.toStdString()) << name.toStdString();
    }

    QTemporaryDir dir_;
    AppState state_;
};

TEST_F(OutputBytesTest, EveryOutputOfACardStaysAsItWas) {
    const QString pack = dir_.filePath("pack");
    EnsureFolder(pack);
    ASSERT_TRUE(GatherGiftletContents(state_, pack));
    for (const QString& page : ListFiles(pack, "html"))
        ExpectKept("giftlet-" + page, ReadWholeFile(pack + '/' + page).text);

    ExpectKept("single-file-card.html", SingleFileCardHtml(state_));

    const std::pair<MailScope, const char*> scopes[] = {{MailScope::ThisPage, "mail-this-page.eml"},
                                                        {MailScope::WholeCard, "mail-whole-card.eml"}};
    for (const auto& [scope, name] : scopes) {
        MailUC mail;
        mail.SetFromEmail("me@example.org");
        mail.SetToEmail("you@example.org");
        mail.SetSubject("Für dich");
        ASSERT_EQ(PrepareCardMail(state_, scope, mail), "");
        ExpectKept(name, mail.BuildMessageText(MailUC::Rendering::EmlFile));
    }

    for (const PrintLayout layout :
         {PrintLayout::OnePagePerSheet, PrintLayout::HalfFold, PrintLayout::QuarterFold}) {
        PrintChoice choice;
        choice.layout = layout;
        ExpectKept(QString("print-sheets-%1.html").arg(int(layout)), MakePrintableCard(state_, choice).html);
    }

    RecordingSurface surface;
    surface.page = ReadWholeFile(state_.ProjectFolder + "/Page2.html").text;
    ScriptedDialogs dialogs;
    dialogs.Answer(dir_.filePath("Card.html"));
    ASSERT_EQ(PageFileOutput(state_, surface, dialogs).SavePageAsHtmlFile(nullptr), ExportResult::Written);
    ExpectKept("export-page.html", ReadWholeFile(dir_.filePath("Card Files1/Card.html")).text);
}

} // namespace
