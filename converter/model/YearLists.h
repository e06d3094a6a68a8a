// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace moq {

// One list item: its text and its integer ItemData.
struct YearListItem {
    std::string text;
    int itemData = 0;

    friend bool operator==(const YearListItem&, const YearListItem&) = default;
};

// The Western years "2020" down to "1926", ItemData 0 each; the year of an
// item is its text read as a number.
std::vector<YearListItem> list1Items();

// The era years 平成32年 down to 平成元年, one blank item (ItemData 0), then
// 昭和63年 down to 昭和元年, in the list form; ItemData is the Western year.
std::vector<YearListItem> list2Items();

} // namespace moq
