// SPDX-License-Identifier: MIT
// The calendar window's own handlers: what it shows after loading (today's
// title, the current month, today in yellow and the month's holidays), the
// clock, the caption while minimised, the reveal, the requests it adds to a
// tool window, the date changing while it runs; where its controls stand;
// and the month buttons.
#include "calendar/window/Form1.h"
#include "CalendarWindowFixture.h"
#include "calendar/window/CaptionFrame.h"
#include "support/CalendarMismatch.h"
#include "support/CalendarProbe.h"
#include "support/DisplayWaits.h"
#include "support/Events.h"
#include "support/FakeClock.h"
#include "support/NotificationsHeard.h"
#include "support/ReferenceCalendar.h"
#include "support/Rows.h"
#include "support/ShownTexts.h"
#include "support/Tick.h"
#include "support/TimeShown.h"
#include "widgets/Notification.h"

#include <QAccessible>
#include <QFontInfo>
#include <QFontMetrics>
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

// One start-up day and the display expected of it. Cells are numbered 1 to 37 in rows of seven
// from Sunday, so day d stands in cell firstCell + d - 1: in February 2000 the 1st is a Tuesday,
// cell 3, and the 19th is in cell 3 + 19 - 1 = 21.
struct StartCase {
    const char* name;
    CivilDate today;
    const char* title;
    int firstCell;
    int days;
    int yellowCell;
    // A holiday on a Sunday is not listed, but the day off after it is: in September 2001,
    // starting in cell 7, the 15th gives cell 21, the 23rd is the Sunday cell 29, and the Monday
    // after it gives 30.
    std::array<int, 2> red; // red besides the Sundays; 0 is no cell
    std::array<int, 1> black;
    // The full text of the caption. At start-up a month without holidays keeps 祝日, whereas a press
    // of a month button empties it, as the row JuneAfterMay expects further down.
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
    // 23:59:59 plus 2 seconds is 0:00:01 on the 20th, yet the title and the yellow cell 3 + 19 - 1
    // = 21 must still say the 19th.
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

    // The jump back to 7:42:30 shows that a tick reads the clock again; a label that merely
    // counted seconds would show 13:05:10.
    clock.set(2000, 2, 19, 7, 42, 30);
    tick(form->clockTimer());
    expectTime(text("labelTime"), 7, 42, 30);
}

