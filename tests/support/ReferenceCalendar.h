// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <set>
#include <string>

// A calendar of its own, to check the program against: Zeller's congruence
// for weekdays, its own leap-year rule, and the fixed holiday table written
// out as dates. Nothing here calls the program's calendar code.
namespace moq::test::reference {

bool leapYear(int year);
int monthLength(int year, int month);

// Sunday = 1 ... Saturday = 7.
int weekday(int year, int month, int day);

// What the calendar must show for one month.
struct MonthView {
    int year = 0;
    int month = 0;
    int firstCell = 0; // the cell of the 1st
    int days = 0;
    std::set<int> redCells;     // Sundays, holidays and substitute days
    std::set<int> holidayCells; // holidays and substitute days, Sundays among them or not
    std::map<int, std::string> holidayNames; // of each holiday cell: "振替休日" for a substitute
    std::set<int> blackCells;                // cell 9 when the second Monday lies in cell 16
    std::string holidayCaption;
    bool captionOnStartUp = true; // false: the start-up pass leaves the caption

    int cellOf(int day) const { return firstCell + day - 1; }
    // "" for a cell outside the month's days.
    std::string captionOf(int cell) const;
    // What a screen reader is told of the cell, its name:
    // "2000年2月11日 金曜日 祝日 建国記念日", with "今日" before "祝日" on
    // `todayDay`'s cell (0: none); "" outside the month's days.
    std::string descriptionOf(int cell, int todayDay) const;
};

MonthView monthView(int year, int month);

// "2/19(土)".
std::string minimisedCaption(int year, int month, int day);

// "平成2年", "昭和元年": an era year as a conversion writes it.
std::string eraResult(int westernYear);

} // namespace moq::test::reference
