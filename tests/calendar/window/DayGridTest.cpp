// SPDX-License-Identifier: MIT
// The month grid on Sunday 20 December 2026 (the 1st in cell 3, the 20th,
// today, in cell 22, the 23rd a holiday). By keyboard: one tab stop between
// 終了 and month button 1, arrows, Home and End within the days, and the
// focus outline only on the focused cell. For a screen reader: one list
// named by the month shown, whose items are the month's days, each named by
// its number and described by its date; empty cells are no items.
#include "CalendarWindowFixture.h"
#include "support/Rows.h"

#include <QAccessible>
#include <QLabel>

#include <vector>

namespace moq::test {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

class DayGridKeys : public CalendarWindow {
protected:
    void SetUp() override {
        startOn(2026, 12, 20);
        tick(form->revealTimer());
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    QPushButton* button(int k) const { return form->monthButton(k); }
    QPushButton* exitButton() const { return child<QPushButton>(QStringLiteral("Command1")); }

    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    void enterFromButtonOne() const {
        button(1)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
    }

    // What a screen reader reads of the focused control.
    static QString focusedName() {
        return QAccessible::queryAccessibleInterface(QApplication::focusWidget())
            ->text(QAccessible::Name);
    }
    static QString focusedDescription() {
        return QAccessible::queryAccessibleInterface(QApplication::focusWidget())
            ->text(QAccessible::Description);
    }
    // What the focused cell shows.
    static QString focusedText() {
        return qobject_cast<QLabel*>(QApplication::focusWidget())->text();
    }
};

TEST_F(DayGridKeys, TheFocusStartsOnMonthButtonOne) {
    EXPECT_EQ(QApplication::focusWidget(), button(1));
}

TEST_F(DayGridKeys, ShiftTabFromButtonOneEntersOnTodaysCell) {
    enterFromButtonOne();
    EXPECT_EQ(QApplication::focusWidget(), cell(22));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(cell(22));
    EXPECT_EQ(iface->role(), QAccessible::ListItem);
    EXPECT_TRUE(iface->state().focused);
    EXPECT_EQ(focusedText(), QStringLiteral("20"));
    // Named whole, for braille too, and so said once: nothing in the description.
    EXPECT_EQ(focusedName(), QStringLiteral("2026年12月20日 日曜日 今日"));
    EXPECT_EQ(focusedDescription(), QString());
}

TEST_F(DayGridKeys, TabFromTheExitButtonEntersTheGridAndTabLeavesItForButtonOne) {
    exitButton()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cell(22));
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button(1));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), exitButton());
}

// The whole cycle, by the keys: the month buttons in order, 終了, the
// grid's one stop (today), and round to button 1; Shift+Tab the same back.
TEST_F(DayGridKeys, TabWalksTheWholeWindowInTheDesignedOrderBothWays) {
    QStringList cycle;
    for (int k = 1; k <= 12; ++k) {
        cycle << QStringLiteral("cmdMonth_%1").arg(k);
    }
    cycle << QStringLiteral("Command1") << QStringLiteral("LabelDate2_22");
    const auto focusName = [] {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    };
    ASSERT_EQ(focusName(), cycle.front());
    for (qsizetype k = 1; k <= cycle.size(); ++k) {
        press(Qt::Key_Tab);
        EXPECT_EQ(focusName(), cycle.at(k % cycle.size())) << "Tab " << k;
    }
    for (qsizetype k = cycle.size() - 1; k >= 0; --k) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focusName(), cycle.at(k)) << "Shift+Tab to " << k;
    }
}

struct KeysCase {
    const char* name;
    std::vector<int> keys;
    const char* day;    // what the focused cell shows
    const char* spoken; // and its name
};

const KeysCase kKeys[] = {
    {"RightToTheNextDay", {Qt::Key_Right}, "21", "2026年12月21日 月曜日"},
    {"RightThriceToTheHoliday",
     {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right},
     "23",
     "2026年12月23日 水曜日 祝日 天皇誕生日"},
    {"LeftToSaturday", {Qt::Key_Left}, "19", "2026年12月19日 土曜日"},
    {"UpAWeek", {Qt::Key_Up}, "13", "2026年12月13日 日曜日"},
    {"DownAWeek", {Qt::Key_Down}, "27", "2026年12月27日 日曜日"},
    {"DownTwiceStopsAtTheLastWeek", {Qt::Key_Down, Qt::Key_Down}, "27", "2026年12月27日 日曜日"},
    {"HomeToTheFirst", {Qt::Key_Home}, "1", "2026年12月1日 火曜日"},
    {"HomeThenLeftStaysOnTheFirst", {Qt::Key_Home, Qt::Key_Left}, "1", "2026年12月1日 火曜日"},
    {"EndToTheLast", {Qt::Key_End}, "31", "2026年12月31日 木曜日"},
    {"EndThenRightStaysOnTheLast", {Qt::Key_End, Qt::Key_Right}, "31", "2026年12月31日 木曜日"},
};

class DayGridMoves : public DayGridKeys, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(DayGridMoves, GoFromDayToDayWithinTheMonth) {
    enterFromButtonOne();
    for (int key : GetParam().keys) {
        press(key);
    }
    EXPECT_EQ(focusedText(), QString::fromUtf8(GetParam().day));
    EXPECT_EQ(focusedName(), QString::fromUtf8(GetParam().spoken));
}