// Timer1 waits for 10 ms past the next turn of the second, read from the
// clock at the start and at each tick, and wakes once for each.
TEST_F(CalendarClock, TicksJustAfterEachTurnOfTheSecond) {
    // The form is built directly so that the clock starts 400 ms into a second: 600 ms remain to
    // the next turn, and 10 more make 610.
    clock.set({{2000, 2, 19}, 13, 5, 8, 400});
    window = std::make_unique<Form1>(clock);
    QTimer* timer1 = window->clockTimer();
    EXPECT_TRUE(timer1->isActive());
    // Being single-shot, the timer runs on only if its handler starts it again, so each tick works
    // out a fresh interval and lateness does not add up.
    EXPECT_TRUE(timer1->isSingleShot());
    EXPECT_EQ(timer1->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(timer1->interval(), 610);

    // This tick comes 12 ms into the second: 1000 - 12 + 10 = 998.
    clock.set({{2000, 2, 19}, 13, 5, 9, 12});
    tick(timer1);
    EXPECT_TRUE(timer1->isActive());
    EXPECT_EQ(timer1->interval(), 998);
}

TEST_F(CalendarClock, ShowsALeapSecondAsTheSecondBeforeIt) {
    startOn(2017, 1, 1, 8, 59, 59);
    // Second 60 is a real reading: the leap second at the end of 2016 in UTC was 8:59:60 on 1
    // January 2017 in Japan. QTime accepts seconds only up to 59.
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
    // The clock moves on before the window is minimised, so a caption taken from the start day
    // would read 2/19 and fail.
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
    // isVisible() is true only when the ancestors are shown too, so these lines also show that
    // hiding the frame does not take the buttons with it.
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
    // The 300 ms already gone are ignored here: aligned with the clock, the first wait would be
    // 710 ms.
    EXPECT_EQ(timer2->interval(), 1000);

    // From 301 ms into the second, 699 ms remain and 10 more make 709.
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
    // No tick is sent here: the event loop has to run until Timer2 fires by itself, about a second
    // of real time, whatever the fake clock says.
    EXPECT_TRUE(waitUntil([this] { return frame1()->isVisible(); }));
}

TEST_F(CalendarReveal, MonthButtonHidesTheFrameUntilTheNextTick) {
    startOn(2000, 2, 19);
    tick(form->revealTimer());
    clickMonth(5);
    EXPECT_FALSE(frame1()->isVisible());
    EXPECT_TRUE(timer("Timer2")->isActive());
    // The frame is still hidden here, so the new title proves that the rebuild happens on the
    // press and not on the tick.
    EXPECT_EQ(text("LabelDate1"), QStringLiteral("2000年5月")) << "rebuilt while hidden";
    tick(form->revealTimer());
    EXPECT_TRUE(frame1()->isVisible());
}

TEST_F(CalendarReveal, MonthButtonDoesNotRestartARunningTimer2) {
    startOn(2000, 2, 19);
    QTimer* timer2 = timer("Timer2");
    // Let part of a second pass first, so that a restart would show.
    ASSERT_TRUE(waitUntil([timer2] { return timer2->remainingTime() < 700; }));
    // With less than 700 ms left, a restart at 1000 ms would raise the remaining time above this
    // value.
    const int before = timer2->remainingTime();
    clickMonth(5);
    // Checked first because remainingTime() is -1 for a stopped timer, which would pass the
    // comparison below.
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
    // The button only asks: a count of 0 here shows that the press does not close the window
    // itself.
    EXPECT_EQ(unloaded.count(), 0);
}

TEST_F(CalendarRequests, VersionBoxIsAskedForInTheCalendarsName) {
    startOn(2000, 2, 19);
    QSignalSpy version(form, &ToolWindow::versionRequested);
    triggerMenu(*form, "vermenu");
    // at(0).at(0) is the first argument of the first emission, so the count has to hold before it
    // is read.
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
    // `clock` is set first and the form loads from it; the tick then brings back the frame, which
    // stays hidden after a start. `test::` is needed because the member tick(int) hides the free
    // function of that name.
    explicit RunningCalendar(const LocalDateTime& start) : clock(start) {
        test::tick(form().revealTimer());
    }

    Form1& form() { return calendar; }
    const Form1& form() const { return calendar; }

    // Ticks once per second passed rather than once at the end, so the form's clock handler runs
    // on both sides of a midnight: 3 seconds from 23:59:58 give ticks at 23:59:59, 0:00:00 and
    // 0:00:01.
    void tick(int seconds) {
        for (int k = 0; k < seconds; ++k) {
            clock.advanceSeconds(1);
            test::tick(form().clockTimer());
        }
    }

    // The start-up display of the day the calendar was started on.
    std::string startDayMismatch(const CivilDate& day) const {
        // The expected month comes from the reference calendar, not from the form, and an empty
        // result means that all agrees. Where `captionOnStartUp` is false, the caption expected is
        // the design text 祝日 and not the view's own.
        const reference::MonthView view = reference::monthView(day.year, day.month);
        const QString caption = view.captionOnStartUp ? QString::fromStdString(view.holidayCaption)
                                                      : QStringLiteral("祝日");
        return calendarMismatch(
            probe, view, day.day,
            QStringLiteral("%1年%2月%3日").arg(day.year).arg(day.month).arg(day.day), caption);
    }

    // The order of these three members matters: they are initialised as declared, so the clock
    // exists before the form that reads it and the form before the probe, and they are destroyed
    // the other way round.
    FakeClock clock;
    Form1 calendar{clock};
    CalendarProbe probe{shown(calendar)};

private:
    static Form1& shown(Form1& form) {
        form.show();
        return form;
    }
};

// One run across a change of date. Only the time of `after` is compared with the clock label; its
// date is seen through `minimisedAfter`.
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
    // In the row YearEnd this still expects 31 December 1999 in the title and in yellow, although
    // the clock says 0:00:01 on 1 January 2000.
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

// The seconds lead to 0:00:01 in each row: 23:59:58 plus 3, 23:59:59 plus 2, 23:59:30 plus 31.
// 2100 divides by 100 but not by 400, so its 28 February runs straight into 1 March.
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
    // Two seconds lead to 0:00:01 on 1 January 2000. Button 12 now means December 2000, not the
    // December 1999 still on display, and nothing is yellow, hence day 0. Button 1 is the current
    // month, with the day in the title and in yellow.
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

// 2000 is a leap year because 400 divides it; 2004 and 2096 are because 4 does and 100 does not.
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
    // The snapshot and the clock text are taken separately because the tick must change the one
    // and leave the other.
    const QStringList before = calendar.probe.snapshot();
    const QString clockBefore = calendar.probe.clock();

    calendar.clock.set(GetParam().to);
    tick(calendar.form().clockTimer());

    EXPECT_TRUE(showsTime(calendar.probe.clock(), GetParam().to.hour, GetParam().to.minute,
                          GetParam().to.second))
        << calendar.probe.clock().toStdString();
    EXPECT_NE(calendar.probe.clock(), clockBefore);
    EXPECT_EQ(calendar.probe.snapshot(), before);
    // In the row IntoThePreviousMonth the clock now says 29 February, and the title and yellow
    // cell must still be those of 1 March.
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

// Where the calendar's controls stand, in logical pixels (15 twips each),
// and the font they are drawn with.
namespace moq::test {
namespace {

using CalendarLayout = CalendarWindow;

// One expected widget. Here `parent` may be any ancestor in the first test, which maps positions
// to it, while the grid lines require it as their direct parent.
struct Placement {
    const char* name;
    const char* parent;
    QRect geometry;
};

TEST_F(CalendarLayout, ControlsStandWhereDesigned) {
    startOn(2000, 2, 19);
    tick(form->revealTimer());
    EXPECT_EQ(form->centralWidget()->size(), QSize(350, 282));

    // Cell 37, in the sixth row and second column, is at 32 + 40 = 72 and 64 + 5 * 24 = 184.
    // Command1 ends at 296 + 49 = 345 and 264 + 17 = 281, just inside the 350 by 282 client area,
    // while Frame1_1 is 353 wide and runs 3 pixels past it.
    const Placement placements[] = {
        {"Frame1_1", "client", QRect(0, 0, 353, 225)},
        {"Frame2", "client", QRect(0, 232, 289, 33)},
        {"LabelDate2_1", "Frame1_1", QRect(32, 64, 41, 25)},
        {"LabelDate2_7", "Frame1_1", QRect(272, 64, 41, 25)},
        {"LabelDate2_37", "Frame1_1", QRect(72, 184, 41, 25)},
        {"cmdMonth_1", "Frame2", QRect(0, 16, 25, 17)},
        {"cmdMonth_12", "Frame2", QRect(264, 16, 25, 17)},
        {"Command1", "client", QRect(296, 264, 49, 17)},
    };
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        const QWidget* widget = child(QString::fromLatin1(p.name));
        ASSERT_NE(widget, nullptr);
        // The day cells stand in a list of their own inside the frame.
        const QWidget* place = widget->parentWidget();
        // Climbs until the name matches or the top is reached. A name not found leaves null, which
        // ASSERT_NE catches before mapTo(), whose target must be a real ancestor.
        while (place && place->objectName() != QString::fromLatin1(p.parent)) {
            place = place->parentWidget();
        }
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(QRect(widget->mapTo(place, QPoint(0, 0)), widget->size()), p.geometry);
    }
}

TEST_F(CalendarLayout, EveryGridLineCoversThePixelsOfItsEndPoints) {
    startOn(2000, 2, 19);
    // In frame pixels, ends included: vertical lines at x = 32 + 40 k from
    // y = 48 to 184 (Line7 to 208); horizontal ones at y = 64 + 24 r from
    // x = 32 to 312, Line6 under the first two columns only. Line3 and Line6
    // are written right to left.
    const Placement lines[] = {
        {"Line1", "Frame1_1", QRect(QPoint(272, 48), QPoint(272, 184))},
        {"Line2", "Frame1_1", QRect(QPoint(232, 48), QPoint(232, 184))},
        {"Line3", "Frame1_1", QRect(QPoint(32, 88), QPoint(312, 88))},
        {"Line4", "Frame1_1", QRect(QPoint(32, 64), QPoint(312, 64))},
        {"Line5", "Frame1_1", QRect(QPoint(192, 48), QPoint(192, 184))},
        {"Line6", "Frame1_1", QRect(QPoint(32, 184), QPoint(112, 184))},
        {"Line7", "Frame1_1", QRect(QPoint(72, 48), QPoint(72, 208))},
        {"Line8", "Frame1_1", QRect(QPoint(112, 48), QPoint(112, 184))},
        {"Line9", "Frame1_1", QRect(QPoint(152, 48), QPoint(152, 184))},
        {"Line10", "Frame1_1", QRect(QPoint(32, 112), QPoint(312, 112))},
        {"Line11", "Frame1_1", QRect(QPoint(32, 136), QPoint(312, 136))},
        {"Line12", "Frame1_1", QRect(QPoint(32, 160), QPoint(312, 160))},
    };
    for (const Placement& p : lines) {
        SCOPED_TRACE(p.name);
        const QWidget* line = child(QString::fromLatin1(p.name));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->parentWidget()->objectName(), QString::fromLatin1(p.parent));
        // Both end points belong to a QRect built from two points: Line6 is 112 - 32 + 1 = 81 wide
        // and 1 high, ending on the column of Line8.
        EXPECT_EQ(line->geometry(), p.geometry);
    }
}

TEST_F(CalendarLayout, HolidayCaptionStaysCentredAndInsideTheWindow) {
    startOn(2000, 2, 19);
    tick(form->revealTimer());
    QLabel* label8 = label("Label8");
    for (int k : {5, 6, 2, 9}) {
        clickMonth(k);
        // The press hides the frame, so the reveal has to be ticked before the label is measured.
        tick(form->revealTimer());
        SCOPED_TRACE(label8->text().toStdString());
        const QRect shown = label8->geometry();
        // 176.5 is the middle of the 353 pixel frame. A label of even width has its middle on a
        // whole pixel, so an exact match cannot be asked for.
        EXPECT_NEAR(shown.x() + shown.width() / 2.0, 176.5, 1.0);
        const QRect inWindow(label8->mapTo(form->centralWidget(), QPoint(0, 0)), shown.size());
        EXPECT_TRUE(form->centralWidget()->rect().contains(inWindow));
        if (k == 5) {
            EXPECT_EQ(label8->text(),
                      QStringLiteral("3日 憲法記念日　4日 国民の休日　5日 こどもの日"));
            EXPECT_GE(shown.width(), label8->fontMetrics().horizontalAdvance(label8->text()))
                << "the whole caption shows";
        }
    }
}

// The weekday headings, the holiday caption and the frames in their
// designed colours; the other headings keep the default text colour.
TEST_F(CalendarLayout, HeadingsCaptionAndFramesHaveTheirDesignedColours) {
    startOn(2000, 2, 19);
    struct Colours {
        const char* name;
        QColor back;
        QColor text;
    };
    // Taken from the application at run time, since the default text colour depends on the style
    // and platform in use.
    const QColor defaultText = QApplication::palette().color(QPalette::WindowText);
    const Colours headings[] = {
        {"Label1", QColor(255, 192, 192), QColor(255, 0, 0)},
        {"Label2", QColor(255, 255, 255), defaultText},
        {"Label4", QColor(255, 255, 255), defaultText},
        {"Label6", QColor(255, 255, 255), defaultText},
        {"Label7", QColor(192, 255, 255), QColor(0, 0, 255)},
    };
    for (const Colours& c : headings) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(backOf(label(c.name)), c.back);
        EXPECT_EQ(foreOf(label(c.name)), c.text);
        // A plain child widget fills its background from the palette only with this flag set;
        // without it the right colour would be stored but not shown.
        EXPECT_TRUE(label(c.name)->autoFillBackground());
    }
    EXPECT_EQ(foreOf(label("Label8")), QColor(128, 128, 128));
    EXPECT_EQ(frame1()->palette().color(QPalette::Window), QColor(192, 255, 192));
    EXPECT_EQ(child(QStringLiteral("Frame2"))->palette().color(QPalette::Window),
              QColor(128, 255, 128));
}

