// SPDX-License-Identifier: MIT
// The calendar window's own handlers: what it shows after loading (today's
// title, the current month, today in yellow and the month's holidays), the
// clock, the caption while minimised, and the reveal.
#include "CalendarWindowFixture.h"

#include <array>
#include <ostream>
#include <vector>

namespace moq::test {
namespace {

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

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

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

INSTANTIATE_TEST_SUITE_P(Days, CalendarStartUp, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalendarWindow, PastMidnightOnlyTheClockMovesOn) {
    startOn(2000, 2, 19, 23, 59, 59);
    const QString before = text("labelTime");
    clock.advanceSeconds(2);
    tick(form->clockTimer());

    EXPECT_NE(text("labelTime"), before);
    EXPECT_EQ(text("LabelDate1"), QStringLiteral("2000年2月19日"));
    expectGrid(3, 29, 21, std::array{13});
}

// The numbers a text shows, in any script's digits.
std::vector<int> numbersIn(const QString& text) {
    std::vector<int> numbers;
    bool inNumber = false;
    for (const QChar c : text) {
        if (!c.isDigit()) {
            inNumber = false;
            continue;
        }
        if (!inNumber) {
            numbers.push_back(0);
            inNumber = true;
        }
        numbers.back() = numbers.back() * 10 + c.digitValue();
    }
    return numbers;
}

// Hours (24- or 12-hour), minutes and seconds, and nothing else: no date.
void expectTime(const QString& shown, int hour, int minute, int second) {
    const std::vector<int> numbers = numbersIn(shown);
    const std::vector<int> time24 = {hour, minute, second};
    const std::vector<int> time12 = {hour % 12 == 0 ? 12 : hour % 12, minute, second};
    EXPECT_TRUE(numbers == time24 || numbers == time12) << shown.toStdString();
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

using MinimisedCaption = CalendarWindow;

TEST_F(MinimisedCaption, ShowsTodayWhileMinimisedAndTheNameWhenRestored) {
    startOn(2000, 2, 19);
    form->showMinimized();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("2/19(土)"));
    form->showNormal();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("MOQ-ポムリ-"));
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

TEST_F(CalendarReveal, BothTimersRunEverySecondAfterStart) {
    startOn(2000, 2, 19);
    for (const char* name : {"Timer1", "Timer2"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(timer(name)->isActive());
        EXPECT_EQ(timer(name)->interval(), 1000);
        EXPECT_FALSE(timer(name)->isSingleShot());
    }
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
    EXPECT_TRUE(QTest::qWaitFor([this] { return frame1()->isVisible(); }, 5000));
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
    ASSERT_TRUE(QTest::qWaitFor([timer2] { return timer2->remainingTime() < 700; }, 5000));
    const int before = timer2->remainingTime();
    clickMonth(5);
    EXPECT_TRUE(timer2->isActive());
    EXPECT_LE(timer2->remainingTime(), before);
}

} // namespace
} // namespace moq::test
