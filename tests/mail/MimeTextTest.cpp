/*
 * Tests how MailUC turns an HTML page, a '*'-separated list of picture files and optional card
 * text into a MIME message, and the MimeText helpers this relies on. Each message test fills the
 * addresses, calls PrepareEmail, then inspects HtmlBody, PlainBody, PictureParts or the text from
 * BuildMessageText in its Smtp or EmlFile rendering. A page without pictures is one
 * multipart/alternative under boundary A. With pictures, A wraps a multipart/related and the text
 * and HTML parts move under boundary B. The helper tests pin quoted-printable escaping, soft
 * breaks, base64 lines, header encoding, dot stuffing, the Date header and the identifier form.
 */
#include "MimeText.h"

#include "MailUC.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Five upper-case hex groups of 8, 4, 4, 4 and 12 digits, joined by dots: 32 digits plus 4 dots
// make 36 characters. Both Message-ID and Content-ID values are matched against it.
const QByteArray kIdPattern = "[0-9A-F]{8}\\.[0-9A-F]{4}\\.[0-9A-F]{4}\\.[0-9A-F]{4}\\.[0-9A-F]{12}";

// Writes the bytes into the temporary directory and returns the full path. Tests join such paths
// with '*' to form PrepareEmail's picture list.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// Sets both addresses, the recipient name, the subject and the server. The server name ends up
// after the '@' in the Message-ID.
void Fill(MailUC& mail) {
    mail.SetFromEmail("anna@example.org");
    mail.SetToEmail("ben@example.org");
    mail.SetToName("Ben");
    mail.SetSubject("Card");
    mail.SetServer("mail.example.org");
}

// Counts non-overlapping occurrences. A closing boundary followed by "--" does not match an
// opening one that ends in CR LF.
int Count(const QByteArray& text, const QByteArray& piece) {
    return int(text.count(piece));
}

TEST(MimeMessage, PageWithoutPicturesHasBoundaryAOnly) {
    MailUC mail;
    Fill(mail);
    mail.PrepareEmail("<HTML><BODY>Hi</BODY></HTML>", {});
    const QByteArray text = mail.BuildMessageText(MailUC::Rendering::Smtp);
    EXPECT_TRUE(
        text.contains("Content-Type: multipart/alternative;\r\n\tboundary=\"PLS2_A_3435FE2_6617A_AA\"\r\n"
                      "X-Mailer: Pageloft Studio v. 2\r\n\r\n--PLS2_A_3435FE2_6617A_AA\r\n"
                      "Content-Type: text/plain;\r\n\tcharset=\"utf-8\"\r\n"));
    EXPECT_FALSE(text.contains("PLS2_B"));
    EXPECT_FALSE(text.contains("multipart/related"));
    EXPECT_TRUE(text.endsWith("<HTML><BODY>Hi</BODY></HTML>\r\n\r\n--PLS2_A_3435FE2_6617A_AA--\r\n"));
    // In the Smtp rendering the header fields are mixed case and a space separates a name from its
    // address, unlike the EmlFile rendering.
    EXPECT_TRUE(
        text.startsWith("From: <anna@example.org>\r\nTo: Ben <ben@example.org>\r\nSubject: Card\r\nDate: "));
    // The identifier is fresh on each build, so it is matched by pattern. It must sit between the
    // Date line and MIME-Version.
    EXPECT_TRUE(
        QRegularExpression("\r\nMessage-ID: <" + kIdPattern + "@mail.example.org>\r\nMIME-Version: 1.0\r\n")
            .match(QString::fromLatin1(text))
            .hasMatch());
}

