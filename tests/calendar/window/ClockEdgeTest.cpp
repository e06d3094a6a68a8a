// SPDX-License-Identifier: MIT
// The calendar left running while the date changes under it: past midnight,
// a month end, a year end and the 29th of February, and a system clock set
// back. The title, the grid and the yellow cell keep the day they were made
// on; only the clock and a caption computed later move on.
#include "calendar/window/Form1.h"
#include "calendar/window/TimeText.h"
#include "support/CalendarMismatch.h"
#include "support/CalendarProbe.h"
#include "support/FakeClock.h"
#include "support/ReferenceCalendar.h"
#include "support/Tick.h"
#include "widgets/CaptionFrame.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

namespace moq::test {
namespace {

// Runs the real calendar form on a fake clock, so that midnight, a year end or a clock set back
// takes no waiting. RunningCalendar builds and shows the form and fires its reveal timer; the
// tests then move the clock and fire the clock timer by hand. A time change reaches the display
// only with such a tick, so the clock has to be moved first. What the probe reads from the widgets
// is compared with a reference month, and an empty mismatch text means that they agree.
constexpr char16_t kCaption[] = u"MOQ-ポムリ-";

// The calendar started on a given day, its frame revealed.
class RunningCalendar {
public:
    // Only the clock is initialised here; the form and the probe follow from their member
    // initialisers before the body runs. The call needs its test:: because the member tick(int)
    // hides the free function.
    explicit RunningCalendar(const LocalDateTime& start) : clock(start) {
        test::tick(form().revealTimer());
    }

    Form1& form() { return calendar; }
    const Form1& form() const { return calendar; }

    // Each second gets its own tick, as in a running program, so the form also lives through the
    // moments around midnight and not just the final time. From 23:59:58, three seconds end at
    // 0:00:01.
    void tick(int seconds) {
        for (int k = 0; k < seconds; ++k) {
            clock.advanceSeconds(1);
            test::tick(form().clockTimer());
        }
    }

    // The start-up display of the day the calendar was started on.
    std::string startDayMismatch(const CivilDate& day) const {
        const reference::MonthView view = reference::monthView(day.year, day.month);
        // A month whose view has no caption at start-up is expected to show the plain word 祝日
        // instead of a list of holidays.
        const QString caption = view.captionOnStartUp ? QString::fromStdString(view.holidayCaption)
                                                      : QStringLiteral("祝日");
        return calendarMismatch(
            probe, view, day.day,
            QStringLiteral("%1年%2月%3日").arg(day.year).arg(day.month).arg(day.day), caption);
    }

    // The order of these three members matters: the form is built on the clock and the probe on
    // the form, and destruction runs the other way, so the form is gone before its clock.
    FakeClock clock;
    Form1 calendar{clock};
    CalendarProbe probe{shown(calendar)};

private:
    // Shows the form inside the probe's initialiser, so that the probe is built on a window
    // already shown.
    static Form1& shown(Form1& form) {
        form.show();
        return form;
    }
};

struct DateChange {
    const char* name;
    LocalDateTime start;
    int seconds;
    // Must equal start plus seconds, since the clock text is checked against it: 23:59:30 and 31
    // seconds give 0:00:01 on the next day.
    LocalDateTime after;
    const char* minimisedBefore;
    const char* minimisedAfter;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of its type;
// without it a failing row would be printed as raw bytes.
void PrintTo(const DateChange& row, std::ostream* os) {
    *os << row.name;
}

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

    EXPECT_EQ(calendar.probe.clock(), timeText(change.after));
    // Compared with the start date, not the new one: in the Midnight row the clock reads 20
    // February while the 19th is still yellow.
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
                         [](const ::testing::TestParamInfo<DateChange>& info) {
                             return info.param.name;
                         });

// After the date has moved on, the month buttons count from the new month.
TEST(RunAcrossYearEnd, MonthButtonsThenCountFromTheNewMonth) {
    RunningCalendar calendar({{1999, 12, 31}, 23, 59, 59});
    calendar.tick(2);
    // Button 12 tells the two years apart: counted from 31 December 1999 it would show December
    // 1999, counted from 1 January 2000 it shows December 2000.
    QTest::mouseClick(calendar.form().monthButton(12), Qt::LeftButton);
    // The day is 0 because today, 1 January, is not in the December shown, so no cell may be
    // yellow.
    EXPECT_EQ(calendarMismatch(calendar.probe, reference::monthView(2000, 12), 0,
                               QStringLiteral("2000年12月"), QStringLiteral("23日 天皇誕生日")),
              "");
    // January 2000 is now today's month, so the title includes the day and the 1st is yellow.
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

void PrintTo(const LeapDay& row, std::ostream* os) {
    *os << row.name;
}

class StartOnLeapDay : public ::testing::TestWithParam<LeapDay> {};

// Here the form is built on the 29th itself, whereas the IntoTheLeapDay row above only ticks into
// it.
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
                         [](const ::testing::TestParamInfo<LeapDay>& info) {
                             return info.param.name;
                         });

struct SetBack {
    const char* name;
    LocalDateTime to;
};

void PrintTo(const SetBack& row, std::ostream* os) {
    *os << row.name;
}

class ClockSetBack : public ::testing::TestWithParam<SetBack> {};

TEST_P(ClockSetBack, NextTickShowsTheNewTimeAndNothingElseChanges) {
    RunningCalendar calendar({{2000, 3, 1}, 10, 0, 0});
    calendar.tick(1);
    // Taken after one tick and expected to stay equal while the time changes, so the clock's text
    // is read separately.
    const QStringList before = calendar.probe.snapshot();
    const QString clockBefore = calendar.probe.clock();

    calendar.clock.set(GetParam().to);
    // Outside RunningCalendar this is the free function, which fires the timer without advancing
    // the clock; the member tick would add a second to the time just set.
    tick(calendar.form().clockTimer());

    EXPECT_EQ(calendar.probe.clock(), timeText(GetParam().to));
    // Guards against a row whose new time reads the same as the old 10:00:01, which would prove
    // nothing.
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
    [](const ::testing::TestParamInfo<SetBack>& info) { return info.param.name; });

} // namespace
} // namespace moq::test
