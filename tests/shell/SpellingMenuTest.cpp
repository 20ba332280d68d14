// Spelling in the real main window: the card's language chosen in Page Properties and kept with the card,
// and the right-click menu on a misspelt word.
#include "CardFile.h"
#include "FTools.h"
#include "FWeb.h"
#include "MainMenus.h"
#include "MainWindowFixture.h"
#include "ModFileOps.h"
#include "PageSpelling.h"
#include "PageView.h"
#include "SpellingUnderlines.h"
#include "WBUC.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <gtest/gtest.h>

namespace {

class SpellingMenuTest : public MainWindowFixture {
protected:
    // Chooses the language in the Page Properties box by its code.
    void ChooseLanguage(const QString& code) {
        // The spelling box belongs to the Page Properties panel of the tool window, so that panel
        // is shown first and the box is then found by its object name.
        window_.ToolWindow().ShowPageProperties();
        auto* box = window_.ToolWindow().findChild<QComboBox*>("BoxSpelling");
        ASSERT_TRUE(box);
        // findData matches an item's data, the language code, and not its caption. -1 means the
        // language is not offered, and the assert reports that code.
        const int index = box->findData(code);
        ASSERT_GE(index, 0) << code.toStdString();
        // Setting the index does not emit activated, the signal a user's choice sends, so the test
        // emits it by hand to make the window act as on a real choice.
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // The centre of a word of the page's first paragraph (0 the first), in the view's pixels.
    QPoint WordCentre(int word) {
        // A null point means the script has not answered yet, so a word whose centre rounds to
        // exactly (0,0) would look unanswered.
        QPoint centre;
        // The script reaches word n by skipping n spaces in the first paragraph's first text node,
        // then ends the range at the next space or at the text's end. For word 1 of "Hapy
        // birthday" the range runs from 5 to 13.
        Page().View().page()->runJavaScript(
            "(function(n){const t=document.querySelector('p').firstChild;const r=document.createRange();"
            "let s=0;for(let i=0;i<n;++i)s=t.data.indexOf(' ',s)+1;const e=t.data.indexOf(' ',s);"
            "r.setStart(t,s);r.setEnd(t,e<0?t.length:e);const b=r.getBoundingClientRect();"
            "return [b.left+b.width/2,b.top+b.height/2].map(Math.round).join(',');})(" +
                QString::number(word) + ")",
            QWebEngineScript::ApplicationWorld, [&](const QVariant& value) {
                // QStringList::value gives an empty string for a missing part, so an empty answer
                // makes (0,0) and the wait below runs until its timeout.
                const QStringList parts = value.toString().split(',');
                centre = QPoint(parts.value(0).toInt(), parts.value(1).toInt());
            });
        // runJavaScript answers asynchronously, so the event loop is kept running until the
        // callback has filled centre.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !centre.isNull(); }, kTimeout));
        return centre;
    }

    QMenu& OpenMenuOnWord(int word) {
        // The spy is made before the click so that a RightClick signal sent at once is not missed.
        QSignalSpy rightClicks(&Page(), &WBUC::RightClick);
        // The click goes to the window's native handle, so the view's pixel is mapped into window
        // coordinates first.
        QTest::mouseClick(window_.windowHandle(), Qt::RightButton, {},
                          Page().View().mapTo(&window_, WordCentre(word)));
        EXPECT_TRUE(rightClicks.wait(kTimeout));
        EXPECT_TRUE(QTest::qWaitFor([&] { return window_.Menus().Pop()->isVisible(); }, kTimeout));
        return *window_.Menus().Pop();
    }

    // Separators show as "-" so that the expected layout of the menu can be written as plain
    // captions.
    QStringList Captions(const QMenu& menu, int count) {
        QStringList captions;
        for (QAction* action : menu.actions().mid(0, count))
            captions << (action->isSeparator() ? "-" : action->text());
        return captions;
    }

    QString Saved() { return QString::fromUtf8(Page().Source()); }
};

TEST_F(SpellingMenuTest, TheMenuOnAMisspeltWordMendsItAsOneStepAndIsAsEverElsewhere) {
    ASSERT_TRUE(ShowPage("<HTML><BODY style=\"font-size:30px\"><P>Hapy birthday</P></BODY></HTML>"));
    ChooseLanguage("en_US");
    EXPECT_EQ(ReadCardValue(state_.ProjectFolder, "Spelling"), "en_US");
    // Checking is asynchronous, so the test waits until "Hapy" is the one underlined word before
    // it opens the menu.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Page().Underlines().Words().size() == 1; }, kTimeout));

    QMenu& menu = OpenMenuOnWord(0);
    const QStringList top = Captions(menu, 8);
    // Entries 5 to 7 must be the dictionary items and a separator, and the suggestion "Happy" must
    // be among the entries before them.
    EXPECT_EQ(top.mid(5), QStringList({"Add to Dictionary", "Ignore", "-"})) << top.join("|").toStdString();
    const int happy = int(top.indexOf("Happy"));
    ASSERT_GE(happy, 0) << top.join("|").toStdString();
    menu.actions()[happy]->trigger();
    menu.close();
    EXPECT_TRUE(Saved().contains("<P>Happy birthday</P>")) << Saved().toStdString();
    // Once the word is mended its underline goes, and the same word then opens the menu of a
    // correct word.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Page().Underlines().Words().isEmpty(); }, kTimeout));

    // A correct word's menu holds nothing of spelling.
    QMenu& plain = OpenMenuOnWord(0);
    // Spelling items are told apart by object names that begin with "mSpell".
    for (QAction* action : plain.actions())
        EXPECT_FALSE(action->objectName().startsWith("mSpell")) << action->text().toStdString();
    plain.close();

    // A single undo restores the misspelling, which shows that the mend is one undo step.
    window_.Menus().Item("mUndo")->trigger();
    EXPECT_TRUE(Saved().contains("<P>Hapy birthday</P>")) << Saved().toStdString();
}

TEST_F(SpellingMenuTest, IgnoreAndAddToDictionaryTakeTheWordOffAndNoCheckingIsKeptWithTheCard) {
    ASSERT_TRUE(ShowPage("<HTML><BODY style=\"font-size:30px\"><P>Zorbulon and Quixtar</P></BODY></HTML>"));
    ChooseLanguage("en_US");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Page().Underlines().Words().size() == 2; }, kTimeout));
    // In "Zorbulon and Quixtar", word 0 is Zorbulon and word 2 is Quixtar.
    for (const auto& [word, item] : {std::pair{0, "mSpellIgnore"}, std::pair{2, "mSpellAdd"}}) {
        QMenu& menu = OpenMenuOnWord(word);
        const QList<QAction*> actions = menu.actions();
        const auto action =
            std::find_if(actions.begin(), actions.end(), [&](QAction* a) { return a->objectName() == item; });
        ASSERT_NE(action, actions.end()) << item;
        (*action)->trigger();
        menu.close();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return Page().Underlines().Words().isEmpty(); }, kTimeout));
    // Add to Dictionary writes to a list for each language in the program folder, one word to a
    // line. Ignore is kept only in the card's SpellingIgnores value.
    EXPECT_EQ(QString::fromUtf8(ReadWholeFile(state_.ProgramFolder + "/spelling/en_US.txt").text),
              "Quixtar\n");
    EXPECT_EQ(ReadCardValue(state_.ProjectFolder, "SpellingIgnores"), "Zorbulon");

    // The empty code is the box's entry for no checking, which the card stores as "none".
    ChooseLanguage("");
    EXPECT_EQ(ReadCardValue(state_.ProjectFolder, "Spelling"), "none");
    EXPECT_FALSE(Page().Spelling().Card().Checking());
}

} // namespace
