// SPDX-License-Identifier: MIT
// The holiday pass: the end state of every fore colour and of the caption,
// for each month and each position of the 1st that a rule depends on.
#include "calendar/model/MarkHolidays.h"
#include "GridTestSupport.h"
#include "support/Rows.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>

namespace moq::test {
namespace {

using moq::test::PrintTo;

// The two callers of the pass, as rows to combine with a table.
struct ModeRow {
    const char* name;
    HolidayPassMode mode;
};

// Each table below is crossed with both modes, so a rule that works in only one of them fails
// under that mode's name.
constexpr ModeRow kModes[] = {
    {"StartUp", HolidayPassMode::StartUp},
    {"MonthButton", HolidayPassMode::MonthButton},
};

// The caption before any pass has run. In June and August start-up leaves it standing.
constexpr const char* kDesignCaption = "祝日";
constexpr const char* kMay = "3日 憲法記念日　4日 国民の休日　5日 こどもの日";
constexpr const char* kSeptember = "15日 敬老の日　23日 秋分の日";
constexpr const char* kNovember = "3日 文化の日　23日 勤労感謝の日";

struct HolidayCase {
    const char* name;
    int year;
    std::int16_t month;
    CellIndex firstCell;          // where the fill put "1"
    // Unused entries are 0. Cells are numbered from 1, so a 0 matches nothing in expectedFore.
    std::array<CellIndex, 4> red; // red besides the Sundays
    // expectedFore looks at this list before the red one, so a cell in both would be expected
    // black.
    std::array<CellIndex, 1> black;
    const char* caption; // null: June and August, which name no holiday
};

// Cells 9 and 16 are the Mondays of the second and third rows. In January and October the second
// Monday is cell 9 if the month starts on Sunday or Monday, otherwise cell 16. January 2003 starts
// in cell 4, so cell 16 holds 16 - 4 + 1 = 13, and cell 9, the 6th, is expected black. When a
// single holiday falls on a Sunday, the Monday after it is red too: 20 March 2005 is in cell 22,
// so cell 23 is listed.
constexpr HolidayCase kCases[] = {
    {"JanuaryFromSunday", 2006, 1, 1, {2, 9}, {}, "1日 元旦 9日 成人の日"},
    {"JanuaryFromMonday", 2001, 1, 2, {2, 9}, {}, "1日 元旦 8日 成人の日"},
    {"JanuaryFromWednesday", 2003, 1, 4, {4, 16}, {9}, "1日 元旦 13日 成人の日"},
    {"JanuaryFromSaturday", 2000, 1, 7, {7, 16}, {9}, "1日 元旦 10日 成人の日"},
    {"FebruaryFromTuesday", 2000, 2, 3, {13}, {}, "11日 建国記念日"},
    {"FebruaryEleventhOnSunday", 2001, 2, 5, {16}, {}, "11日 建国記念日"},
    {"MarchTwentiethOnSunday", 2005, 3, 3, {23}, {}, "20日 春分の日"},
    {"AprilTwentyNinthOnSunday", 2001, 4, 1, {30}, {}, "29日 みどりの日"},
    {"MayFromMonday", 2000, 5, 2, {4, 5, 6}, {}, kMay},
    {"MayFromWednesday", 2002, 5, 4, {6, 7, 8, 9}, {}, kMay},
    {"MayFromThursday", 2003, 5, 5, {7, 8, 9, 10}, {}, kMay},
    {"MayFromFriday", 2009, 5, 6, {8, 9, 10, 11}, {}, kMay},
    {"JuneFromThursday", 2000, 6, 5, {}, {}, nullptr},
    {"JulyFromSaturday", 2000, 7, 7, {26}, {}, "20日 海の日"},
    {"JulyTwentiethOnSunday", 2003, 7, 3, {23}, {}, "20日 海の日"},
    {"AugustFromTuesday", 2000, 8, 3, {}, {}, nullptr},
    {"SeptemberFromSunday", 2002, 9, 1, {16, 23}, {}, kSeptember},
    {"SeptemberFromSaturday", 2001, 9, 7, {21, 30}, {}, kSeptember},
    {"OctoberFromSunday", 2000, 10, 1, {9}, {}, "9日 体育の日"},
    {"OctoberFromMonday", 2001, 10, 2, {9}, {}, "8日 体育の日"},
    {"OctoberFromTuesday", 2002, 10, 3, {16}, {9}, "14日 体育の日"},
    {"NovemberThirdOnSaturday", 2001, 11, 5, {7, 27}, {}, kNovember},
    {"NovemberThirdOnSunday", 2002, 11, 6, {9, 28}, {}, kNovember},
    {"DecemberTwentyThirdOnSaturday", 2000, 12, 6, {28}, {}, "23日 天皇誕生日"},
    {"DecemberTwentyThirdOnSunday", 2001, 12, 7, {30}, {}, "23日 天皇誕生日"},
};

// What an earlier month could have left: every weekday and Saturday cell
// red, cell 9 black, and another month's caption (never the one `month`
// writes, so a pass that fails to write its own is seen).
void dirty(MonthGrid& grid, std::string& caption, std::int16_t month = 0) {
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        // Skips cells 1, 8, 15, 22, 29 and 36, the Sundays, which keep their design red.
        if ((i - 1) % 7 != 0) {
            grid.cell(i).fore = colours::red;
        }
    }
    // This must follow the loop, which has just painted cell 9 red.
    grid.cell(9).fore = colours::black;
    // The second text is July's own caption, so July starts from May's instead.
    caption = month == 7 ? kMay : "20日 海の日";
}

// Every layout runs in both modes. The 25 layouts give 50 parameter sets, and each test below runs
// once for each set with a fresh grid and caption.
class HolidayEndState : public ::testing::TestWithParam<std::tuple<HolidayCase, ModeRow>> {
protected:
    const HolidayCase& row() const { return std::get<0>(GetParam()); }
    HolidayPassMode mode() const { return std::get<1>(GetParam()).mode; }

