// SPDX-License-Identifier: MIT
// The day cells as a screen reader finds them: one list named by the month
// shown, whose items are the month's days, each named by its number and
// described by its date; empty cells are no items.
#include "CalendarWindowFixture.h"

#include <QAccessible>

namespace moq::test {
namespace {

class DayList : public CalendarWindow {
protected:
    QAccessibleInterface* list() const {
        return QAccessible::queryAccessibleInterface(cell(1)->parentWidget());
    }
};

TEST_F(DayList, IsAListNamedByTheMonthWithItsDaysAsItems) {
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
        EXPECT_EQ(item->text(QAccessible::Name), QString::number(day));
        EXPECT_EQ(item->object(), cell(day + 2)); // the 1st in cell 3
        EXPECT_EQ(days->indexOfChild(item), day - 1);
        EXPECT_EQ(item->parent(), days);
    }
    EXPECT_EQ(days->child(0)->text(QAccessible::Description),
              QStringLiteral("2026年12月1日 火曜日"));
    EXPECT_EQ(days->child(22)->text(QAccessible::Description),
              QStringLiteral("2026年12月23日 水曜日 祝日 天皇誕生日"));
    EXPECT_EQ(days->indexOfChild(QAccessible::queryAccessibleInterface(cell(1))), -1);
}

TEST_F(DayList, FollowsTheMonthButtons) {
    startOn(2026, 12, 20);
    clickMonth(2); // February 2027: 28 days
    EXPECT_EQ(list()->text(QAccessible::Name), QStringLiteral("2027年2月"));
    EXPECT_EQ(list()->childCount(), 28);
    clickMonth(12);
    EXPECT_EQ(list()->text(QAccessible::Name), QStringLiteral("2026年12月"));
    EXPECT_EQ(list()->childCount(), 31);
}

TEST_F(DayList, TheFramesAreGroupsNamedByTheirCaptions) {
    startOn(2026, 12, 20);
    for (const auto& [name, caption] :
         {std::pair{"Frame1_1", "カレンダー"}, std::pair{"Frame2", "月選択"}}) {
        SCOPED_TRACE(name);
        QAccessibleInterface* group =
            QAccessible::queryAccessibleInterface(child(QString::fromLatin1(name)));
        EXPECT_EQ(group->role(), QAccessible::Grouping);
        EXPECT_EQ(group->text(QAccessible::Name), QString::fromUtf8(caption));
    }
}

} // namespace
} // namespace moq::test
