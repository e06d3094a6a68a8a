// SPDX-License-Identifier: MIT
// The calendar window's own handlers: what it shows after loading (today's
// title, the current month, today in yellow and the month's holidays), the
// clock, the caption while minimised, the reveal, the requests it adds to a
// tool window, and the date changing while it runs.
#include "calendar/window/Form1.h"
#include "CalendarWindowFixture.h"
#include "support/CalendarMismatch.h"
#include "support/CalendarProbe.h"
#include "support/DisplayWaits.h"
#include "support/Events.h"
#include "support/FakeClock.h"
#include "support/ReferenceCalendar.h"
#include "support/Rows.h"
#include "support/Tick.h"
#include "support/TimeShown.h"
#include "widgets/CaptionFrame.h"

#include <QAccessible>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <ostream>

namespace moq::test {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

struct StartCase {
    const char* name;
    CivilDate today;
    const char* title;
    int firstCell;
    int days;
    int yellowCell;
    std::array<int, 2> red; // red besides the Sundays; 0 is no cell
    std::array<int, 1> black;
    const char* holidays; // Label8
};

// clang-format off
constexpr StartCase kStarts[] = {
    // name                           today           title             1st days yellow red       black holidays
    {"NineteenthOfFebruary2000",     {2000, 2, 19},  "2000年2月19日",  3, 29, 21, {13},      {},   "11日 建国記念日"},
    {"ThirtyFirstOfJuly2000InCell37",{2000, 7, 31},  "2000年7月31日",  7, 31, 37, {26},      {},   "20日 海の日"},
    {"FirstOfMarchOnWednesday",      {2000, 3, 1},   "2000年3月1日",   4, 31, 4,  {23},      {},   "20日 春分の日"},
    {"FirstOfOctoberOnSunday",       {2000, 10, 1},  "2000年10月1日",  1, 31, 1,  {9},       {},   "9日 体育の日"},
    {"FirstOfSeptemberOnSaturday",   {2001, 9, 1},   "2001年9月1日",   7, 30, 7,  {21, 30},  {},   "15日 敬老の日　23日 秋分の日"},
    {"OctoberFromTuesdayBlackCell9", {2002, 10, 14}, "2002年10月14日", 3, 31, 16, {16},      {9},  "14日 体育の日"},
    {"JuneKeepsTheDesignCaption",    {2000, 6, 10},  "2000年6月10日",  5, 30, 14, {},        {},   "祝日"},
    {"AugustKeepsTheDesignCaption",  {2000, 8, 31},  "2000年8月31日",  3, 31, 33, {},        {},   "祝日"},
};
// clang-format on

class CalendarStartUp : public CalendarWindow, public ::testing::WithParamInterface<StartCase> {};

TEST_P(CalendarStartUp, ShowsTodaysMonthHighlightAndHolidays) {
    const StartCase& c = GetParam();
    startOn(c.today.year, c.today.month, c.today.day);

    EXPECT_EQ(text("LabelDate1"), QString::fromUtf8(c.title));
    expectGrid(c.firstCell, c.days, c.yellowCell, c.red, c.black);
    EXPECT_EQ(text("Label8"), QString::fromUtf8(c.holidays));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("MOQ-ポムリ-"));
}

INSTANTIATE_TEST_SUITE_P(Days, CalendarStartUp, ::testing::ValuesIn(kStarts), rowName);

TEST_F(CalendarWindow, PastMidnightOnlyTheClockMovesOn) {
    startOn(2000, 2, 19, 23, 59, 59);
    const QString before = text("labelTime");
    clock.advanceSeconds(2);
    tick(form->clockTimer());

    EXPECT_NE(text("labelTime"), before);
    EXPECT_EQ(text("LabelDate1"), QStringLiteral("2000年2月19日"));
    expectGrid(3, 29, 21, std::array{13});
}

// Hours (24- or 12-hour), minutes and seconds, and nothing else: no date.
void expectTime(const QString& shown, int hour, int minute, int second) {
    EXPECT_TRUE(showsTime(shown, hour, minute, second)) << shown.toStdString();
}

