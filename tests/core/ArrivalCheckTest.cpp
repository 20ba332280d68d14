/*
 * Checks the one-line "Will it arrive?" text shown before a Giftlet or an e-mail is sent. Each
 * case gives a size and, for an e-mail, the size of its HTML part. Line picks the Giftlet or the
 * e-mail wording. The cases sit on both sides of the 25 MB mail limit and of the 102 KB HTML
 * limit, and each limit itself still counts as fitting.
 */
#include "ArrivalCheck.h"

#include <gtest/gtest.h>

namespace {

constexpr qint64 kKb = 1024;
constexpr qint64 kMb = 1024 * 1024;

struct ArrivalCase {
    const char* name;
    qint64 bytes;     // the Giftlet, or the e-mail as sent
    qint64 htmlBytes; // the e-mail's HTML part; -1 for a Giftlet
    QString expected;
};

// A negative htmlBytes marks a Giftlet, so only its size is passed on.
QString Line(const ArrivalCase& c) {
    return c.htmlBytes < 0 ? GiftletArrivalLine(c.bytes) : EmailArrivalLine(c.bytes, c.htmlBytes);
}

class ArrivalLineTest : public testing::TestWithParam<ArrivalCase> {};

TEST_P(ArrivalLineTest, SaysInPlainWordsWhatToExpectAndWhatToDo) {
    // Both sides are compared as std::string, so a mismatch prints as readable text.
    EXPECT_EQ(Line(GetParam()).toStdString(), GetParam().expected.toStdString());
}

// These tails are appended to the expected openings below, so every case repeats the advice word
// for word.
const QString kExeAdvice =
    ". Many mail services refuse .exe files, even inside a ZIP: hand it over on a USB stick "
    "or by a download link, or save a single-file card (File menu) and send that instead.";
const QString kWithin = " as sent, within the 25 MB that most mail services accept.";
const QString kTooLarge = " as sent, more than the 25 MB that most mail services accept: make its pictures "
                          "smaller with \"Make it smaller for sending\" when you add them.";
const QString kClipped =
    " of HTML, more than the 102 KB that large webmail shows before it cuts the rest off: "
    "shorten the page.";

// 1536 KB prints as "1.5 MB", and sizes below a megabyte stay whole kilobytes such as "300 KB". 25
// MB plus one byte still prints "25.0 MB" but counts as over the limit. A Giftlet over the limit
// gets a sentence of its own with no single-file advice. HTML over 102 KB adds a second sentence,
// "Its page is …", after the size sentence.
INSTANTIATE_TEST_SUITE_P(
    Arrival, ArrivalLineTest,
    testing::Values(
        ArrivalCase{"SmallGiftletStillWarnsOfExeFiles", 300 * kKb, -1,
                    "Will it arrive? This Giftlet will be about 300 KB" + kExeAdvice},
        ArrivalCase{"GiftletOfExactly25MbIsNotTooLarge", 25 * kMb, -1,
                    "Will it arrive? This Giftlet will be about 25.0 MB" + kExeAdvice},
        ArrivalCase{"GiftletOver25MbIsTooLargeForMail", 25 * kMb + 1, -1,
                    "Will it arrive? This Giftlet will be about 25.0 MB, more than the 25 MB that most mail "
                    "services accept, and many refuse .exe files anyway: hand it over on a USB stick or by a "
                    "download link."},
        ArrivalCase{"SmallEmailArrives", 1536 * kKb, 20 * kKb,
                    "Will it arrive? This e-mail is 1.5 MB" + kWithin},
        ArrivalCase{"EmailOfExactly25MbArrives", 25 * kMb, 20 * kKb,
                    "Will it arrive? This e-mail is 25.0 MB" + kWithin},
        ArrivalCase{"EmailOver25MbIsRefused", 30 * kMb, 20 * kKb,
                    "Will it arrive? This e-mail is 30.0 MB" + kTooLarge},
        ArrivalCase{"HtmlOfExactly102KbIsShownWhole", 500 * kKb, 102 * kKb,
                    "Will it arrive? This e-mail is 500 KB" + kWithin},
        ArrivalCase{"HtmlOver102KbIsClipped", 500 * kKb, 102 * kKb + 1,
                    "Will it arrive? This e-mail is 500 KB" + kWithin + " Its page is 102 KB" + kClipped},
        ArrivalCase{"LargeAndClipped", 26 * kMb, 300 * kKb,
                    "Will it arrive? This e-mail is 26.0 MB" + kTooLarge + " Its page is 300 KB" + kClipped}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
