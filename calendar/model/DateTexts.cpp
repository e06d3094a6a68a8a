// SPDX-License-Identifier: MIT
#include "calendar/model/DateTexts.h"

#include <array>

namespace moq {

std::string titleText(const CivilDate& date) {
    return monthTitleText(date.year, date.month) + std::to_string(date.day) + "日";
}

std::string monthTitleText(int year, int month) {
    return std::to_string(year) + "年" + std::to_string(month) + "月";
}

std::string weekdaySign(int weekday) {
    static constexpr std::array<const char*, 7> kSigns = {"日", "月", "火", "水", "木", "金", "土"};
    if (weekday < 1 || weekday > 7) {
        return {};
    }
    return kSigns[static_cast<std::size_t>(weekday - 1)];
}

std::string minimisedCaption(const CivilDate& date) {
    return std::to_string(date.month) + "/" + std::to_string(date.day) + "(" +
           weekdaySign(weekdayOf(date)) + ")";
}

} // namespace moq