TEST_F(CalendarLayout, TitleStaysCentredAndClockKeepsItsRightEdge) {
    startOn(2000, 2, 19, 9, 5, 7);
    const QLabel* title = label("LabelDate1");
    const QLabel* time = label("labelTime");
    const auto expectPlaced = [&] {
        tick(form->revealTimer()); // labels size themselves when the calendar shows
        SCOPED_TRACE(title->text().toStdString() + " " + time->text().toStdString());
        EXPECT_NEAR(title->x() + title->width() / 2.0, 168.5, 1.0);
        EXPECT_GE(title->width(), title->fontMetrics().horizontalAdvance(title->text()));
        // The right edge is compared as x + width, one past the last column, so a longer time must
        // move x to the left by as much as the width grows.
        EXPECT_EQ(time->x() + time->width(), 327);
        EXPECT_GE(time->width(), time->fontMetrics().horizontalAdvance(time->text()));
    };
    expectPlaced();
    clickMonth(12); // 2000年12月, a longer title
    clock.set(2000, 2, 19, 23, 59, 58);
    tick(form->clockTimer()); // a longer time
    expectPlaced();
}

using CalendarFonts = CalendarWindow;

TEST_F(CalendarFonts, CellsAndTextsUseAJapaneseGothicThatHasTheirCharacters) {
    startOn(2000, 2, 19);
    for (const char* name : {"LabelDate2_1", "LabelDate2_37", "LabelDate1", "Label8", "labelTime",
                             "Label1", "cmdMonth_1", "Command1"}) {
        SCOPED_TRACE(name);
        const QWidget* widget = child(QString::fromLatin1(name));
        ASSERT_NE(widget, nullptr);
        // The family is read through QFontInfo because a missing font is silently replaced, and
        // font() would still give the name asked for.
        const QString family = QFontInfo(widget->font()).family();
        EXPECT_TRUE(family == QStringLiteral("Monapo") || family == QStringLiteral("IPAPGothic"))
            << family.toStdString();
        const QFontMetrics metrics(widget->font());
        // A family may match and still lack a character, and drawing then falls back to another
        // font. The cast makes the message print the code point as a number.
        for (char32_t c : {U'年', U'月', U'日', U'祝'}) {
            EXPECT_TRUE(metrics.inFontUcs4(c)) << static_cast<unsigned>(c);
        }
    }
    EXPECT_EQ(QFontInfo(cell(1)->font()).pixelSize(), 24) << "18 point at 96 DPI";
    EXPECT_FALSE(QFontInfo(cell(1)->font()).bold());
    EXPECT_FALSE(QFontInfo(cell(1)->font()).italic());
}

} // namespace
} // namespace moq::test