using CalendarClock = CalendarWindow;

TEST_F(CalendarClock, StartsWithTheTimeOfTheStartAndFollowsTheClockAtEachTick) {
    startOn(2000, 2, 19, 13, 5, 8);
    expectTime(text("labelTime"), 13, 5, 8);

    clock.advanceSeconds(1);
    tick(form->clockTimer());
    expectTime(text("labelTime"), 13, 5, 9);

    clock.set(2000, 2, 19, 7, 42, 30);
    tick(form->clockTimer());
    expectTime(text("labelTime"), 7, 42, 30);
}

// Timer1 waits for 10 ms past the next turn of the second, read from the
// clock at the start and at each tick, and wakes once for each.
TEST_F(CalendarClock, TicksJustAfterEachTurnOfTheSecond) {
    clock.set({{2000, 2, 19}, 13, 5, 8, 400});
    window = std::make_unique<Form1>(clock);
    QTimer* timer1 = window->clockTimer();
    EXPECT_TRUE(timer1->isActive());
    EXPECT_TRUE(timer1->isSingleShot());
    EXPECT_EQ(timer1->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(timer1->interval(), 610);

    clock.set({{2000, 2, 19}, 13, 5, 9, 12});
    tick(timer1);
    EXPECT_TRUE(timer1->isActive());
    EXPECT_EQ(timer1->interval(), 998);
}

TEST_F(CalendarClock, ShowsALeapSecondAsTheSecondBeforeIt) {
    startOn(2017, 1, 1, 8, 59, 59);
    clock.set(2017, 1, 1, 8, 59, 60);
    tick(form->clockTimer());
    expectTime(text("labelTime"), 8, 59, 59);
    clock.set(2017, 1, 1, 9, 0, 0);
    tick(form->clockTimer());
    expectTime(text("labelTime"), 9, 0, 0);
}

using MinimisedCaption = CalendarWindow;

// A screen reader names the window by its caption, minimised or not.
TEST_F(MinimisedCaption, ShowsTodayWhileMinimisedAndTheNameWhenRestored) {
    startOn(2000, 2, 19);
    const auto heardName = [this] {
        return QAccessible::queryAccessibleInterface(form)->text(QAccessible::Name);
    };
    form->showMinimized();
    ASSERT_TRUE(form->isMinimized());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("2/19(土)"));
    EXPECT_EQ(heardName(), QStringLiteral("2/19(土)"));
    form->showNormal();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("MOQ-ポムリ-"));
    EXPECT_EQ(heardName(), QStringLiteral("MOQ-ポムリ-"));
}

TEST_F(MinimisedCaption, IsReadFromTheClockWhenMinimisedAndThenKept) {
    startOn(2000, 2, 19);
    clock.set(2000, 3, 5);
    form->showMinimized();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("3/5(日)"));
    clock.set(2000, 3, 6);
    tick(form->clockTimer());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("3/5(日)"));
}

// The reveal: the calendar frame stays hidden while it is built or rebuilt
// and comes back at the next tick of Timer2.
using CalendarReveal = CalendarWindow;

TEST_F(CalendarReveal, FrameHiddenAfterStartWhileTheRestOfTheWindowShows) {
    startOn(2000, 2, 19);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(frame1()->isVisible());
    EXPECT_TRUE(child(QStringLiteral("Frame2"))->isVisible());
    EXPECT_TRUE(child(QStringLiteral("cmdMonth_1"))->isVisible());
    EXPECT_TRUE(child(QStringLiteral("Command1"))->isVisible());
}

