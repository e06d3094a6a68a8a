// SPDX-License-Identifier: MIT
// What a month button shows: the year and title of its month, and whether
// today is highlighted.
#include "calendar/model/MonthChoice.h"
#include "support/Rows.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace moq {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

// Each row gives today's date and the button pressed, and the choice that chooseMonth must return
// for them: the first day of the month to show, its title and the day to highlight. A button names
// a month without a year, so the rows concentrate on which year is picked. A separate test covers
// numbers that are no month, for which nothing is returned.
struct ChoiceCase {
    const char* name;
    CivilDate today;
    int button;
    int year;
    const char* title;
    // Set only when the button is today's own month, in which case the title names the day as
    // well.
    std::optional<int> highlight;
};

// clang-format off
const ChoiceCase kChoices[] = {
    // name                         today            button year  title             highlight
    {"CurrentMonthNamesTheDay",     {2000, 2, 19},   2,     2000, "2000年2月19日",  19},
    {"LaterMonthThisYear",          {2000, 2, 19},   5,     2000, "2000年5月",      std::nullopt},
    {"EarlierMonthNextYear",        {2000, 2, 19},   1,     2001, "2001年1月",      std::nullopt},
    {"DecemberJanuaryIsNextYear",   {2000, 12, 10},  1,     2001, "2001年1月",      std::nullopt},
    {"DecemberNovemberIsNextYear",  {2000, 12, 10},  11,    2001, "2001年11月",     std::nullopt},
    {"DecemberItself",              {2000, 12, 31},  12,    2000, "2000年12月31日", 31},
    {"JanuaryItself",               {2001, 1, 1},    1,     2001, "2001年1月1日",   1},
    {"JanuaryDecemberThisYear",     {2001, 1, 1},    12,    2001, "2001年12月",     std::nullopt},
    {"JanuaryFebruaryThisYear",     {2001, 1, 31},   2,     2001, "2001年2月",      std::nullopt},
    {"IntoTheNextCentury",          {2099, 12, 1},   6,     2100, "2100年6月",      std::nullopt},
};
// clang-format on

class MonthChoiceRule : public ::testing::TestWithParam<ChoiceCase> {};

// A month before today's belongs to next year, and today's month or a later one to this year. On
// 10 December 2000 button 11 gives November 2001, while on 31 December button 12 still gives 2000.
TEST_P(MonthChoiceRule, LooksForwardFromToday) {
    const ChoiceCase& c = GetParam();
    const std::optional<MonthChoice> choice = chooseMonth(c.today, c.button);
    // A fatal check, because the lines after it dereference the choice.
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->first, (CivilDate{c.year, c.button, 1}));
    EXPECT_EQ(choice->title, c.title);
    EXPECT_EQ(choice->today, c.highlight);
}

INSTANTIATE_TEST_SUITE_P(Buttons, MonthChoiceRule, ::testing::ValuesIn(kChoices), rowName);

// 0 and 13 lie just outside the valid range on either side.
TEST(MonthChoiceRule, NoMonthOutsideOneToTwelve) {
    for (int month : {0, 13, -1}) {
        EXPECT_FALSE(chooseMonth({2000, 2, 19}, month).has_value()) << month;
    }
}

} // namespace
} // namespace moq
