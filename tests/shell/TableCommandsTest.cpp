// The table commands on the real main window: a right-click in a cell and its menu, each item one step that
// undo takes back byte for byte, and Table Properties reached from inside a cell.
#include "AppState.h"
#include "Document.h"
#include "Element.h"
#include "FTools.h"
#include "FWeb.h"
#include "MainMenus.h"
#include "MainWindowFixture.h"
#include "ModFileOps.h"
#include "PageView.h"
#include "ProjectWorkspace.h"
#include "ScriptedDialogs.h"
#include "SettingsStore.h"
#include "TableGrid.h"
#include "TablePanel.h"
#include "WBUC.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <gtest/gtest.h>

using pls::page::Element;

namespace {

// A 2 by 2 table of the letters a to d at 30px, so its cells are large targets. A FONT outside the
// table gives a point off the table, and "d" has a FONT of its own inside its cell.
const QByteArray kGrid = R"(<HTML><BODY style="margin:0"><FONT>Dear Ann</FONT>)"
                         R"(<TABLE BORDER=1 WIDTH=300 style="font-size:30px"><TR><TD>a</TD><TD>b</TD></TR>)"
                         R"(<TR><TD>c</TD><TD><FONT>d</FONT></TD></TR></TABLE></BODY></HTML>)";

class TableCommandsTest : public MainWindowFixture {
protected:
    const MainMenus& Menus() { return window_.Menus(); }
    // The centre of the element the script finds, in the view's pixels; invalid when it finds none.
    QPoint CentreOf(const QString& element) {
        QPoint centre;
        (void)QTest::qWaitFor(
            [&] {
                Page().View().page()->runJavaScript(
                    "(function(){var e=" + element +
                        "; if(!e) return ''; var r=e.getBoundingClientRect();"
                        "return [r.left+r.width/2,r.top+r.height/2].map(Math.round).join(',');})()",
                    QWebEngineScript::ApplicationWorld, [&](const QVariant& value) {
                        const QStringList parts = value.toString().split(',');
                        if (parts.size() == 2)
                            centre = QPoint(parts[0].toInt(), parts[1].toInt());
                    });
                // The pause lets the asynchronous callback run before centre is checked.
                QTest::qWait(50);
                return !centre.isNull();
            },
            kTimeout);
        return centre;
    }
    // Right-clicks there and waits for the page's right-click menu.
    bool RightClickAt(QPoint at) {
        QSignalSpy rightClicks(&Page(), &WBUC::RightClick);
        QTest::mouseClick(window_.windowHandle(), Qt::RightButton, {}, Page().View().mapTo(&window_, at));
        return rightClicks.wait(kTimeout) &&
               QTest::qWaitFor([&] { return Menus().Pop()->isVisible(); }, kTimeout);
    }
    // The first table's cells, a row at a time: their letter, "." for a new one; "" when there is no table.
    std::string Grid() {
        Element* table = nullptr;
        for (Element* element : Page().WBDocument()->allElements())
            if (!table && element->hasTag("TABLE"))
                table = element;
        std::string grid;
        for (Element* row : table ? TableRows(*table) : std::vector<Element*>{}) {
            grid += grid.empty() ? "" : "|";
            for (Element* cell : RowCells(*row)) {
                const std::string html = cell->innerHtml();
                grid += html.find("&nbsp;") != std::string::npos ? '.' : html[html.find_first_of("abcd")];
            }
        }
        return grid;
    }
};

struct ItemCase {
    const char* name;
    const char* item;
    const char* grid; // after the command, a right-click on "b"
};

class CellMenuItem : public TableCommandsTest, public testing::WithParamInterface<ItemCase> {};

TEST_P(CellMenuItem, IsOneStepThatUndoTakesBack) {
    ASSERT_TRUE(ShowPage(kGrid));
    // The source before the command is kept so that undo can be compared with it byte for byte.
    const QByteArray before = Page().Source();
    ASSERT_EQ(Grid(), "ab|cd");
    // The second td is "b", the cell the expected grids below start from.
    ASSERT_TRUE(RightClickAt(CentreOf("document.querySelectorAll('td')[1]")));
    QAction* item = Menus().Item(GetParam().item);
    EXPECT_TRUE(item->isVisible() && item->isEnabled());
    // Table Properties is enabled whenever the click was inside a cell.
    EXPECT_TRUE(Menus().Item("mTableProps")->isEnabled());
    item->trigger();
    Menus().Pop()->close();
    EXPECT_EQ(Grid(), GetParam().grid);
    const QByteArray after = Page().Source();
    ASSERT_TRUE(Page().CanUndo());

    // One undo brings the exact bytes back and leaves nothing more to undo, so the command was a
    // single step. Redo then restores the source as it was after the command.
    Menus().Item("mUndo")->trigger();
    EXPECT_EQ(Page().Source(), before);
    EXPECT_FALSE(Page().CanUndo()) << "one step";
    Menus().Item("mRedo")->trigger();
    EXPECT_EQ(Page().Source(), after);
}

INSTANTIATE_TEST_SUITE_P(TableCommands, CellMenuItem,
                         testing::Values(ItemCase{"InsertRowAbove", "mInsRowAbove", "..|ab|cd"},
                                         ItemCase{"InsertRowBelow", "mInsRowBelow", "ab|..|cd"},
                                         ItemCase{"InsertColumnLeft", "mInsColLeft", "a.b|c.d"},
                                         ItemCase{"InsertColumnRight", "mInsColRight", "ab.|cd."},
                                         ItemCase{"DeleteRow", "mDelRow", "cd"},
                                         ItemCase{"DeleteColumn", "mDelCol", "a|c"},
                                         ItemCase{"DeleteTable", "mDelTable", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableCommandsTest, CellColourIsOneStepOnTheRightClickedCell) {
    ASSERT_TRUE(ShowPage(kGrid));
    const QByteArray before = Page().Source();
    // The third td is "c".
    ASSERT_TRUE(RightClickAt(CentreOf("document.querySelectorAll('td')[2]")));
    EXPECT_EQ(Menus().Item("mCellColor")->text(), "Cell C&olour...");
    // The reply for the colour dialog is in 0x00BBGGRR order, so red FF, green FF and blue CC are
    // written as #FFFFCC.
    dialogs_.Answer(qint32(0x00CCFFFF)); // pale yellow, 0x00BBGGRR
    Menus().Item("mCellColor")->trigger();
    Menus().Pop()->close();
    EXPECT_TRUE(Page().Source().contains(R"(<TD BGCOLOR="#FFFFCC">c</TD>)")) << Page().Source().toStdString();
    Menus().Item("mUndo")->trigger();
    EXPECT_EQ(Page().Source(), before);
    EXPECT_FALSE(Page().CanUndo());
}

TEST_F(TableCommandsTest, OutsideATableTheCellItemsHide) {
    ASSERT_TRUE(ShowPage(kGrid));
    // "Dear Ann" is the FONT outside the table.
    ASSERT_TRUE(RightClickAt(CentreOf("document.querySelector('font')")));
    for (const char* item : {"mInsRowAbove", "mDelTable", "mCellColor"})
        EXPECT_FALSE(Menus().Item(item)->isVisible()) << item;
    // Table Properties stays in the menu but is disabled there.
    EXPECT_FALSE(Menus().Item("mTableProps")->isEnabled());
    Menus().Pop()->close();
}

struct PropertiesCase {
    const char* name;
    bool doubleClick; // else the right-click menu
};

class TablePropertiesFromInsideACell : public TableCommandsTest,
                                       public testing::WithParamInterface<PropertiesCase> {};

TEST_P(TablePropertiesFromInsideACell, OpenForThatTable) {
    ASSERT_TRUE(ShowPage(kGrid));
    const QPoint text = CentreOf("document.querySelector('td font')"); // "d", the cell's own text block
    if (GetParam().doubleClick) {
        // A double-click opens Table Properties without the menu, which is why this branch does
        // not close one.
        QTest::mouseDClick(window_.windowHandle(), Qt::LeftButton, {}, Page().View().mapTo(&window_, text));
    } else {
        ASSERT_TRUE(RightClickAt(text));
        ASSERT_TRUE(Menus().Item("mTableProps")->isEnabled());
        Menus().Item("mTableProps")->trigger();
        Menus().Pop()->close();
    }
    FTools& tools = window_.ToolWindow();
    // The tool window is shown asynchronously after the command.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools.isVisible(); }, kTimeout));
    TablePanel& panel = tools.Table();
    EXPECT_EQ(panel.title(), "  Edit table properties  ");
    // The first field is the width, read from the table's WIDTH=300. Only the new width is
    // checked, not the value typed into the second field.
    EXPECT_EQ(panel.TTable(0)->text(), "300");
    panel.TTable(0)->setText("320");
    panel.TTable(1)->setText("50");
    panel.bOKTable(0)->click();
    // The saved page writes the attribute values quoted, so BORDER=1 comes back as BORDER="1".
    EXPECT_TRUE(Page().Source().contains(R"(<TABLE BORDER="1" WIDTH="320")"))
        << Page().Source().toStdString();
}

INSTANTIATE_TEST_SUITE_P(TableCommands, TablePropertiesFromInsideACell,
                         testing::Values(PropertiesCase{"RightClickMenu", false},
                                         PropertiesCase{"DoubleClick", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