// Timer2 first ticks 1000 ms after the start, then with the clock: 10 ms past
// each turn of the second.
TEST_F(CalendarReveal, Timer2TicksASecondAfterTheStartThenWithTheClock) {
    clock.set({{2000, 2, 19}, 10, 0, 0, 300});
    window = std::make_unique<Form1>(clock);
    QTimer* timer2 = window->revealTimer();
    EXPECT_TRUE(timer2->isActive());
    EXPECT_EQ(timer2->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(timer2->interval(), 1000);

    clock.set({{2000, 2, 19}, 10, 0, 1, 301});
    tick(timer2);
    EXPECT_TRUE(timer2->isActive());
    EXPECT_EQ(timer2->interval(), 709);
}

TEST_F(CalendarReveal, Timer2TickShowsTheFrame) {
    startOn(2000, 2, 19);
    tick(form->revealTimer());
    EXPECT_TRUE(frame1()->isVisible());
    tick(form->revealTimer()); // a tick while visible changes nothing
    EXPECT_TRUE(frame1()->isVisible());
    EXPECT_TRUE(timer("Timer2")->isActive()) << "Timer2 is never disabled";
}

TEST_F(CalendarReveal, TheRealTickShowsTheFrame) {
    startOn(2000, 2, 19);
    EXPECT_TRUE(waitUntil([this] { return frame1()->isVisible(); }));
}

TEST_F(CalendarReveal, MonthButtonHidesTheFrameUntilTheNextTick) {
    startOn(2000, 2, 19);
    tick(form->revealTimer());
    clickMonth(5);
    EXPECT_FALSE(frame1()->isVisible());
    EXPECT_TRUE(timer("Timer2")->isActive());
    EXPECT_EQ(text("LabelDate1"), QStringLiteral("2000年5月")) << "rebuilt while hidden";
    tick(form->revealTimer());
    EXPECT_TRUE(frame1()->isVisible());
}

TEST_F(CalendarReveal, MonthButtonDoesNotRestartARunningTimer2) {
    startOn(2000, 2, 19);
    QTimer* timer2 = timer("Timer2");
    // Let part of a second pass first, so that a restart would show.
    ASSERT_TRUE(waitUntil([timer2] { return timer2->remainingTime() < 700; }));
    const int before = timer2->remainingTime();
    clickMonth(5);
    EXPECT_TRUE(timer2->isActive());
    EXPECT_LE(timer2->remainingTime(), before);
}

// What the calendar adds to a tool window: its command ザビロ and the exit
// button, each a request to the program, and its name in the version box.
using CalendarRequests = CalendarWindow;

TEST_F(CalendarRequests, ZabiroOnTheMenuBarAsksForTheConverterOnly) {
    startOn(2000, 2, 19);
    const QList<QAction*> bar = form->menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[1]->objectName(), QStringLiteral("henmenu"));
    EXPECT_EQ(bar[1]->text(), QStringLiteral("ザビロ"));
    EXPECT_EQ(bar[1]->menu(), nullptr) << "a command on the bar itself";
    QSignalSpy converter(form, &Form1::converterRequested);
    QSignalSpy end(form, &ToolWindow::endRequested);
    clickMenuCommand(*form, "henmenu");
    EXPECT_EQ(converter.count(), 1);
    EXPECT_EQ(end.count(), 0);
    EXPECT_TRUE(form->isVisible()) << "the program hides it";
}

TEST_F(CalendarRequests, ExitButtonAsksForTheEndOnly) {
    startOn(2000, 2, 19);
    QSignalSpy converter(form, &Form1::converterRequested);
    QSignalSpy end(form, &ToolWindow::endRequested);
    QSignalSpy unloaded(form, &ToolWindow::unloaded);
    QPushButton* exit = child<QPushButton>(QStringLiteral("Command1"));
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->text(), QStringLiteral("終了"));
    QTest::mouseClick(exit, Qt::LeftButton);
    EXPECT_EQ(end.count(), 1);
    EXPECT_EQ(converter.count(), 0);
    EXPECT_EQ(unloaded.count(), 0);
}

