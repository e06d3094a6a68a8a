// SPDX-License-Identifier: MIT
#include "calendar/model/DateTexts.h"

#include <array>

namespace moq {

std::string TitleText(const CivilDate& date) {
    return MonthTitleText(date.year, date.month) + std::to_string(date.day) + "日";
}

std::string MonthTitleText(int year, int month) {
    return std::to_string(year) + "年" + std::to_string(month) + "月";
}

std::string WeekdaySign(int weekday) {
    static constexpr std::array<const char*, 7> kSigns = {"日", "月", "火", "水", "木", "金", "土"};
    if (weekday < 1 || weekday > 7) {
        return {};
    }
    return kSigns[static_cast<std::size_t>(weekday - 1)];
}

std::string MinimisedCaption(const CivilDate& date) {
    return std::to_string(date.month) + "/" + std::to_string(date.day) + "(" +
           WeekdaySign(weekdayOf(date)) + ")";
}

} // namespace moq
