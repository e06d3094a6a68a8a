// SPDX-License-Identifier: MIT
#include "converter/model/YearLists.h"

#include "converter/model/EraYear.h"

namespace moq {
namespace {

// Builds the items of the two year lists over the same span, newest year first. In the first list
// the text is the year itself; in the second the year travels in itemData beside the era label.
constexpr int kLastYear = 2020;
constexpr int kFirstYear = 1926;
constexpr int kFirstHeiseiYear = 1989;

} // namespace

std::vector<YearListItem> list1Items() {
    std::vector<YearListItem> items;
    // 2020 - 1926 + 1 = 95 items; list2Items reserves one more for the blank.
    items.reserve(kLastYear - kFirstYear + 1);
    for (int year = kLastYear; year >= kFirstYear; --year) {
        items.push_back({std::to_string(year), 0});
    }
    return items;
}

std::vector<YearListItem> list2Items() {
    std::vector<YearListItem> items;
    items.reserve(kLastYear - kFirstYear + 2);
    for (int year = kLastYear; year >= kFirstYear; --year) {
        // Tested before 1988 is added, so the blank lands between 平成元年 and 昭和63年.
        if (year == kFirstHeiseiYear - 1) {
            // Sets the two eras apart; 0 is below every real year.
            items.push_back({"", 0});
        }
        items.push_back({EraListLabel(year), year});
    }
    return items;
}

} // namespace moq