TEST_F(CalendarRequests, VersionBoxIsAskedForInTheCalendarsName) {
    startOn(2000, 2, 19);
    QSignalSpy version(form, &ToolWindow::versionRequested);
    triggerMenu(*form, "vermenu");
    ASSERT_EQ(version.count(), 1);
    EXPECT_EQ(version.at(0).at(0).toString(), QStringLiteral("MOQ-ポムリ-"));
}

// The calendar left running while the date changes under it: past midnight,
// a month end, a year end and the 29th of February, and a system clock set
// back. The title, the grid and the yellow cell keep the day they were made
// on; only the clock and a caption computed later move on.
constexpr char16_t kCaption[] = u"MOQ-ポムリ-";

// The calendar started on a given day, its frame revealed.
class RunningCalendar {
public:
    explicit RunningCalendar(const LocalDateTime& start) : clock(start) {
        test::tick(form().revealTimer());
    }

    Form1& form() { return calendar; }
    const Form1& form() const { return calendar; }

    void tick(int seconds) {
        for (int k = 0; k < seconds; ++k) {
            clock.advanceSeconds(1);
            test::tick(form().clockTimer());
        }
    }

    // The start-up display of the day the calendar was started on.
    std::string startDayMismatch(const CivilDate& day) const {
        const reference::MonthView view = reference::monthView(day.year, day.month);
        const QString caption = view.captionOnStartUp ? QString::fromStdString(view.holidayCaption)
                                                      : QStringLiteral("祝日");
        return calendarMismatch(
            probe, view, day.day,
            QStringLiteral("%1年%2月%3日").arg(day.year).arg(day.month).arg(day.day), caption);
    }

    FakeClock clock;
    Form1 calendar{clock};
    CalendarProbe probe{shown(calendar)};

private:
    static Form1& shown(Form1& form) {
        form.show();
        return form;
    }
};

struct DateChange {
    const char* name;
    LocalDateTime start;
    int seconds;
    LocalDateTime after;
    const char* minimisedBefore;
    const char* minimisedAfter;
};

class RunAcross : public ::testing::TestWithParam<DateChange> {};

TEST_P(RunAcross, KeepsTheStartDayWhileTheClockAndALaterCaptionMoveOn) {
    const DateChange& change = GetParam();
    RunningCalendar calendar(change.start);
    Form1& form = calendar.form();

    // Minimised before the change: the caption is not refreshed.
    form.showMinimized();
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(change.minimisedBefore));
    calendar.tick(change.seconds);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(change.minimisedBefore));
    form.showNormal();
    EXPECT_EQ(form.windowTitle(), QString::fromUtf16(kCaption));

    EXPECT_TRUE(showsTime(calendar.probe.clock(), change.after.hour, change.after.minute,
                          change.after.second))
        << calendar.probe.clock().toStdString();
    EXPECT_EQ(calendar.startDayMismatch(change.start.date), "");
    EXPECT_TRUE(form.calendarFrame()->isVisible());

    // Minimised after the change: the caption has the new date.
    form.showMinimized();
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(change.minimisedAfter));
    calendar.tick(1);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(change.minimisedAfter));
    form.showNormal();
    EXPECT_EQ(calendar.startDayMismatch(change.start.date), "");
}

INSTANTIATE_TEST_SUITE_P(DateChanges, RunAcross,
                         ::testing::Values(DateChange{"Midnight",
                                                      {{2000, 2, 19}, 23, 59, 58},
                                                      3,
                                                      {{2000, 2, 20}, 0, 0, 1},
                                                      "2/19(土)",
                                                      "2/20(日)"},
                                           DateChange{"LeapMonthEnd",
                                                      {{2000, 2, 29}, 23, 59, 59},
                                                      2,
                                                      {{2000, 3, 1}, 0, 0, 1},
                                                      "2/29(火)",
                                                      "3/1(水)"},
                                           DateChange{"YearEnd",
                                                      {{1999, 12, 31}, 23, 59, 59},
                                                      2,
                                                      {{2000, 1, 1}, 0, 0, 1},
                                                      "12/31(金)",
                                                      "1/1(土)"},
                                           DateChange{"IntoTheLeapDay",
                                                      {{2004, 2, 28}, 23, 59, 30},
                                                      31,
                                                      {{2004, 2, 29}, 0, 0, 1},
                                                      "2/28(土)",
                                                      "2/29(日)"},
                                           DateChange{"CenturyWithoutLeapDay",
                                                      {{2100, 2, 28}, 23, 59, 59},
                                                      2,
                                                      {{2100, 3, 1}, 0, 0, 1},
                                                      "2/28(日)",
                                                      "3/1(月)"}),
                         rowName);