    // The grid as its caller hands it over: start-up on the design colours,
    // a month button on whatever the month before left.
    void SetUp() override {
        grid = gridOf(row().year, row().month);
        // A mistyped firstCell stops here, before the test body runs, and so is not mistaken for a
        // fault in the holiday pass.
        ASSERT_EQ(grid.cell(row().firstCell).caption, "1") << "the row's layout is wrong";
        // A colour other than white gives the check on back colours something to lose.
        grid.cell(19).back = colours::yellow;
        // Only this mode starts from leftovers. It must therefore restore column colours, while
        // start-up may rely on the design colours being in place.
        if (mode() == HolidayPassMode::MonthButton) {
            dirty(grid, caption, row().month);
        }
    }

    std::string expectedCaption() const {
        if (row().caption) {
            return row().caption;
        }
        // Start-up leaves the design text; a month button empties it.
        return mode() == HolidayPassMode::StartUp ? kDesignCaption : "";
    }

    MonthGrid grid;
    std::string caption = kDesignCaption;
};

TEST_P(HolidayEndState, EveryForeColourAndTheCaption) {
    // Both copies are taken before the pass, because MarkHolidays changes the grid in place.
    const auto captions = column(grid, &GridCell::caption);
    const auto backs = column(grid, &GridCell::back);

    MarkHolidays(grid, caption, row().month, mode());

    const auto fore = column(grid, &GridCell::fore);
    const auto expected = expectedFore(row().red, row().black);
    // Comparing cell by cell lets a failure name the cell and the day in it. The vectors count
    // from 0 and the cells from 1, hence i - 1.
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        EXPECT_EQ(fore[static_cast<std::size_t>(i - 1)], expected[static_cast<std::size_t>(i - 1)])
            << "cell " << i << " holding \"" << grid.cell(i).caption << "\"";
    }
    EXPECT_EQ(caption, expectedCaption());
    EXPECT_EQ(column(grid, &GridCell::caption), captions) << "captions are read only";
    EXPECT_EQ(column(grid, &GridCell::back), backs) << "back colours are not the pass's";
}