TEST(MimeMessage, AsciiPageWithoutPicturesIsTheWholeLayout) {
    MailUC mail;
    Fill(mail);
    mail.SetFromName("Anna");
    mail.PrepareEmail("  <P ALIGN=\"center\">Hi</P>  ", {});
    QByteArray eml = mail.BuildMessageText(MailUC::Rendering::EmlFile);
    // The Date line changes with the clock, so it is replaced by a fixed "Date: X" to allow one
    // exact comparison of the whole text.
    eml.replace(QRegularExpression("Date: [^\r]*").match(QString::fromLatin1(eml)).captured(0).toLatin1(),
                "Date: X");
    // The page is trimmed of leading and trailing blanks and its '=' is escaped as =3D. Since no
    // card text is given, the plain part holds the fixed lines.
    EXPECT_EQ(eml.toStdString(), "FROM: Anna<anna@example.org>\r\n"
                                 "TO: Ben<ben@example.org>\r\n"
                                 "Subject: Card\r\n"
                                 "Date: X\r\n"
                                 "MIME-Version: 1.0\r\n"
                                 "Content-Type: multipart/alternative;\r\n"
                                 "\tboundary=\"PLS2_A_3435FE2_6617A_AA\"\r\n"
                                 "X-Mailer: Pageloft Studio v. 2\r\n"
                                 "\r\n"
                                 "--PLS2_A_3435FE2_6617A_AA\r\n"
                                 "Content-Type: text/plain;\r\n"
                                 "\tcharset=\"utf-8\"\r\n"
                                 "Content-Transfer-Encoding: quoted-printable\r\n"
                                 "\r\n"
                                 "This is a web greeting message made with Pageloft Studio.\r\n"
                                 "It may only be viewed as HTML email, but your email program\r\n"
                                 "does not appear to read HTML format.\r\n"
                                 "\r\n"
                                 "--PLS2_A_3435FE2_6617A_AA\r\n"
                                 "Content-Type: text/html;\r\n"
                                 "\tcharset=\"utf-8\"\r\n"
                                 "Content-Transfer-Encoding: quoted-printable\r\n"
                                 "\r\n"
                                 "<P ALIGN=3D\"center\">Hi</P>\r\n"
                                 "\r\n"
                                 "--PLS2_A_3435FE2_6617A_AA--\r\n");
}

TEST(MimeMessage, EmlFileHasUpperCaseFieldsNoMessageIdAndItsOwnEnd) {
    MailUC mail;
    Fill(mail);
    mail.PrepareEmail("<P>x</P>", {});
    // EmailFileText stays empty after PrepareEmail alone; BuildMessageText still renders the file
    // form on request.
    EXPECT_TRUE(mail.EmailFileText().isEmpty()); // not before a send passed its checks
    const QByteArray eml = mail.BuildMessageText(MailUC::Rendering::EmlFile);
    EXPECT_TRUE(eml.startsWith("FROM: <anna@example.org>\r\nTO: Ben<ben@example.org>\r\nSubject: Card\r\n"));
    EXPECT_FALSE(eml.contains("Message-ID"));
    EXPECT_TRUE(eml.endsWith("--PLS2_A_3435FE2_6617A_AA--\r\n"));
}

TEST(MimeMessage, BackgroundAndTwoPicturesGiveThreePartsReferredToByIdentifier) {
    QTemporaryDir dir;
    const QString back = WriteFile(dir, "back.gif", "GIF89a-back");
    const QString rose = WriteFile(dir, "rose.jpg", QByteArray(300, '\xff'));
    const QString logo = WriteFile(dir, "logo.PNG", "png bytes");
    MailUC mail;
    Fill(mail);
    mail.PrepareEmail("<BODY BACKGROUND=\"back.gif\"><img src=\"rose.jpg\"><IMG SRC=\"logo.PNG\"></BODY>",
                      back + "*" + rose + "*" + logo);
    // Slot 0 is empty and is followed by one part for each of the three pictures, giving four
    // entries.
    ASSERT_EQ(mail.PictureParts().size(), 4);
    EXPECT_TRUE(mail.PictureParts().first().isEmpty());
    const QString body = QString::fromLatin1(mail.HtmlBody());
    // Each picture part carries a Content-ID, and the HTML body must refer to that same identifier
    // through a cid: address.
    for (int i = 1; i <= 3; ++i) {
        const QRegularExpressionMatch id = QRegularExpression("Content-ID: <(" + kIdPattern + ")>")
                                               .match(QString::fromLatin1(mail.PictureParts()[i]));
        ASSERT_TRUE(id.hasMatch());
        EXPECT_TRUE(body.contains("cid:" + id.captured(1))) << body.toStdString();
    }
    // The soft breaks "=\r\n" are removed first, so the match sees the body as one line. Both
    // BACKGROUND and SRC are rewritten, and their '=' stays escaped.
    EXPECT_TRUE(QRegularExpression("<BODY BACKGROUND=3D\"cid:" + kIdPattern + "\"><IMG SRC=3D\"cid:" +
                                   kIdPattern + "\"><IMG SRC=3D\"cid:" + kIdPattern + "\"></BODY>")
                    .match(QString(body).remove("=\r\n"))
                    .hasMatch())
        << body.toStdString();
    const QByteArray text = mail.BuildMessageText(MailUC::Rendering::Smtp);
    EXPECT_TRUE(
        text.contains("Content-Type: multipart/related;\r\n\tboundary=\"PLS2_A_3435FE2_6617A_AA\";\r\n"
                      "\ttype=\"multipart/alternative\"\r\n"));
    // There are two openings of boundary B, for the text part and the HTML part. The closing "--"
    // form is not counted.
    EXPECT_EQ(Count(text, "--PLS2_B_3435FE2_6617B_BB\r\n"), 2);
    EXPECT_TRUE(text.endsWith("--PLS2_A_3435FE2_6617A_AA--\r\n"));
    // In the file rendering with pictures, the text ends right after the closing boundary with no
    // CR LF. Without pictures, it does end with one.
    EXPECT_TRUE(mail.BuildMessageText(MailUC::Rendering::EmlFile).endsWith("--PLS2_A_3435FE2_6617A_AA--"));
}

