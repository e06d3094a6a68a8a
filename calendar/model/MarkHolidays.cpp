// SPDX-License-Identifier: MIT
#include "calendar/model/MarkHolidays.h"

#include <initializer_list>

namespace moq {
namespace {

struct Substitute {
    CellIndex sunday;    // the one Sunday cell the holiday can fall on
    const char* dayText; // the holiday's day
    CellIndex monday;    // a holiday too when the holiday is a Sunday
};

void resetToColumnColours(MonthGrid& grid) {
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        if (cellClassOf(i) != CellClass::Sunday) {
            grid.cell(i).fore = columnForeColour(i);
        }
    }
}

void forgetHolidays(MonthGrid& grid) {
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        grid.cell(i).holiday = false;
    }
}

// The rules only record; the red comes from the record, so the colour and
// anything else read from the record can never disagree.
void paintHolidays(MonthGrid& grid) {
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        if (grid.cell(i).holiday) {
            grid.cell(i).fore = colours::red;
        }
    }
}

// True when some cell holds one of the days (and is recorded a holiday).
bool markDays(MonthGrid& grid, std::initializer_list<const char*> days) {
    bool marked = false;
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        for (const char* day : days) {
            if (grid.cell(i).caption == day) {
                grid.cell(i).holiday = true;
                marked = true;
            }
        }
    }
    return marked;
}

void markSubstitutes(MonthGrid& grid, std::initializer_list<Substitute> rules) {
    for (const Substitute& rule : rules) {
        if (grid.cell(rule.sunday).caption == rule.dayText) {
            grid.cell(rule.monday).holiday = true;
        }
    }
}

// Marks the second Monday (cell 9, or cell 16 when the 1st falls on Tuesday
// to Saturday, cell 9 then turning black) and returns its day text.
std::string markSecondMonday(MonthGrid& grid) {
    grid.cell(9).holiday = true;
    for (CellIndex i = 3; i <= 7; ++i) {
        if (grid.cell(i).caption == "1") {
            grid.cell(9).holiday = false;
            grid.cell(9).fore = colours::black;
            grid.cell(16).holiday = true;
            return grid.cell(16).caption;
        }
    }
    return grid.cell(9).caption;
}

} // namespace

void MarkHolidays(MonthGrid& grid, std::string& holidayCaption, std::int16_t month,
                  HolidayPassMode mode) {
    if (month < 1 || month > 12) {
        return;
    }
    if (mode == HolidayPassMode::MonthButton) {
        resetToColumnColours(grid);
    }
    forgetHolidays(grid);

    switch (month) {
    case 1: {
        markDays(grid, {"1"});
        const std::string day = markSecondMonday(grid);
        markSubstitutes(grid, {{1, "1", 2}});
        holidayCaption = "1日 元旦 " + day + "日 成人の日";
        break;
    }
    case 2:
        if (markDays(grid, {"11"})) {
            holidayCaption = "11日 建国記念日";
        }
        markSubstitutes(grid, {{15, "11", 16}});
        break;
    case 3:
        if (markDays(grid, {"20"})) {
            holidayCaption = "20日 春分の日";
        }
        markSubstitutes(grid, {{22, "20", 23}});
        break;
    case 4:
        if (markDays(grid, {"29"})) {
            holidayCaption = "29日 みどりの日";
        }
        markSubstitutes(grid, {{29, "29", 30}});
        break;
    case 5:
        markDays(grid, {"3", "4", "5"});
        markSubstitutes(grid, {{8, "5", 9}, {8, "4", 10}, {8, "3", 11}});
        holidayCaption = "3日 憲法記念日　4日 国民の休日　5日 こどもの日";
        break;
    case 6:
    case 8:
        if (mode == HolidayPassMode::MonthButton) {
            holidayCaption.clear();
        }
        break;
    case 7:
        if (markDays(grid, {"20"})) {
            holidayCaption = "20日 海の日";
        }
        markSubstitutes(grid, {{22, "20", 23}});
        break;
    case 9:
        markDays(grid, {"15", "23"});
        markSubstitutes(grid, {{15, "15", 16}, {29, "23", 30}});
        holidayCaption = "15日 敬老の日　23日 秋分の日";
        break;
    case 10:
        holidayCaption = markSecondMonday(grid) + "日 体育の日";
        break;
    case 11:
        markDays(grid, {"3", "23"});
        markSubstitutes(grid, {{8, "3", 9}, {29, "23", 30}});
        holidayCaption = "3日 文化の日　23日 勤労感謝の日";
        break;
    case 12:
        if (markDays(grid, {"23"})) {
            holidayCaption = "23日 天皇誕生日";
        }
        markSubstitutes(grid, {{29, "23", 30}});
        break;
    default:
        break;
    }
    paintHolidays(grid);
}

} // namespace moq