INSTANTIATE_TEST_SUITE_P(Keys, DayGridMoves, ::testing::ValuesIn(kKeys), rowName);

// With Shift, Ctrl or Alt a key is no move; the keypad's arrows are.
TEST_F(DayGridKeys, AKeyWithAModifierStaysOnTheDayAndTheKeypadMoves) {
    enterFromButtonOne();
    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_End, Qt::ControlModifier);
    press(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), cell(22));
    press(Qt::Key_Right, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), cell(23));
}

TEST_F(DayGridKeys, ReentersOnTheCellLeftWhileTheSameMonthIsShown) {
    enterFromButtonOne();
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button(1));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), cell(24));
}

TEST_F(DayGridKeys, AnotherMonthIsEnteredOnItsFirstAndTodaysMonthOnToday) {
    enterFromButtonOne();
    press(Qt::Key_Right);
    press(Qt::Key_Tab);
    press(Qt::Key_Space); // button 1: January 2027, whose 1st is a Friday
    tick(form->revealTimer());
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), cell(6));
    EXPECT_EQ(focusedName(), QStringLiteral("2027年1月1日 金曜日 祝日 元旦"));

    press(Qt::Key_Tab);
    button(12)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    tick(form->revealTimer());
    enterFromButtonOne();
    EXPECT_EQ(QApplication::focusWidget(), cell(22)); // the cell left was another month's
}

// A screen reader puts the focus on a day as the arrow keys would, and the
// grid's tab stop follows it; an empty cell is no day to go to.
TEST_F(DayGridKeys, AScreenReaderCanPutTheFocusOnAnyDay) {
    for (int i : {25, 3, 33}) { // the 23rd, the 1st, the 31st; none the tab stop
        SCOPED_TRACE(i);
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(cell(i))->actionInterface();
        ASSERT_NE(actions, nullptr);
        EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
        actions->doAction(QAccessibleActionInterface::setFocusAction());
        EXPECT_EQ(QApplication::focusWidget(), cell(i));
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(cell(i))->state().focused);
        press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), button(1));
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), cell(i));
        press(Qt::Key_Tab);
    }
    QAccessibleInterface* empty = QAccessible::queryAccessibleInterface(cell(1));
    ASSERT_NE(empty->actionInterface(), nullptr);
    EXPECT_FALSE(empty->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::setFocusAction()));
    empty->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(QApplication::focusWidget(), button(1));
}

TEST_F(DayGridKeys, AClickOnACellTakesNoFocus) {
    QTest::mouseClick(cell(22), Qt::LeftButton);
    QTest::mouseClick(cell(10), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), button(1));
}

TEST_F(DayGridKeys, OnlyTheFocusedCellShowsAnOutlineAndOnlyWhileFocused) {
    const QImage before = cell(22)->grab().toImage();
    const QImage neighbour = cell(23)->grab().toImage();
    enterFromButtonOne();
    EXPECT_NE(cell(22)->grab().toImage(), before);
    EXPECT_EQ(cell(23)->grab().toImage(), neighbour);
    press(Qt::Key_Tab);
    EXPECT_EQ(cell(22)->grab().toImage(), before);
}

class DayGridList : public CalendarWindow {
protected:
    QAccessibleInterface* list() const {
        return QAccessible::queryAccessibleInterface(cell(1)->parentWidget());
    }
};

TEST_F(DayGridList, IsAListNamedByTheMonthWithItsDaysAsItems) {
    startOn(2026, 12, 20);
    QAccessibleInterface* days = list();
    EXPECT_EQ(days->role(), QAccessible::List);
    EXPECT_EQ(days->text(QAccessible::Name), QStringLiteral("2026年12月"));
    ASSERT_EQ(days->childCount(), 31);
    for (int day = 1; day <= 31; ++day) {
        SCOPED_TRACE(day);
        QAccessibleInterface* item = days->child(day - 1);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(cell(day + 2)->text(), QString::number(day));
        EXPECT_TRUE(
            item->text(QAccessible::Name).startsWith(QStringLiteral("2026年12月%1日 ").arg(day)));
        EXPECT_EQ(item->text(QAccessible::Description), QString());
        EXPECT_EQ(item->object(), cell(day + 2)); // the 1st in cell 3
        EXPECT_EQ(days->indexOfChild(item), day - 1);
        EXPECT_EQ(item->parent(), days);
    }
    EXPECT_EQ(days->child(0)->text(QAccessible::Name), QStringLiteral("2026年12月1日 火曜日"));
    EXPECT_EQ(days->child(22)->text(QAccessible::Name),
              QStringLiteral("2026年12月23日 水曜日 祝日 天皇誕生日"));
    EXPECT_EQ(days->indexOfChild(QAccessible::queryAccessibleInterface(cell(1))), -1);
}

TEST_F(DayGridList, FollowsTheMonthButtons) {
    startOn(2026, 12, 20);
    clickMonth(2); // February 2027: 28 days
    EXPECT_EQ(list()->text(QAccessible::Name), QStringLiteral("2027年2月"));
    EXPECT_EQ(list()->childCount(), 28);
    clickMonth(12);
    EXPECT_EQ(list()->text(QAccessible::Name), QStringLiteral("2026年12月"));
    EXPECT_EQ(list()->childCount(), 31);
}

} // namespace
} // namespace moq::test