TEST_P(HolidayEndState, RunningTwiceEqualsRunningOnce) {
    MarkHolidays(grid, caption, row().month, mode());
    const MonthGrid once = grid;
    const std::string onceCaption = caption;

    // The second pass starts from the first one's colours and caption. A rule that toggled a
    // colour or appended to the caption would show up here.
    MarkHolidays(grid, caption, row().month, mode());

    EXPECT_TRUE(grid == once);
    EXPECT_EQ(caption, onceCaption);
}

INSTANTIATE_TEST_SUITE_P(Layouts, HolidayEndState,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::ValuesIn(kModes)),
                         rowName);

// A month shown by a button after another one, as the window does it.
struct SequenceCase {
    const char* name;
    int year;
    int before;
    int after;
    std::array<CellIndex, 1> red;
    const char* caption;
};

// October 2002 leaves cell 9 black and cell 16 red, and January 2000 leaves the Saturday in cell 7
// red. The next month must return such cells to their column colours, with cell 13 the only extra
// red in February.
constexpr SequenceCase kSequences[] = {
    {"JuneAfterMay", 2009, 5, 6, {}, ""},
    {"AugustAfterOctobersBlackCell", 2002, 10, 8, {}, ""},
    {"FebruaryAfterJanuarysBlackCell", 2000, 1, 2, {13}, "11日 建国記念日"},
};

class HolidayAfterEarlierMonth : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(HolidayAfterEarlierMonth, LeavesNothingOfTheEarlierMonth) {
    const SequenceCase& c = GetParam();
    MonthGrid grid = gridOf(c.year, c.before);
    std::string caption = kDesignCaption;
    MarkHolidays(grid, caption, static_cast<std::int16_t>(c.before), HolidayPassMode::StartUp);

    // The order matters. Without this step January's "26" to "31" would stay in cells 32 to 37
    // behind February 2000, which ends in cell 31. The pass comes last because it is given a month
    // but no year or weekday, so the layout has to be in the grid already.
    grid.clearCaptions();
    FillCalendar(grid, CivilDate{c.year, c.after, 1});
    MarkHolidays(grid, caption, static_cast<std::int16_t>(c.after), HolidayPassMode::MonthButton);

    EXPECT_EQ(column(grid, &GridCell::fore), expectedFore(c.red));
    EXPECT_EQ(caption, c.caption);
}

INSTANTIATE_TEST_SUITE_P(Sequences, HolidayAfterEarlierMonth, ::testing::ValuesIn(kSequences),
                         rowName);

struct MonthRow {
    const char* name;
    std::int16_t month;
};

// The values just outside 1 to 12, and a negative one, which the signed type allows.
constexpr MonthRow kMonthsOutOfRange[] = {{"0", 0}, {"13", 13}, {"Minus1", -1}};

class HolidayMonthOutOfRange : public ::testing::TestWithParam<std::tuple<MonthRow, ModeRow>> {};

TEST_P(HolidayMonthOutOfRange, ChangesNothingAtAll) {
    MonthGrid grid = gridOf(2002, 10);
    std::string caption;
    // Starting from leftovers means that even a reset to the design colours would count as a
    // change.
    dirty(grid, caption);
    const MonthGrid before = grid;
    const std::string captionBefore = caption;

    MarkHolidays(grid, caption, std::get<0>(GetParam()).month, std::get<1>(GetParam()).mode);

    EXPECT_TRUE(grid == before);
    EXPECT_EQ(caption, captionBefore);
}

INSTANTIATE_TEST_SUITE_P(Months, HolidayMonthOutOfRange,
                         ::testing::Combine(::testing::ValuesIn(kMonthsOutOfRange),
                                            ::testing::ValuesIn(kModes)),
                         rowName);

TEST(HolidayCaptionText, UsesAsciiSpaceAfterTheDayAndIdeographicSpaceBetweenEntries) {
    MonthGrid grid = gridOf(2000, 5);
    std::string caption;
    MarkHolidays(grid, caption, 5, HolidayPassMode::MonthButton);
    EXPECT_EQ(caption, "3日\x20憲法記念日\u30004日\x20国民の休日\u30005日\x20こどもの日");
}

} // namespace
} // namespace moq::test