TEST(MimeMessage, MissingPictureKeepsItsName) {
    MailUC mail;
    Fill(mail);
    mail.PrepareEmail("<IMG SRC=\"gone.gif\">", "/no/such/gone.gif");
    // A file that cannot be read yields no part, leaving only the empty slot 0, and the page keeps
    // its plain file name.
    EXPECT_EQ(mail.PictureParts().size(), 1);
    EXPECT_EQ(mail.HtmlBody(), "<IMG SRC=3D\"gone.gif\">");
}

struct PictureTypeCase {
    const char* name;
    QString file;
    QByteArray type;
};

class PictureType : public testing::TestWithParam<PictureTypeCase> {};

// RFC 2046 4.2 and the IANA registry: image/jpeg, never image/jpg or image/JPG.
TEST_P(PictureType, IsTheRegisteredType) {
    QTemporaryDir dir;
    MailUC mail;
    Fill(mail);
    // The page names the file exactly as written to disk, so the extension's case reaches the type
    // lookup unchanged.
    mail.PrepareEmail("<IMG SRC=\"" + GetParam().file.toUtf8() + "\">", WriteFile(dir, GetParam().file, "x"));
    ASSERT_EQ(mail.PictureParts().size(), 2);
    // The Name parameter keeps the file name with its original case, while the type is always
    // lower case.
    EXPECT_TRUE(mail.PictureParts()[1].contains("Content-Type: " + GetParam().type + ";\r\n\tName=\"" +
                                                GetParam().file.toUtf8() + "\"\r\n"))
        << mail.PictureParts()[1].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Names, PictureType,
                         testing::Values(PictureTypeCase{"JpegInUpperCase", "photo.JPEG", "image/jpeg"},
                                         PictureTypeCase{"JpgInUpperCase", "photo.JPG", "image/jpeg"},
                                         PictureTypeCase{"PngInUpperCase", "logo.PNG", "image/png"},
                                         PictureTypeCase{"Gif", "a.gif", "image/gif"},
                                         PictureTypeCase{"Bmp", "scan.bmp", "image/bmp"}),
                         [](const testing::TestParamInfo<PictureTypeCase>& info) { return info.param.name; });

// The same path given twice yields one part. Both IMG tags then share its single Content-ID.
TEST(MimeMessage, APictureNamedTwiceGoesOnce) {
    QTemporaryDir dir;
    const QString rose = WriteFile(dir, "rose.jpg", "jpeg bytes");
    MailUC mail;
    Fill(mail);
    mail.PrepareEmail(R"(<IMG SRC="rose.jpg"><IMG SRC="rose.jpg">)", rose + "*" + rose);
    ASSERT_EQ(mail.PictureParts().size(), 2);
    const QString body = QString::fromLatin1(mail.HtmlBody()).remove("=\r\n");
    const QRegularExpressionMatch id = QRegularExpression("Content-ID: <(" + kIdPattern + ")>")
                                           .match(QString::fromLatin1(mail.PictureParts()[1]));
    ASSERT_TRUE(id.hasMatch());
    // After the soft breaks are removed, the one identifier must appear twice in the body.
    EXPECT_EQ(body.count("cid:" + id.captured(1)), 2) << body.toStdString();
}

