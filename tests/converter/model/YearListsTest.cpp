// SPDX-License-Identifier: MIT
#include "converter/model/YearLists.h"
#include "support/Rows.h"

#include <gtest/gtest.h>

#include <ostream>

namespace moq {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

// Checks the two year lists the converter offers, first by size, then by rows picked at the ends
// and where the era or the label form changes, and last against each other. The parameterised
// tests take an index and the item expected there, and each builds its list afresh. List1 keeps
// the year as text with item data 0, while List2 keeps an era label with the western year as its
// item data.
struct ItemCase {
    const char* name;
    std::size_t index;
    YearListItem item;
};

class List1Contents : public ::testing::TestWithParam<ItemCase> {};
class List2Contents : public ::testing::TestWithParam<ItemCase> {};

TEST(YearLists, HoldNinetyFiveWesternAndNinetySixEraItems) {
    EXPECT_EQ(list1Items().size(), 95u);
    EXPECT_EQ(list2Items().size(), 96u);
}

TEST_P(List1Contents, HoldsTheYearTextWithItemDataZero) {
    const std::vector<YearListItem> items = list1Items();
    // Stops the test before the subscript when the list is too short, since operator[] does no
    // range check.
    ASSERT_LT(GetParam().index, items.size());
    EXPECT_EQ(items[GetParam().index], GetParam().item);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, List1Contents,
                         ::testing::Values(ItemCase{"First2020", 0, {"2020", 0}},
                                           ItemCase{"Second2019", 1, {"2019", 0}},
                                           ItemCase{"Heisei1989", 31, {"1989", 0}},
                                           ItemCase{"Showa1988", 32, {"1988", 0}},
                                           ItemCase{"Showa1934", 86, {"1934", 0}},
                                           ItemCase{"Last1926", 94, {"1926", 0}}),
                         rowName);

TEST_P(List2Contents, HoldsTheListLabelWithTheWesternYear) {
    const std::vector<YearListItem> items = list2Items();
    ASSERT_LT(GetParam().index, items.size());
    EXPECT_EQ(items[GetParam().index], GetParam().item);
}

// Rows 22 and 23 show the padding: 1998 - 1988 = 10 fills two places, 1997 - 1988 = 9 gets a
// leading space. Row 32 is the blank between the eras, which moves Showa down by one.
INSTANTIATE_TEST_SUITE_P(Boundaries, List2Contents,
                         ::testing::Values(ItemCase{"First2020", 0, {"平成32年", 2020}},
                                           ItemCase{"Heisei31", 1, {"平成31年", 2019}},
                                           ItemCase{"Heisei10", 22, {"平成10年", 1998}},
                                           ItemCase{"Heisei9", 23, {"平成 9年", 1997}},
                                           ItemCase{"Heisei2", 30, {"平成 2年", 1990}},
                                           ItemCase{"HeiseiFirst", 31, {"平成元年", 1989}},
                                           ItemCase{"Blank", 32, {"", 0}},
                                           ItemCase{"Showa63", 33, {"昭和63年", 1988}},
                                           ItemCase{"Showa10", 86, {"昭和10年", 1935}},
                                           ItemCase{"Showa9", 87, {"昭和 9年", 1934}},
                                           ItemCase{"Showa2", 94, {"昭和 2年", 1927}},
                                           ItemCase{"ShowaFirst", 95, {"昭和元年", 1926}}),
                         rowName);

TEST(YearLists, LineUpByIndexOnlyDownTo1989) {
    const std::vector<YearListItem> western = list1Items();
    const std::vector<YearListItem> era = list2Items();
    for (std::size_t i = 0; i < western.size(); ++i) {
        // Steps over the blank at List2 index 32: i = 31 compares 1989 with 1989, i = 32 reads
        // era[33], 1988. The last pass, i = 94, reads era[95], so List2 must hold 96 items.
        const std::size_t j = i < 32 ? i : i + 1;
        EXPECT_EQ(std::to_string(era[j].itemData), western[i].text) << "List1 index " << i;
    }
}

} // namespace
} // namespace moq