// The month buttons: the month shown, its year, the highlight of today and
// the holidays, from a fresh start or after another month.
namespace moq::test {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

constexpr const char* kMay = "3日 憲法記念日　4日 国民の休日　5日 こどもの日";

// One press, perhaps after another. A month other than today's has a title without a day and no
// yellow cell, written 0. January's caption has an ordinary space between its holidays, May's an
// ideographic one.
struct ButtonCase {
    const char* name;
    CivilDate today;
    // A first press leaves things the second has to clear: July 2000 fills the grid up to cell 7 +
    // 31 - 1 = 37, while January 2001 ends at 2 + 31 - 1 = 32, so cells 33 to 37 must become empty
    // again.
    int before; // a button pressed first, 0 for none
    int button;
    const char* title;
    int firstCell;
    int days;
    int yellowCell;
    std::array<int, 3> red; // red besides the Sundays; 0 is no cell
    std::array<int, 1> black;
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

INSTANTIATE_TEST_SUITE_P(Clicks, MonthButton, ::testing::ValuesIn(kButtons), rowName);

// Entry k - 1 belongs to button k. With today in December 2000, buttons 1 to 11 show 2001 and
// button 12 shows 2000; in January no month is earlier, so all twelve stay in 2000.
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
        // The cell of the 1st also tells the year apart: January 2000 begins in cell 7, January
        // 2001 in cell 2.
        EXPECT_EQ(cell(c.firstCells.at(static_cast<std::size_t>(k - 1)))->text(),
                  QStringLiteral("1"));
    }
}