struct TextPartCase {
    const char* name;
    QString text;
    QByteArray part; // as it goes out
};

class TextPart : public testing::TestWithParam<TextPartCase> {};

// The third argument of PrepareEmail is the card text, which replaces the fixed lines in the plain
// part.
TEST_P(TextPart, IsTheCardsTextInUtf8) {
    MailUC mail;
    Fill(mail);
    mail.PrepareEmail("<P>x</P>", {}, GetParam().text);
    EXPECT_EQ(mail.PlainBody().toStdString(), GetParam().part.toStdString());
    // The plain part, including its closing blank line, is followed directly by the next boundary
    // A line.
    EXPECT_TRUE(mail.BuildMessageText(MailUC::Rendering::Smtp)
                    .contains("Content-Type: text/plain;\r\n\tcharset=\"utf-8\"\r\n"
                              "Content-Transfer-Encoding: quoted-printable\r\n\r\n" +
                              GetParam().part + "--PLS2_A_3435FE2_6617A_AA\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TextPart,
    testing::Values(
        TextPartCase{"LinesKeptAsCrLf", "Dear Ann,\n\nall the best", "Dear Ann,\r\n\r\nall the best\r\n\r\n"},
        TextPartCase{"AccentsAndEmojiAreUtf8Escapes", "Grüße 🎂", "Gr=C3=BC=C3=9Fe =F0=9F=8E=82\r\n\r\n"},
        TextPartCase{"BlanksAtLineEndsGo", "one  \ntwo\t", "one\r\ntwo\r\n\r\n"},
        TextPartCase{"LongLineBreaksSoftly", QString(40, 'a') + " " + QString(40, 'b'),
                     QByteArray(40, 'a') + " =\r\n" + QByteArray(40, 'b') + "\r\n\r\n"},
        TextPartCase{
            "NoTextGivesTheFixedLines", " \n ",
            "This is a web greeting message made with Pageloft Studio.\r\nIt may only be viewed as HTML "
            "email, but your email program\r\ndoes not appear to read HTML format.\r\n\r\n"}),
    [](const testing::TestParamInfo<TextPartCase>& info) { return info.param.name; });

// Only the card's pictures become related parts; a picture that is its own data: address or a web address
// stays as it is, in a table cell as on the body.
TEST(MimeMessage, OnlyTheCardsPicturesBecomeCidAddresses) {
    QTemporaryDir dir;
    const QString rose = WriteFile(dir, "rose.gif", "GIF89a-rose");
    const QString cell = WriteFile(dir, "cell.gif", "GIF89a-cell");
    MailUC mail;
    Fill(mail);
    mail.PrepareEmail(R"(<BODY><img src="rose.gif"><TABLE><TR><TD BACKGROUND="cell.gif">x</TD></TR></TABLE>)"
                      R"(<IMG SRC="data:image/gif;base64,R0lGOD">)"
                      R"(<IMG SRC="https://example.org/sun.gif"></BODY>)",
                      rose + "*" + cell);
    // Slot 0 plus rose.gif and cell.gif make 3. The data: and https addresses produce no part.
    ASSERT_EQ(mail.PictureParts().size(), 3);
    // Undoing the soft breaks and =3D lets the patterns be written with plain '='.
    const QString body = QString::fromLatin1(mail.HtmlBody()).remove("=\r\n").replace("=3D", "=");
    EXPECT_TRUE(QRegularExpression("<IMG SRC=\"cid:" + kIdPattern + "\">").match(body).hasMatch())
        << body.toStdString();
    EXPECT_TRUE(QRegularExpression("<TD BACKGROUND=\"cid:" + kIdPattern + "\">").match(body).hasMatch())
        << body.toStdString();
    EXPECT_TRUE(body.contains(R"(<IMG SRC="data:image/gif;base64,R0lGOD">)")) << body.toStdString();
    EXPECT_TRUE(body.contains(R"(<IMG SRC="https://example.org/sun.gif">)")) << body.toStdString();
}

TEST(MimeText, EveryEqualsSignAndEveryByteAbove127IsEscaped) {
    // Every '=' is escaped as =3D, including those outside tags. Each UTF-8 byte above 127 becomes
    // =XX in upper-case hex: ü gives =C3=BC, and the 4-byte emoji gives four escapes.
    EXPECT_EQ(EscapeBody("<P ALIGN=\"x\">1+1=2</P>"), "<P ALIGN=3D\"x\">1+1=3D2</P>");
    EXPECT_EQ(EscapeBody("Grüße 🎂"), "Gr=C3=BC=C3=9Fe =F0=9F=8E=82");
    // Line breaks of the page go out as CR LF.
    EXPECT_EQ(CrLfLineBreaks("<P>a</P>\n<P>b</P>"), "<P>a</P>\r\n<P>b</P>");
}

struct Base64Case {
    const char* name;
    int bytes;
    QList<int> lineLengths;
};

class Base64Lines : public testing::TestWithParam<Base64Case> {};

TEST_P(Base64Lines, BreakAfter76Characters) {
    // Test bytes are all 'p'. Lengths are counted without the CR, so each entry is the number of
    // base64 characters on one line.
    const QByteArray encoded = Base64Encode(QByteArray(GetParam().bytes, 'p'), Base64Wrap::Yes);
    QList<int> lengths;
    for (const QByteArray& line : encoded.split('\n'))
        lengths.append(int(line.size()) - (line.endsWith('\r') ? 1 : 0));
    EXPECT_EQ(lengths, GetParam().lineLengths);
    // Wrapped output carries no trailing line break. Joining the lines back must decode to the
    // input.
    EXPECT_FALSE(encoded.endsWith('\n'));
    EXPECT_EQ(QByteArray::fromBase64(QByteArray(encoded).remove(0, 0).replace("\r\n", "")),
              QByteArray(GetParam().bytes, 'p'));
}

// These are pinned lengths: 60 bytes give one line of 80 and 76 bytes one line of 104, while 100
// bytes split as 57 + 43 into 76 + 60 characters, and 228 bytes as four 57-byte lines of 76.
INSTANTIATE_TEST_SUITE_P(Sizes, Base64Lines,
                         testing::Values(Base64Case{"SixtyBytesOneLineOf80", 60, {80}},
                                         Base64Case{"FourLinesOf76", 228, {76, 76, 76, 76}},
                                         Base64Case{"SeventySixBytesStayOneLine", 76, {104}},
                                         Base64Case{"ShortLastLine", 100, {76, 60}}),
                         [](const testing::TestParamInfo<Base64Case>& info) { return info.param.name; });

// A trailing CR LF after the encoded text does not change the decoded result.
TEST(MimeText, Base64DecodesLoginPrompts) {
    EXPECT_EQ(Base64Decode("VXNlcm5hbWU6"), "Username:");
    EXPECT_EQ(Base64Decode("UGFzc3dvcmQ6\r\n"), "Password:");
}

// Text of 75 characters is left alone. A longer line breaks with "=" after the last tag end or
// blank that fits; with neither, it breaks every 70 characters, so 150 gives 70, 70 and 10.
TEST(MimeText, WrappingBreaksAfterTagsAndBlanks) {
    EXPECT_EQ(WrapBodyLines(QByteArray(75, 'a')), QByteArray(75, 'a'));
    const QByteArray tags = QByteArray(60, 'a') + "<B>" + QByteArray(20, 'b');
    EXPECT_EQ(WrapBodyLines(tags), QByteArray(60, 'a') + "<B>=\r\n" + QByteArray(20, 'b'));
    const QByteArray words = QByteArray(50, 'a') + " " + QByteArray(40, 'b');
    EXPECT_EQ(WrapBodyLines(words), QByteArray(50, 'a') + " =\r\n" + QByteArray(40, 'b'));
    EXPECT_EQ(WrapBodyLines(QByteArray(150, 'c')),
              QByteArray(70, 'c') + "=\r\n" + QByteArray(70, 'c') + "=\r\n" + QByteArray(10, 'c'));
}

TEST(MimeText, SoftBreakNeverSplitsAnEscape) {
    // 60 copies of U+00FC give 120 UTF-8 bytes, hence 120 escapes of three characters, 360 in all,
    // with no blank to break at.
    const QByteArray escaped = EscapeBody(QString(60, QChar(0xFC)).toUtf8()); // 120 escapes, no blank
    const QByteArray wrapped = WrapBodyLines(escaped);
    for (const QByteArray& line : wrapped.split('\n')) {
        const QByteArray bare = line.endsWith("=\r")  ? line.chopped(2)
                                : line.endsWith('\r') ? line.chopped(1)
                                                      : line;
        // Each line with its soft-break "=" and CR removed must hold whole three-character
        // escapes. The limit of 77 counts 75 characters plus "=\r".
        EXPECT_EQ(bare.size() % 3, 0) << line.toStdString();
        EXPECT_LE(line.size(), 77);
    }
    // Removing the soft breaks must give back exactly the escaped text, so wrapping only inserts
    // breaks.
    EXPECT_EQ(QByteArray(wrapped).replace("=\r\n", ""), escaped);
}

struct NameCase {
    const char* name;
    QString given;
    QByteArray written;
};

class DisplayNameTest : public testing::TestWithParam<NameCase> {};

// Any name stays one name before its address, however a mail program reads the header.
TEST_P(DisplayNameTest, KeepsTheNameOneName) {
    // Plain words pass as they are. A comma, quote, parenthesis, angle bracket, semicolon or
    // backslash makes a quoted string with '"' and '\' escaped. A byte outside ASCII makes the
    // whole name one base64 UTF-8 encoded word.
    EXPECT_EQ(DisplayName(GetParam().given), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Mail, DisplayNameTest,
    testing::Values(NameCase{"PlainWords", "Ann Smith", "Ann Smith"}, NameCase{"Empty", "", ""},
                    NameCase{"CommaIsQuoted", "Smith, Ann", "\"Smith, Ann\""},
                    NameCase{"QuotesAndParenthesesEscaped", "O'Brien \"Bob\" (home)",
                             "\"O'Brien \\\"Bob\\\" (home)\""},
                    NameCase{"AngleAndSemicolon", "Ann <boss>; Ben", "\"Ann <boss>; Ben\""},
                    NameCase{"BackslashEscaped", "a\\b", "\"a\\\\b\""},
                    NameCase{"OutsideAsciiEncoded", "Jürgen Müller, Dr.",
                             "=?utf-8?B?" + QString("Jürgen Müller, Dr.").toUtf8().toBase64() + "?="}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MimeText, HeaderTextOutsideAsciiIsAnEncodedWord) {
    // ASCII text passes unchanged. Otherwise the whole text becomes one =?utf-8?B?...?= word built
    // from its UTF-8 bytes.
    EXPECT_EQ(HeaderText("Card"), "Card");
    EXPECT_EQ(HeaderText("Grüße 🎂"), "=?utf-8?B?" + QString("Grüße 🎂").toUtf8().toBase64() + "?=");
}

TEST(MimeText, DotStuffingDoublesLeadingDots) {
    // Every line that begins with a dot gets one more dot; lines without one are untouched.
    EXPECT_EQ(DotStuffed(".a\r\nb\r\n.c\r\n..d\r\n"), "..a\r\nb\r\n..c\r\n...d\r\n");
}

TEST(MimeText, DateAndIdentifierForms) {
    // The form is the fixed English day and month names, two-digit day, 24-hour time and GMT, with
    // the "Date: " name included.
    EXPECT_EQ(DateHeader(QDateTime(QDate(1994, 11, 6), QTime(8, 49, 37), Qt::UTC)),
              "Date: Sun, 06 Nov 1994 08:49:37 GMT");
    const QByteArray id = NewUniqueId();
    EXPECT_EQ(id.size(), 36);
    EXPECT_TRUE(QRegularExpression("^" + kIdPattern + "$").match(QString::fromLatin1(id)).hasMatch());
}

TEST(MimeText, PlainTextPartIsTheThreeLines) {
    // These fixed lines, ending with a blank line, are the plain part whenever no card text or
    // only blanks are given.
    EXPECT_EQ(PlainTextBody(), "This is a web greeting message made with Pageloft Studio.\r\n"
                               "It may only be viewed as HTML email, but your email program\r\n"
                               "does not appear to read HTML format.\r\n\r\n");
}

} // namespace