// After the date has moved on, the month buttons count from the new month.
TEST(RunAcrossYearEnd, MonthButtonsThenCountFromTheNewMonth) {
    RunningCalendar calendar({{1999, 12, 31}, 23, 59, 59});
    calendar.tick(2);
    QTest::mouseClick(calendar.form().monthButton(12), Qt::LeftButton);
    EXPECT_EQ(calendarMismatch(calendar.probe, reference::monthView(2000, 12), 0,
                               QStringLiteral("2000年12月"), QStringLiteral("23日 天皇誕生日")),
              "");
    QTest::mouseClick(calendar.form().monthButton(1), Qt::LeftButton);
    EXPECT_EQ(calendarMismatch(calendar.probe, reference::monthView(2000, 1), 1,
                               QStringLiteral("2000年1月1日"),
                               QStringLiteral("1日 元旦 10日 成人の日")),
              "");
}

struct LeapDay {
    const char* name;
    int year;
    const char* minimised;
};

class StartOnLeapDay : public ::testing::TestWithParam<LeapDay> {};

TEST_P(StartOnLeapDay, ShowsTheTwentyNinthInYellow) {
    const LeapDay& leap = GetParam();
    RunningCalendar calendar({{leap.year, 2, 29}, 12, 0, 0});
    EXPECT_EQ(calendar.startDayMismatch({leap.year, 2, 29}), "");
    calendar.form().showMinimized();
    EXPECT_EQ(calendar.form().windowTitle(), QString::fromUtf8(leap.minimised));
}

INSTANTIATE_TEST_SUITE_P(LeapDays, StartOnLeapDay,
                         ::testing::Values(LeapDay{"Y2000", 2000, "2/29(火)"},
                                           LeapDay{"Y2004", 2004, "2/29(日)"},
                                           LeapDay{"Y2096", 2096, "2/29(水)"}),
                         rowName);

struct SetBack {
    const char* name;
    LocalDateTime to;
};

class ClockSetBack : public ::testing::TestWithParam<SetBack> {};

TEST_P(ClockSetBack, NextTickShowsTheNewTimeAndNothingElseChanges) {
    RunningCalendar calendar({{2000, 3, 1}, 10, 0, 0});
    calendar.tick(1);
    const QStringList before = calendar.probe.snapshot();
    const QString clockBefore = calendar.probe.clock();

    calendar.clock.set(GetParam().to);
    tick(calendar.form().clockTimer());

    EXPECT_TRUE(showsTime(calendar.probe.clock(), GetParam().to.hour, GetParam().to.minute,
                          GetParam().to.second))
        << calendar.probe.clock().toStdString();
    EXPECT_NE(calendar.probe.clock(), clockBefore);
    EXPECT_EQ(calendar.probe.snapshot(), before);
    EXPECT_EQ(calendar.startDayMismatch({2000, 3, 1}), "");
    EXPECT_EQ(calendar.form().windowTitle(), QString::fromUtf16(kCaption));
    EXPECT_TRUE(calendar.form().calendarFrame()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    SetBacks, ClockSetBack,
    ::testing::Values(SetBack{"OneHour", {{2000, 3, 1}, 9, 0, 1}},
                      SetBack{"IntoThePreviousMonth", {{2000, 2, 29}, 23, 30, 0}},
                      SetBack{"IntoThePreviousYear", {{1999, 12, 31}, 22, 15, 30}}),
    rowName);

} // namespace
} // namespace moq::test
