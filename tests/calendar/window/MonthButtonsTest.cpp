// SPDX-License-Identifier: MIT
// The month buttons: the month shown, its year, the highlight of today and
// the holidays, from a fresh start or after another month.
#include "CalendarWindowFixture.h"
#include "calendar/window/Form1.h"
#include "support/CalendarMismatch.h"
#include "support/CalendarProbe.h"
#include "support/FakeClock.h"
#include "support/NotificationsHeard.h"
#include "support/ReferenceCalendar.h"
#include "support/Rows.h"
#include "widgets/Notification.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <ostream>

namespace moq::test {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

// Presses the month buttons of a calendar window whose date comes from a fake clock, then compares
// what the window shows or announces with expected values. Table rows spell out a few presses by
// hand, down to the coloured cells; two sweeps check three centuries against a reference calendar;
// the last tests read the buttons' accessible text and listen to the notification. The date is set
// before the press because it decides which year a button means: this year for today's month and
// later ones, the next year for earlier ones.
constexpr const char* kMay = "3日 憲法記念日　4日 国民の休日　5日 こどもの日";

// One row holds a date, one or two presses and the window expected after the last. Cells count
// from 1 at a Sunday, so day d stands in cell firstCell + d - 1: February 2000 starts in cell 3,
// which puts the 19th in cell 21 and the 11th in cell 13.
struct ButtonCase {
    const char* name;
    CivilDate today;
    int before; // a button pressed first, 0 for none
    int button;
    const char* title;
    int firstCell;
    int days;
    // Today's cell, or 0 when the month shown is not today's.
    int yellowCell;
    // A row that lists fewer than three cells gets zeros for the rest from aggregate
    // initialisation.
    std::array<int, 3> red; // red besides the Sundays; 0 is no cell
    std::array<int, 1> black;
    // Compared character for character with Label8, so the full-width spaces in kMay and the
    // ordinary ones in the January rows both count. Empty for a month without holidays.
    const char* holidays;
};

// clang-format off
constexpr ButtonCase kButtons[] = {
    // name                          today         before button title          1st days yellow red         black holidays
    {"CurrentMonth",                 {2000, 2, 19}, 0,  2,  "2000年2月19日", 3, 29, 21, {13},        {},  "11日 建国記念日"},
    {"EarlierMonthNextYear",         {2000, 2, 19}, 0,  1,  "2001年1月",     2, 31, 0,  {2, 9},      {},  "1日 元旦 8日 成人の日"},
    {"LaterMonthThisYear",           {2000, 2, 19}, 0,  5,  "2000年5月",     2, 31, 0,  {4, 5, 6},   {},  kMay},
    {"CurrentMonthAfterMay",         {2000, 2, 19}, 5,  2,  "2000年2月19日", 3, 29, 21, {13},        {},  "11日 建国記念日"},
    {"JuneAfterMay",                 {2000, 2, 19}, 5,  6,  "2000年6月",     5, 30, 0,  {},          {},  ""},
    {"OctoberFromTuesday",           {2002, 2, 19}, 0,  10, "2002年10月",    3, 31, 0,  {16},        {9}, "14日 体育の日"},
    {"AugustAfterOctobersBlackCell", {2002, 2, 19}, 10, 8,  "2002年8月",     5, 31, 0,  {},          {},  ""},
    {"JanuaryAfterJulyIn37",         {2000, 2, 19}, 7,  1,  "2001年1月",     2, 31, 0,  {2, 9},      {},  "1日 元旦 8日 成人の日"},
};
// clang-format on

class MonthButton : public CalendarWindow, public ::testing::WithParamInterface<ButtonCase> {};

// The optional first press leaves another month in the grid, and the checks then tell whether the
// second press replaced all of it. July 2000 starts in cell 7 and fills up to cell 37, while
// January 2001 ends in cell 32, so nothing of July may stay in cells 33 to 37.
TEST_P(MonthButton, ShowsThatMonthOnly) {
    const ButtonCase& c = GetParam();
    startOn(c.today.year, c.today.month, c.today.day);
    if (c.before != 0) {
        clickMonth(c.before);
    }
    clickMonth(c.button);

    EXPECT_EQ(text("LabelDate1"), QString::fromUtf8(c.title));
    expectGrid(c.firstCell, c.days, c.yellowCell, c.red, c.black);
    EXPECT_EQ(text("Label8"), QString::fromUtf8(c.holidays));
}

// GoogleTest needs the names that rowName gives to be unique and made of letters, digits and
// underscores, which a new row must respect.
INSTANTIATE_TEST_SUITE_P(Clicks, MonthButton, ::testing::ValuesIn(kButtons), rowName);

struct YearCase {
    const char* name;
    CivilDate today;
    std::array<int, 12> firstCells; // where each button's month begins
    std::array<int, 12> years;      // the year each button shows
};

// clang-format off
constexpr YearCase kYears[] = {
    // In December every earlier month lies in the following year.
    {"InDecember", {2000, 12, 10},
     {2, 5, 5, 1, 3, 6, 1, 4, 7, 2, 5, 6},
     {2001, 2001, 2001, 2001, 2001, 2001, 2001, 2001, 2001, 2001, 2001, 2000}},
    {"InJanuary", {2000, 1, 15},
     {7, 3, 4, 7, 2, 5, 7, 3, 6, 1, 4, 6},
     {2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000}},
};
// clang-format on

class MonthButtonYear : public CalendarWindow, public ::testing::WithParamInterface<YearCase> {};

// All twelve buttons are pressed in one window, so each press after the first also starts from the
// month before it. On 10 December 2000 button 1 gives 2001年1月 with its 1st in cell 2, while button
// 12 gives 2000年12月10日, as only today's month carries the day in its title.
TEST_P(MonthButtonYear, EarlierMonthsFollowingYearLaterMonthsThisYear) {
    const YearCase& c = GetParam();
    startOn(c.today.year, c.today.month, c.today.day);
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE("cmdMonth_" + std::to_string(k));
        clickMonth(k);
        const int year = c.years.at(static_cast<std::size_t>(k - 1));
        const QString title = k == c.today.month
                                  ? QStringLiteral("%1年%2月%3日").arg(year).arg(k).arg(c.today.day)
                                  : QStringLiteral("%1年%2月").arg(year).arg(k);
        EXPECT_EQ(text("LabelDate1"), title);
        EXPECT_EQ(cell(c.firstCells.at(static_cast<std::size_t>(k - 1)))->text(),
                  QStringLiteral("1"));
    }
}

