// SPDX-License-Identifier: MIT
// Both menu bars as designed: the entries, their captions, commands on the
// bar itself, and no access keys or shortcuts anywhere.
#include "ShellFixture.h"

#include <QMenu>
#include <QMenuBar>

namespace moq::test {
namespace {

// Compares a window's menu bar, entry by entry, with a table written in the test. Each test passes
// a window from the fixture and its expected rows to one checker, which flattens a drop-down into
// strings so that a whole menu is compared in one step. Rows are matched by position, so their
// order is the order on the bar.
struct Entry {
    QString name;
    QString caption;
    QStringList dropDown; // objectName=caption pairs, empty for a command
};

void expectMenuBar(QMainWindow& window, const std::vector<Entry>& expected) {
    const QList<QAction*> top = window.menuBar()->actions();
    // Fatal, because the loop below indexes top by positions of expected and would run past a
    // shorter bar.
    ASSERT_EQ(top.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QAction* action = top[static_cast<qsizetype>(i)];
        SCOPED_TRACE(expected[i].caption.toStdString());
        EXPECT_EQ(action->text(), expected[i].caption);
        EXPECT_TRUE(action->shortcut().isEmpty());
        QStringList items;
        // A drop-down carries its name on the QMenu, a command on its QAction, so each kind is
        // checked in its own place.
        if (QMenu* menu = action->menu()) {
            EXPECT_EQ(menu->objectName(), expected[i].name);
            for (QAction* item : menu->actions()) {
                items << item->objectName() + QLatin1Char('=') + item->text();
                EXPECT_TRUE(item->shortcut().isEmpty());
                EXPECT_FALSE(item->text().contains(QLatin1Char('&')));
            }
        } else {
            EXPECT_EQ(action->objectName(), expected[i].name);
        }
        // Still empty for an action without a menu, so a drop-down that is missing or unexpected
        // fails here too.
        EXPECT_EQ(items, expected[i].dropDown);
        EXPECT_FALSE(action->text().contains(QLatin1Char('&')));
    }
}

using MenuBars = ShellFixture;

TEST_F(MenuBars, CalendarHasFileZabiroAndHelp) {
    expectMenuBar(startCalendar(),
                  {{"filemenu", "ファイル", {"endmenu=END"}},
                   {"henmenu", "ザビロ", {}},
                   {"helpmenu", "ヘルプ", {"indexmenu=目次", "vermenu=バージョン情報"}}});
}

TEST_F(MenuBars, ConverterHasFilePomuriAndHelp) {
    expectMenuBar(openConverter(),
                  {{"filemenu", "ファイル", {"endmenu=END"}},
                   {"mainmenu", "ポムリ", {}},
                   {"helpmenu", "ヘルプ", {"indexmenu=目次", "vermenu=バージョン情報"}}});
}

} // namespace
} // namespace moq::test
