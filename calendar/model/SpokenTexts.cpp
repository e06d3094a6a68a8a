// SPDX-License-Identifier: MIT
#include "calendar/model/SpokenTexts.h"

#include "calendar/model/DateTexts.h"
#include "calendar/model/MonthChoice.h"

#include <string_view>
#include <vector>

namespace moq {
namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

// The caption's words: it puts an ASCII space between a day and its name
// and between the entries of January, an ideographic space between the
// other entries.
std::vector<std::string_view> captionWords(std::string_view caption) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    std::size_t at = 0;
    while (at < caption.size()) {
        std::size_t gap = 0;
        if (caption[at] == ' ') {
            gap = 1;
        } else if (caption.substr(at).starts_with(kIdeographicSpace)) {
            gap = kIdeographicSpace.size();
        }
        if (gap == 0) {
            ++at;
            continue;
        }
        if (at > start) {
            words.push_back(caption.substr(start, at - start));
        }
        at += gap;
        start = at;
    }
    if (start < caption.size()) {
        words.push_back(caption.substr(start));
    }
    return words;
}

// The name the caption gives the day `dayCaption` ("天皇誕生日" for "23" in
// "23日 天皇誕生日"), empty when it names no such day.
std::string captionHolidayName(const std::string& holidayCaption, const std::string& dayCaption) {
    if (dayCaption.empty()) {
        return {};
    }
    const std::string day = dayCaption + "日";
    const std::vector<std::string_view> words = captionWords(holidayCaption);
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        if (words[k] == day) {
            return std::string(words[k + 1]);
        }
    }
    return {};
}

} // namespace

std::string dayCellName(const CivilDate& shownMonth, CellIndex i, const GridCell& cell,
                        const std::string& holidayCaption) {
    if (cell.caption.empty() || i < 1 || i > kCellCount) {
        return {};
    }
    std::string text = monthTitleText(shownMonth.year, shownMonth.month) + cell.caption + "日 " +
                       weekdaySign(cellColumn(i) + 1) + "曜日";
    if (cell.today) {
        text += " 今日";
    }
    if (cell.holiday) {
        const std::string name = captionHolidayName(holidayCaption, cell.caption);
        // The caption names no substitute Monday.
        text += " 祝日 " + (name.empty() ? std::string("振替休日") : name);
    }
    return text;
}

std::string monthButtonName(const CivilDate& today, int month) {
    const std::optional<MonthChoice> choice = chooseMonth(today, month);
    return choice ? std::to_string(month) + ' ' +
                        monthTitleText(choice->first.year, choice->first.month)
                  : std::string();
}

std::string monthShownAnnouncement(const MonthPage& page) {
    std::string text = monthTitleText(page.first.year, page.first.month);
    if (!page.holidayCaption.empty()) {
        text += ' ';
        text += page.holidayCaption;
    }
    return text;
}

std::string monthShownOnReturn(const MonthPage& page) {
    return monthTitleText(page.first.year, page.first.month);
}

} // namespace moq
