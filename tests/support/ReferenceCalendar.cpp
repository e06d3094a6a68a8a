// SPDX-License-Identifier: MIT
#include "support/ReferenceCalendar.h"

#include <array>
#include <vector>

namespace moq::test::reference {
namespace {

struct Holiday {
    int month;
    int day;
    const char* name;
};

// The fixed holidays, the same in every year.
constexpr Holiday kHolidays[] = {
    {1, 1, "元旦"},         {2, 11, "建国記念日"}, {3, 20, "春分の日"},  {4, 29, "みどりの日"},
    {5, 3, "憲法記念日"},   {5, 4, "国民の休日"},  {5, 5, "こどもの日"}, {7, 20, "海の日"},
    {9, 15, "敬老の日"},    {9, 23, "秋分の日"},   {11, 3, "文化の日"},  {11, 23, "勤労感謝の日"},
    {12, 23, "天皇誕生日"},
};

// Holidays on the second Monday of their month.
struct MondayHoliday {
    int month;
    const char* name;
};
constexpr MondayHoliday kMondayHolidays[] = {{1, "成人の日"}, {10, "体育の日"}};

constexpr int kSunday = 1;
constexpr int kMonday = 2;

bool isFixedHoliday(int month, int day) {
    for (const Holiday& h : kHolidays) {
        if (h.month == month && h.day == day) {
            return true;
        }
    }
    return false;
}

} // namespace

bool leapYear(int year) {
    if (year % 400 == 0) {
        return true;
    }
    if (year % 100 == 0) {
        return false;
    }
    return year % 4 == 0;
}

int monthLength(int year, int month) {
    constexpr std::array<int, 13> kLengths = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && leapYear(year)) {
        return 29;
    }
    return kLengths.at(static_cast<std::size_t>(month));
}

int weekday(int year, int month, int day) {
    // Zeller: January and February count as months 13 and 14 of the year
    // before; h = 0 is Saturday.
    if (month < 3) {
        month += 12;
        year -= 1;
    }
    const int k = year % 100;
    const int j = year / 100;
    const int h = (day + 13 * (month + 1) / 5 + k + k / 4 + j / 4 + 5 * j) % 7;
    return (h + 6) % 7 + 1;
}

std::string MonthView::captionOf(int cell) const {
    const int day = cell - firstCell + 1;
    if (day < 1 || day > days) {
        return {};
    }
    return std::to_string(day);
}

std::string MonthView::descriptionOf(int cell, int todayDay) const {
    constexpr std::array<const char*, 7> kNames = {"日曜日", "月曜日", "火曜日", "水曜日",
                                                   "木曜日", "金曜日", "土曜日"};
    const int day = cell - firstCell + 1;
    if (day < 1 || day > days) {
        return {};
    }
    std::string text = std::to_string(year) + "年" + std::to_string(month) + "月" +
                       std::to_string(day) + "日 " +
                       kNames.at(static_cast<std::size_t>(weekday(year, month, day) - 1));
    if (day == todayDay) {
        text += " 今日";
    }
    if (holidayCells.contains(cell)) {
        text += " 祝日 " + holidayNames.at(cell);
    }
    return text;
}

MonthView monthView(int year, int month) {
    MonthView view;
    view.year = year;
    view.month = month;
    view.firstCell = weekday(year, month, 1);
    view.days = monthLength(year, month);
    for (int cell = 1; cell <= 37; cell += 7) {
        view.redCells.insert(cell);
    }

    struct Entry {
        int day;
        std::string name;
    };
    std::vector<Entry> entries;
    for (const Holiday& h : kHolidays) {
        if (h.month != month) {
            continue;
        }
        entries.push_back({h.day, h.name});
        view.holidayCells.insert(view.cellOf(h.day));
        view.holidayNames[view.cellOf(h.day)] = h.name;
        if (weekday(year, month, h.day) == kSunday) {
            // The next day that is no holiday itself is taken off instead.
            int substitute = h.day + 1;
            while (isFixedHoliday(month, substitute)) {
                ++substitute;
            }
            view.holidayCells.insert(view.cellOf(substitute));
            view.holidayNames[view.cellOf(substitute)] = "振替休日";
        }
    }
    for (const MondayHoliday& h : kMondayHolidays) {
        if (h.month != month) {
            continue;
        }
        int firstMonday = 1;
        while (weekday(year, month, firstMonday) != kMonday) {
            ++firstMonday;
        }
        const int secondMonday = firstMonday + 7;
        entries.push_back({secondMonday, h.name});
        view.holidayCells.insert(view.cellOf(secondMonday));
        view.holidayNames[view.cellOf(secondMonday)] = h.name;
        if (view.cellOf(secondMonday) != 9) {
            view.blackCells.insert(9);
        }
    }

    view.redCells.insert(view.holidayCells.begin(), view.holidayCells.end());

    // January's two entries are set apart by an ASCII space, those of every
    // other month by an ideographic one.
    const std::string separator = month == 1 ? " " : "　";
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (k > 0) {
            view.holidayCaption += separator;
        }
        view.holidayCaption += std::to_string(entries[k].day) + "日 " + entries[k].name;
    }
    view.captionOnStartUp = !entries.empty();
    return view;
}

std::string minimisedCaption(int year, int month, int day) {
    constexpr std::array<const char*, 7> kSigns = {"日", "月", "火", "水", "木", "金", "土"};
    return std::to_string(month) + "/" + std::to_string(day) + "(" +
           kSigns.at(static_cast<std::size_t>(weekday(year, month, day) - 1)) + ")";
}

std::string eraResult(int westernYear) {
    const bool heisei = westernYear >= 1989;
    const int year = westernYear - (heisei ? 1988 : 1925);
    return std::string(heisei ? "平成" : "昭和") + (year == 1 ? "元" : std::to_string(year)) + "年";
}

} // namespace moq::test::reference
