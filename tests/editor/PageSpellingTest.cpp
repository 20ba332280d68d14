// Spelling on the edit surface with the real browser view: the underlines, the right-click's word and its
// mending, and that nothing of it reaches the page.
#include "PageSpelling.h"

#include "ModFileOps.h"
#include "PageView.h"
#include "SettingsStore.h"
#include "SpellingUnderlines.h"
#include "WBUC.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <gtest/gtest.h>

namespace {

// Milliseconds allowed for each wait on the browser view: a load, a script's answer, a signal or
// the underlines.
constexpr int kTimeout = 15000;

// The box of the first place the word stands in the page's text, in the view's pixels.
const char* const kWordBox = R"JS(
(function (word) {
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const at = node.data.indexOf(word);
        if (at >= 0) {
            const range = document.createRange();
            range.setStart(node, at);
            range.setEnd(node, at + word.length);
            const box = range.getBoundingClientRect();
            return JSON.stringify([box.left, box.top, box.width, box.height]);
        }
    }
    return "[]";
})
)JS";

class PageSpellingTest : public testing::Test {
protected:
    PageSpellingTest() : settings_(dir_.filePath("KVPLS2.ini")), surface_(settings_) {
        surface_.resize(900, 600);
        surface_.show();
    }

    // The language is set before the card loads, with SameCard::No. The text goes into one 30 px
    // paragraph, which gives each word a box big enough to click. Load returns only after
    // DocComplete.
    void Load(const QString& language, const QString& text) {
        surface_.Spelling().SetLanguage(language, PageSpelling::SameCard::No);
        const QString path = dir_.filePath("wgcard.html");
        ASSERT_TRUE(
            WriteTextFile(path, ("<HTML><HEAD><TITLE>Card</TITLE></HEAD><BODY style=\"font-size:30px\"><P>" +
                                 text + "</P></BODY></HTML>")
                                    .toUtf8()));
        // The spy is made before Navo, so a DocComplete sent during navigation is not missed.
        QSignalSpy complete(&surface_, &WBUC::DocComplete);
        surface_.Navo(path, ApplyDefaults::No);
        ASSERT_TRUE(complete.wait(kTimeout)) << "the document never completed";
    }

    // runJavaScript answers through a callback, so Ask spins the event loop until the callback has
    // run; on timeout the check fails and an empty string comes back.
    QString Ask(const QString& script) {
        QString answer;
        bool answered = false;
        surface_.View().page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                              [&](const QVariant& value) {
                                                  answer = value.toString();
                                                  answered = true;
                                              });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, kTimeout));
        return answer;
    }

    QRect WordBox(const QString& word) {
        // The word goes in as a JSON string literal: QJsonArray{"Hapy"} prints as ["Hapy"], and
        // cutting off the brackets leaves "Hapy", quoted and escaped, as the function's argument.
        const QJsonArray box =
            QJsonDocument::fromJson(
                Ask(QString(kWordBox) + "(" +
                    QJsonDocument(QJsonArray{word}).toJson(QJsonDocument::Compact).mid(1).chopped(1) + ")")
                    .toUtf8())
                .array();
        // A word not found in the page gives "[]", and so a null QRect.
        if (box.size() != 4)
            return {};
        return QRect(qRound(box[0].toDouble()), qRound(box[1].toDouble()), qRound(box[2].toDouble()),
                     qRound(box[3].toDouble()));
    }

    // Waits until the underlines stand under exactly these words.
    void ExpectUnderlined(const QStringList& words) {
        // The boxes are taken in the order of the words, and the list comparison needs that same
        // order; an empty list waits until no underline is left.
        QList<QRect> expected;
        for (const QString& word : words)
            expected << WordBox(word);
        const bool shown =
            QTest::qWaitFor([&] { return surface_.Underlines().Words() == expected; }, kTimeout);
        EXPECT_TRUE(shown) << "underlined " << surface_.Underlines().Words().size() << " boxes, expected "
                           << words.join(", ").toStdString();
    }

    void RightClick(const QString& word) {
        QSignalSpy menu(&surface_, &WBUC::RightClick);
        // The click goes to the view's focus proxy at the middle of the word's box. RightClick
        // returns only once the surface's RightClick signal has come.
        QTest::mouseClick(surface_.View().focusProxy(), Qt::RightButton, {}, WordBox(word).center());
        ASSERT_TRUE(menu.wait(kTimeout));
    }

    QString SavedText() { return QString::fromUtf8(surface_.Source()); }

    // Members are built in this order: the folder first, because settings_ names a file in it,
    // then surface_, which takes settings_.
    QTemporaryDir dir_;
    SettingsStore settings_;
    WBUC surface_;
};

// misspelt is the word to be underlined, mend is the suggestion to choose, and mended is the
// paragraph's text once it is chosen.
struct MendCase {
    const char* name;
    const char* language;
    const char* text;
    const char* misspelt;
    const char* mend;
    const char* mended;
};

class MisspeltWordOnThePage : public PageSpellingTest, public testing::WithParamInterface<MendCase> {};