INSTANTIATE_TEST_SUITE_P(Todays, MonthButtonYear, ::testing::ValuesIn(kYears), rowName);

struct Shown {
    QString title;
    QString holidays;
    QStringList captions;
    QList<QColor> fores;
    QList<QColor> backs;

    friend bool operator==(const Shown&, const Shown&) = default;
};

using MonthButtonRepeat = CalendarWindow;

TEST_F(MonthButtonRepeat, SameButtonAgainShowsTheSame) {
    startOn(2000, 2, 19);
    const auto shown = [this] {
        Shown s{text("LabelDate1"), text("Label8"), {}, {}, {}};
        // The empty cells are copied too, so that text or colour left over in them counts as a
        // difference.
        for (int i = 1; i <= 37; ++i) {
            s.captions << cell(i)->text();
            s.fores << foreOf(cell(i));
            s.backs << backOf(cell(i));
        }
        return s;
    };
    // Two later months and today's own, February: a second press must neither move on to another
    // year nor toggle the highlight.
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
    // One window serves a whole sweep, so each month is drawn over the one before. The clock, the
    // form and the probe are initialised in this order, each from the one above.
    FakeClock clock{{{1900, 1, 1}, 12, 0, 0}};
    Form1 calendar{clock};
    CalendarProbe probe{shown(calendar)};
    int failures = 0;

    void expectShown(const reference::MonthView& view, int yellowDay, const QString& title) {
        const std::string mismatch = calendarMismatch(probe, view, yellowDay, title,
                                                      QString::fromStdString(view.holidayCaption));
        // The count goes up only on a mismatch, as && stops before it otherwise. The first ten are
        // reported in full and later ones only counted, so a general fault does not flood the log,
        // and the final check of `failures` still sees them.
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

// Puts the clock in each of the 301 * 12 = 3612 months and presses that month's button, so the
// year shown is the clock's own and the title has its day.
TEST_F(MonthSweep, TodaysMonthButtonFillsEveryMonthWithItsDaysHolidaysAndToday) {
    Form1& form = calendar;
    for (int year = 1900; year <= 2200; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // A different day each time, the 1st and the month's last among them.
            const int length = reference::monthLength(year, month);
            // The remainder is 0 to length - 1, so adding 1 gives a valid day: for January 1900,
            // 13305 % 31 + 1 = 7.
            const int day = (year * 7 + month * 5) % length + 1;
            clock.set(year, month, day);
            QTest::mouseClick(form.monthButton(month), Qt::LeftButton);
            expectShown(reference::monthView(year, month), day,
                        QStringLiteral("%1年%2月%3日").arg(year).arg(month).arg(day));
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST_F(MonthSweep, AnEarlierMonthsButtonFillsThatMonthOfTheNextYear) {
    Form1& form = calendar;
    // Starts in 1899 and stops before 2200 because the buttons show year + 1: December 1899 gives
    // the months of 1900, December 2199 those of 2200.
    for (int year = 1899; year < 2200; ++year) {
        clock.set(year, 12, 31);
        // Button 12 is left out: on 31 December it is today's month and would stay in the same
        // year.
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
    QString spokenName(int k) const {
        return QAccessible::queryAccessibleInterface(form->monthButton(k))->text(QAccessible::Name);
    }
};

TEST_F(MonthButtonSpoken, NamedByTheMonthItShowsOnTheDayItIsRead) {
    startOn(2026, 12, 20);
    EXPECT_EQ(spokenName(1), QStringLiteral("1 2027年1月"));
    EXPECT_EQ(spokenName(12), QStringLiteral("12 2026年12月"));
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(form->monthButton(1));
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Description), QString());
    clock.set(2027, 1, 1); // a new year, nothing pressed
    EXPECT_EQ(spokenName(1), QStringLiteral("1 2027年1月"));
    EXPECT_EQ(spokenName(12), QStringLiteral("12 2027年12月"));
    clock.set(2027, 2, 1);
    EXPECT_EQ(spokenName(1), QStringLiteral("1 2028年1月"));
}

TEST_F(MonthButtonSpoken, APressByTheSpaceBarIsAnnouncedOnceWithTheFocusKept) {
    startOn(2026, 12, 20);
    form->activateWindow();
    // Keyboard focus exists only in the active window, so the key press and the focus check below
    // depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->monthButton(1)->setFocus(Qt::TabFocusReason);
    // Listens from here on, so nothing said at start-up or on taking the focus is counted.
    NotificationsHeard heard(form->notification());
    QTest::keyClick(form->monthButton(1), Qt::Key_Space);
    // Exactly one entry is expected: the month and its holiday caption joined by a space. The
    // second Monday of January 2027 is the 11th.
    EXPECT_EQ(heard.said(),
              std::vector<QString>{QStringLiteral("2027年1月 1日 元旦 11日 成人の日")});
    EXPECT_EQ(QApplication::focusWidget(), form->monthButton(1));

    heard.clear();
    clickMonth(6); // June: no holidays to say
    EXPECT_EQ(heard.said(), std::vector<QString>{QStringLiteral("2027年6月")});
}

// Enter and Return press a focused button, as Space does.
class ButtonKey : public MonthButtonSpoken, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(ButtonKey, PressesTheFocusedButton) {
    startOn(2026, 12, 20);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->monthButton(5)->setFocus(Qt::TabFocusReason);
    NotificationsHeard heard(form->notification());
    QTest::keyClick(form->monthButton(5), GetParam());
    EXPECT_EQ(text("LabelDate1"), QStringLiteral("2027年5月"));
    EXPECT_EQ(heard.said().size(), 1U);
    EXPECT_EQ(QApplication::focusWidget(), form->monthButton(5));

    QSignalSpy end(form, &ToolWindow::endRequested);
    QPushButton* exit = child<QPushButton>(QStringLiteral("Command1"));
    exit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(exit, GetParam());
    EXPECT_EQ(end.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKey,
                         ::testing::Values(Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter));

TEST_F(MonthButtonSpoken, TheAnnouncementPaintsNothing) {
    startOn(2026, 12, 20);
    // The frame has to be visible in both pictures; the press hides it, so it is revealed again
    // before the second.
    tick(form->revealTimer());
    // December is today's month, so the press shows what start-up showed, and the fake clock
    // stands still; a difference between the pictures can then only come from the press itself.
    const QImage before = form->grab().toImage();
    clickMonth(12); // the same month again
    tick(form->revealTimer());
    EXPECT_EQ(form->grab().toImage(), before);
}

TEST_F(MonthButtonSpoken, ShowingTheWindowAgainSaysNothingOld) {
    startOn(2026, 12, 20);
    // The press comes before the listener exists, so its own announcement is not counted; one
    // repeated when the window shows again would be.
    clickMonth(1);
    NotificationsHeard heard(form->notification());
    form->hide();
    form->show();
    EXPECT_TRUE(heard.said().empty());
}

// Coming back to the calendar, once it is active and its focus is back, it
// says the month it shows, once, and not at its first showing.
TEST_F(MonthButtonSpoken, ComingBackSaysTheMonthShownOnce) {
    startOn(2026, 12, 20);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    clickMonth(5);
    NotificationsHeard heard(form->notification());
    QCoreApplication::processEvents();
    EXPECT_TRUE(heard.said().empty()) << "the first showing";
    // Away to another window, as to the converter, and back.
    form->hide();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    other.hide();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QCoreApplication::processEvents();
    EXPECT_EQ(heard.said(), std::vector<QString>{QStringLiteral("2027年5月")});
    QCoreApplication::processEvents();
    EXPECT_EQ(heard.said().size(), 1U);
}

} // namespace
} // namespace moq::test

namespace moq::test {
namespace {

// What a screen reader is told of the calendar's texts: what it shows.
using CalendarTextsRead = CalendarWindow;

TEST_F(CalendarTextsRead, CellsHeadingsAndCaptionsExposeTheirText) {
    startOn(2000, 5, 5);
    tick(form->revealTimer());
    QStringList names{QStringLiteral("LabelDate1"), QStringLiteral("labelTime"),
                      QStringLiteral("Label8")};
    for (int k = 1; k <= 7; ++k) {
        names << QStringLiteral("Label%1").arg(k);
    }
    for (int i = 1; i <= 37; ++i) {
        names << QStringLiteral("LabelDate2_%1").arg(i);
    }
    for (const QString& name : names) {
        QLabel* shown = child<QLabel>(name);
        ASSERT_NE(shown, nullptr) << name.toStdString();
        expectExposesWhatItShows(shown);
    }
    // The holiday caption of May, the title and a day cell, as shown.
    auto name = [&](const char* object) {
        return QAccessible::queryAccessibleInterface(label(object))->text(QAccessible::Name);
    };
    EXPECT_EQ(name("LabelDate1"), QStringLiteral("2000年5月5日"));
    EXPECT_EQ(name("Label8"), QStringLiteral("3日 憲法記念日　4日 国民の休日　5日 こどもの日"));
    // The calendar's footer, which no reader takes for the label of its frame.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(label("Label8"))->role(), QAccessible::Footer);
    EXPECT_EQ(label("LabelDate2_6")->text(), QStringLiteral("5"));
    EXPECT_EQ(name("LabelDate2_6"), QStringLiteral("2000年5月5日 金曜日 今日 祝日 こどもの日"));

    // The frame captions are labels of their own.
    for (const char* frame : {"Frame1_1", "Frame2"}) {
        expectExposesWhatItShows(child<CaptionFrame>(QString::fromLatin1(frame))->captionLabel());
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->calendarFrame()->captionLabel())
                  ->text(QAccessible::Name),
              QStringLiteral("カレンダー"));
}

TEST_F(CalendarTextsRead, EveryControlExposesWhatItShowsAfterUse) {
    startOn(2000, 5, 5);
    tick(form->revealTimer());
    // Brings the window to January 2001, since January lies before May, so that the whole-window
    // check meets texts changed after loading.
    QTest::mouseClick(form->monthButton(1), Qt::LeftButton);
    tick(form->clockTimer());
    expectWholeWindowExposesWhatItShows(*form);
}

} // namespace
} // namespace moq::test