INSTANTIATE_TEST_SUITE_P(Todays, MonthButtonYear, ::testing::ValuesIn(kYears), rowName);

// Holds copies of the texts and colours, so one state can be kept while the next press changes the
// window. The defaulted comparison takes in every member, including one added later.
struct Shown {
    QString title;
    QString holidays;
    QStringList captions;
    QList<QColor> fores;
    QList<QColor> backs;

    friend bool operator==(const Shown&, const Shown&) = default;
};

using MonthButtonRepeat = CalendarWindow;

// On 19 February button 2 is today's month and buttons 5 and 10 are later ones, so the repeat is
// tried both with and without a day to highlight.
TEST_F(MonthButtonRepeat, SameButtonAgainShowsTheSame) {
    startOn(2000, 2, 19);
    const auto shown = [this] {
        Shown s{text("LabelDate1"), text("Label8"), {}, {}, {}};
        // No month needs more cells: 31 days starting in cell 7 end in cell 37.
        for (int i = 1; i <= 37; ++i) {
            s.captions << cell(i)->text();
            s.fores << foreOf(cell(i));
            s.backs << backOf(cell(i));
        }
        return s;
    };
    for (int k : {5, 2, 10}) {
        SCOPED_TRACE("cmdMonth_" + std::to_string(k));
        clickMonth(k);
        const Shown once = shown();
        clickMonth(k);
        EXPECT_TRUE(shown() == once);
    }
}

// Every month from 1900 to 2200 through the month buttons, against a
// calendar computed independently (Zeller's congruence, our own leap years).
class MonthSweep : public ::testing::Test {
protected:
    // Must stay ahead of the window, which is built on it and follows its later dates. Members are
    // constructed in this order and destroyed in reverse, so the clock outlives the window.
    FakeClock clock{{{1900, 1, 1}, 12, 0, 0}};
    Form1 calendar{clock};
    // The window is shown within this initialiser, so that it is already visible when the probe is
    // built on it.
    CalendarProbe probe{shown(calendar)};
    int failures = 0;

    void expectShown(const reference::MonthView& view, int yellowDay, const QString& title) {
        const std::string mismatch = calendarMismatch(probe, view, yellowDay, title,
                                                      QString::fromStdString(view.holidayCaption));
        // Only a mismatch reaches the increment. The count goes on after the tenth message, so a
        // broken rule does not flood the log and the final check still reports the full total.
        if (!mismatch.empty() && ++failures <= 10) {
            ADD_FAILURE() << mismatch;
        }
    }

private:
    static Form1& shown(Form1& form) {
        form.show();
        return form;
    }
};

