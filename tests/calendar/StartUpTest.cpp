// SPDX-License-Identifier: MIT
// What the calendar shows after loading: today's title, the current month,
// today in yellow and the month's holidays.
#include "CalendarWindowFixture.h"

#include <array>
#include <ostream>

namespace moq::test {
namespace {

// Each row pairs a date with what the window must show after starting on it. The parameterised
// test calls startOn first, because the texts and the grid are only meaningful once the window has
// loaded, then compares title, grid, holiday label and window title. A second test uses the
// fixture directly: it starts one second before midnight, moves the clock, fires the timer by hand
// and expects the date and grid to stay as they were.
struct StartCase {
    const char* name;
    CivilDate today;
    const char* title;
    int firstCell;
    int days;
    // This is firstCell + day - 1. For 19 February 2000 that is 3 + 19 - 1 = 21.
    int yellowCell;
    std::array<int, 2> red; // red besides the Sundays; 0 is no cell
    std::array<int, 1> black;
    const char* holidays; // Label8
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StartCase. Without it a failure would print the row as raw bytes.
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

// 23:59:59 plus two seconds is 00:00:01 on the 20th, yet the title and the yellow cell 21 must
// still be those of the 19th.
TEST_F(CalendarWindow, PastMidnightOnlyTheClockMovesOn) {
    startOn(2000, 2, 19, 23, 59, 59);
    const QString before = text("labelTime");
    clock.advanceSeconds(2);
    tick(form->clockTimer());

    EXPECT_NE(text("labelTime"), before);
    EXPECT_EQ(text("LabelDate1"), QStringLiteral("2000年2月19日"));
    expectGrid(3, 29, 21, std::array{13});
}

} // namespace
} // namespace moq::test
