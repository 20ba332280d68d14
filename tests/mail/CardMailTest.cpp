/*
 * Prepares card mails without sending them and reads the prepared parts back. These are the whole
 * three-page card or the current page, pictures as related parts cited by Content-ID, and the
 * plain-text alternative. The fixture writes the card and makes page 2 current, and each test
 * decodes the quoted-printable bodies before searching them. A missing page must give an exact
 * error and leave no body.
 */
#include "CardMail.h"

#include "CardProject.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The quoted-printable part as the reader gets it.
QByteArray Decoded(const QByteArray& part) {
    // Soft breaks go first so folded lines join, then each "=XX" becomes one byte, so "=C3=BC"
    // gives the two bytes of ü. An "=" with fewer than two characters after it is kept as it is.
    QByteArray text = part;
    text.replace("=\r\n", "");
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '=' && i + 2 < text.size()) {
            out += char(text.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

class CardMailTest : public testing::Test {
protected:
    CardMailTest() : state_(dir_.path()) {
        state_.LinkText = "Next Page";
        WriteCardProject(state_);
        // With page 2 current, ThisPage mails that page while the whole card still starts at page
        // 1.
        state_.CurrentPageNumber = 2;
        state_.CurrentPageFile = state_.ProjectFolder + "/Page2.html";
    }

    QTemporaryDir dir_;
    AppState state_;
    MailUC mail_;
};

TEST_F(CardMailTest, WholeCardHoldsEveryPageAndEachPictureOnce) {
    EXPECT_EQ(CardPageCount(state_), 3);
    ASSERT_EQ(PrepareCardMail(state_, MailScope::WholeCard, mail_), "");
    const QString html = QString::fromUtf8(Decoded(mail_.HtmlBody()));
    EXPECT_EQ(html.count(kCardWords), 3);
    EXPECT_LT(html.indexOf(R"(ID="page-1")"), html.indexOf(R"(ID="page-3")"));
    // photo.jpg shows on two pages and the tile behind page 2; unused.jpg goes nowhere.
    ASSERT_EQ(mail_.PictureParts().size(), 3);
    // Each related part after the first must be cited by its Content-ID somewhere in the HTML.
    for (const QByteArray& part : mail_.PictureParts().mid(1)) {
        const QString id =
            QRegularExpression("Content-ID: <([^>]+)>").match(QString::fromLatin1(part)).captured(1);
        EXPECT_TRUE(html.contains("cid:" + id)) << id.toStdString();
    }
    EXPECT_FALSE(html.contains("Content-Security-Policy")) << "a policy would only block the related parts";
    const QString text = QString::fromUtf8(Decoded(mail_.PlainBody()));
    EXPECT_EQ(text.count(kCardWords), 3);
    // Three pages are joined by two "* * *" separators, each set off by blank lines.
    EXPECT_EQ(text.count("\r\n\r\n* * *\r\n\r\n"), 2) << text.toStdString();
    EXPECT_LT(text.indexOf("Dear Ana,"), text.indexOf("Page two"));
}

TEST_F(CardMailTest, ThisPageHoldsTheCurrentPageOnly) {
    ASSERT_EQ(PrepareCardMail(state_, MailScope::ThisPage, mail_), "");
    const QString html = QString::fromUtf8(Decoded(mail_.HtmlBody()));
    EXPECT_EQ(html.count(kCardWords), 1);
    EXPECT_TRUE(html.contains("Page two"));
    // The single page carries the same three picture parts as the whole card.
    EXPECT_EQ(mail_.PictureParts().size(), 3);
    const QString text = QString::fromUtf8(Decoded(mail_.PlainBody()));
    // The plain text of page 2 is matched exactly, CRLF line ends included.
    EXPECT_EQ(text.toStdString(), (kCardWords + "\r\nPage two\r\n\r\nNext Page\r\n\r\n").toStdString());
}

TEST_F(CardMailTest, AMissingPageIsReportedAndNothingIsPrepared) {
    QFile::remove(state_.CurrentPageFile);
    // A missing current page stops preparation with this exact text; the whole card fails only
    // when no page at all can be read.
    EXPECT_EQ(PrepareCardMail(state_, MailScope::ThisPage, mail_), "Error. Current page file not found.");
    EXPECT_TRUE(mail_.HtmlBody().isEmpty());
    QFile::remove(state_.ProjectFolder + "/wgcard.html");
    EXPECT_EQ(PrepareCardMail(state_, MailScope::WholeCard, mail_),
              "Error. The card has no page that could be read.");
    EXPECT_TRUE(mail_.HtmlBody().isEmpty());
}

} // namespace