TEST_F(MonthSweep, TodaysMonthButtonFillsEveryMonthWithItsDaysHolidaysAndToday) {
    Form1& form = calendar;
    for (int year = 1900; year <= 2200; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // A different day each time, the 1st and the month's last among them.
            const int length = reference::monthLength(year, month);
            // The remainder runs from 0 to length - 1, so the day always exists in its month:
            // January 1900 gives 13305 % 31 + 1 = 7.
            const int day = (year * 7 + month * 5) % length + 1;
            clock.set(year, month, day);
            QTest::mouseClick(form.monthButton(month), Qt::LeftButton);
            expectShown(reference::monthView(year, month), day,
                        QStringLiteral("%1年%2月%3日").arg(year).arg(month).arg(day));
        }
    }
    EXPECT_EQ(failures, 0);
}

// From 31 December the first eleven buttons all lead into the next year, so clock years 1899 to
// 2199 show 1900 to 2200. Day 0 stands for no highlighted day.
TEST_F(MonthSweep, AnEarlierMonthsButtonFillsThatMonthOfTheNextYear) {
    Form1& form = calendar;
    for (int year = 1899; year < 2200; ++year) {
        clock.set(year, 12, 31);
        for (int month = 1; month <= 11; ++month) {
            QTest::mouseClick(form.monthButton(month), Qt::LeftButton);
            expectShown(reference::monthView(year + 1, month), 0,
                        QStringLiteral("%1年%2月").arg(year + 1).arg(month));
        }
    }
    EXPECT_EQ(failures, 0);
}

} // namespace
} // namespace moq::test

namespace moq::test {
namespace {

// What a screen reader hears of a month button: the month it would show,
// asked for when read, and after a press the month it showed, said once
// while the focus stays on the button.
class MonthButtonSpoken : public CalendarWindow {
protected:
    // Queries the interface afresh for each reading, as a screen reader would, so a change of the
    // clock alone can show up in the answer.
    QString description(int k) const {
        return QAccessible::queryAccessibleInterface(form->monthButton(k))
            ->text(QAccessible::Description);
    }
};

TEST_F(MonthButtonSpoken, DescribesTheMonthItShowsOnTheDayItIsRead) {
    startOn(2026, 12, 20);
    EXPECT_EQ(description(1), QStringLiteral("2027年1月"));
    EXPECT_EQ(description(12), QStringLiteral("2026年12月"));
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(form->monthButton(1));
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("1"));
    clock.set(2027, 1, 1); // a new year, nothing pressed
    EXPECT_EQ(description(1), QStringLiteral("2027年1月"));
    EXPECT_EQ(description(12), QStringLiteral("2027年12月"));
    // January is now behind today's month, so its button moves on to 2028.
    clock.set(2027, 2, 1);
    EXPECT_EQ(description(1), QStringLiteral("2028年1月"));
}

TEST_F(MonthButtonSpoken, APressByTheSpaceBarIsAnnouncedOnceWithTheFocusKept) {
    startOn(2026, 12, 20);
    form->activateWindow();
    // Without an active window QApplication::focusWidget() gives null, and the focus check below
    // could not hold.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->monthButton(1)->setFocus(Qt::TabFocusReason);
    // Listens only from here on, so nothing said during start-up is counted.
    NotificationsHeard heard(form->notification());
    QTest::keyClick(form->monthButton(1), Qt::Key_Space);
    // Title and holidays come as one message joined by a space; June below shows that no space
    // trails when there are no holidays.
    EXPECT_EQ(heard.said(),
              std::vector<QString>{QStringLiteral("2027年1月 1日 元旦 11日 成人の日")});
    EXPECT_EQ(QApplication::focusWidget(), form->monthButton(1));

    heard.clear();
    clickMonth(6); // June: no holidays to say
    EXPECT_EQ(heard.said(), std::vector<QString>{QStringLiteral("2027年6月")});
}

// Pressing December on 20 December leaves month and highlighted day as they were, so a differing
// pixel would come from the press itself. The timer is ticked before both pictures to take them at
// the same stage.
TEST_F(MonthButtonSpoken, TheAnnouncementPaintsNothing) {
    startOn(2026, 12, 20);
    tick(form->revealTimer());
    const QImage before = form->grab().toImage();
    clickMonth(12); // the same month again
    tick(form->revealTimer());
    EXPECT_EQ(form->grab().toImage(), before);
}

TEST_F(MonthButtonSpoken, ShowingTheWindowAgainSaysNothingOld) {
    startOn(2026, 12, 20);
    clickMonth(1);
    // Attached after the press, so January's own announcement is not heard and anything recorded
    // comes from hiding and showing.
    NotificationsHeard heard(form->notification());
    form->hide();
    form->show();
    EXPECT_TRUE(heard.said().empty());
}

} // namespace
} // namespace moq::test