TEST_P(MisspeltWordOnThePage, IsUnderlinedAloneAndMendedFromItsMenuAsOneStep) {
    const MendCase& row = GetParam();
    Load(row.language, QString::fromUtf8(row.text));
    ExpectUnderlined({QString::fromUtf8(row.misspelt)});

    RightClick(QString::fromUtf8(row.misspelt));
    const std::optional<PageSpelling::Word> word = surface_.Spelling().WordTaken();
    ASSERT_TRUE(word);
    EXPECT_EQ(word->text, QString::fromUtf8(row.misspelt));
    // No more than five suggestions are offered for a word.
    EXPECT_LE(word->suggestions.size(), 5);
    EXPECT_TRUE(word->suggestions.contains(QString::fromUtf8(row.mend)))
        << word->suggestions.join(", ").toStdString();

    surface_.MendWord(QString::fromUtf8(row.mend));
    EXPECT_TRUE(SavedText().contains("<P>" + QString::fromUtf8(row.mended) + "</P>"))
        << SavedText().toStdString();
    ExpectUnderlined({});
    const auto caret = surface_.CurrentTextRange();
    ASSERT_TRUE(caret);
    // The caret must stand just past the mend: the text before the mend's first place plus the
    // mend itself, counted in UTF-8 bytes. In "С днём рождения, друг" each Cyrillic letter
    // therefore counts as two.
    const QString before = QString::fromUtf8(row.mended).section(QString::fromUtf8(row.mend), 0, 0) +
                           QString::fromUtf8(row.mend);
    EXPECT_EQ(caret->start().offset, std::size_t(before.toUtf8().size())) << "the caret after the word";

    // A single Undo brings back the misspelt text and its underline, so the mend was one step.
    surface_.Undo();
    EXPECT_TRUE(SavedText().contains("<P>" + QString::fromUtf8(row.text) + "</P>"))
        << SavedText().toStdString();
    ExpectUnderlined({QString::fromUtf8(row.misspelt)});
}

INSTANTIATE_TEST_SUITE_P(
    Languages, MisspeltWordOnThePage,
    testing::Values(MendCase{"English", "en_US", "Hapy birthday", "Hapy", "Happy", "Happy birthday"},
                    MendCase{"German", "de_DE", "Alles Gute zum Geburstag", "Geburstag", "Geburtstag",
                             "Alles Gute zum Geburtstag"},
                    MendCase{"Russian", "ru_RU", "С днём рождения, друх", "друх", "друг",
                             "С днём рождения, друг"},
                    MendCase{"French", "fr", "Joyeux anniversiare à l’ami", "anniversiare", "anniversaire",
                             "Joyeux anniversaire à l’ami"}),
    [](const auto& info) { return std::string(info.param.name); });

// With no language the card loads unchecked. Turning English on must underline both words while
// the page's HTML and the saved source stay exactly as before, so the underlines stand outside the
// page. Turning checking off again must empty the underlines and hide them.
TEST_F(PageSpellingTest, UnderlinesNeverReachThePageAndNoCheckingShowsNone) {
    Load("", "Hapy birthday, dear frend");
    const QString page = Ask("document.documentElement.outerHTML");
    const QString saved = SavedText();
    surface_.Spelling().SetLanguage("en_US", PageSpelling::SameCard::Yes);
    ExpectUnderlined({"Hapy", "frend"});
    EXPECT_EQ(Ask("document.documentElement.outerHTML"), page);
    EXPECT_EQ(SavedText(), saved);
    surface_.Spelling().SetLanguage("", PageSpelling::SameCard::Yes);
    ExpectUnderlined({});
    EXPECT_FALSE(surface_.Underlines().isVisible());
}

TEST_F(PageSpellingTest, TheWordBeingTypedIsUnderlinedOnlyWhenItEnds) {
    Load("en_US", "Dear");
    QSignalSpy clicked(&surface_, &WBUC::Click);
    const QRect dear = WordBox("Dear");
    // Clicking just inside the right edge of the box of "Dear" puts the caret after it for the
    // typing that follows.
    QTest::mouseClick(surface_.View().focusProxy(), Qt::LeftButton, {},
                      QPoint(dear.right() - 1, dear.center().y()));
    ASSERT_TRUE(clicked.wait(kTimeout));
    // Each key waits for its KeyPress signal before the next one is sent, so the keys reach the
    // page one at a time.
    QSignalSpy typed(&surface_, &WBUC::KeyPress);
    for (const char* key : {" ", "f", "r", "e", "n", "d"}) {
        QTest::keyClick(surface_.View().focusProxy(), key[0]);
        ASSERT_TRUE(typed.wait(kTimeout));
        typed.clear();
    }
    // The fixed pause gives an underline time to appear. None may stand under "frend" while it is
    // still being typed, and the comma that ends the word must bring one.
    QTest::qWait(300);
    EXPECT_TRUE(surface_.Underlines().Words().isEmpty()) << "still being typed";
    QTest::keyClick(surface_.View().focusProxy(), ',');
    ExpectUnderlined({"frend"});
}

} // namespace
