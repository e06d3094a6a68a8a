// SPDX-License-Identifier: MIT
#include "calendar/model/MarkHolidays.h"

#include <initializer_list>

namespace moq {
namespace {

struct Substitute {
    CellIndex sunday;    // the one Sunday cell the holiday can fall on
    const char* dayText; // the holiday's day
    CellIndex monday;    // painted when the holiday is a Sunday
};

void resetToColumnColours(MonthGrid& grid) {
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        if (cellClassOf(i) != CellClass::Sunday) {
            grid.cell(i).fore = columnForeColour(i);
        }
    }
}

// True when some cell holds one of the days (and is painted red).
bool paintDays(MonthGrid& grid, std::initializer_list<const char*> days) {
    bool painted = false;
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        for (const char* day : days) {
            if (grid.cell(i).caption == day) {
                grid.cell(i).fore = colours::red;
                painted = true;
            }
        }
    }
    return painted;
}

void paintSubstitutes(MonthGrid& grid, std::initializer_list<Substitute> rules) {
    for (const Substitute& rule : rules) {
        if (grid.cell(rule.sunday).caption == rule.dayText) {
            grid.cell(rule.monday).fore = colours::red;
        }
    }
}

// Paints the second Monday (cell 9, or cell 16 when the 1st falls on Tuesday
// to Saturday, cell 9 then turning black) and returns its day text.
std::string paintSecondMonday(MonthGrid& grid) {
    grid.cell(9).fore = colours::red;
    for (CellIndex i = 3; i <= 7; ++i) {
        if (grid.cell(i).caption == "1") {
            grid.cell(9).fore = colours::black;
            grid.cell(16).fore = colours::red;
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

    switch (month) {
    case 1: {
        paintDays(grid, {"1"});
        const std::string day = paintSecondMonday(grid);
        paintSubstitutes(grid, {{1, "1", 2}});
        holidayCaption = "1日 元旦 " + day + "日 成人の日";
        break;
    }
    case 2:
        if (paintDays(grid, {"11"})) {
            holidayCaption = "11日 建国記念日";
        }
        paintSubstitutes(grid, {{15, "11", 16}});
        break;
    case 3:
        if (paintDays(grid, {"20"})) {
            holidayCaption = "20日 春分の日";
        }
        paintSubstitutes(grid, {{22, "20", 23}});
        break;
    case 4:
        if (paintDays(grid, {"29"})) {
            holidayCaption = "29日 みどりの日";
        }
        paintSubstitutes(grid, {{29, "29", 30}});
        break;
    case 5:
        paintDays(grid, {"3", "4", "5"});
        paintSubstitutes(grid, {{8, "5", 9}, {8, "4", 10}, {8, "3", 11}});
        holidayCaption = "3日 憲法記念日　4日 国民の休日　5日 こどもの日";
        break;
    case 6:
    case 8:
        if (mode == HolidayPassMode::MonthButton) {
            holidayCaption.clear();
        }
        break;
    case 7:
        if (paintDays(grid, {"20"})) {
            holidayCaption = "20日 海の日";
        }
        paintSubstitutes(grid, {{22, "20", 23}});
        break;
    case 9:
        paintDays(grid, {"15", "23"});
        paintSubstitutes(grid, {{15, "15", 16}, {29, "23", 30}});
        holidayCaption = "15日 敬老の日　23日 秋分の日";
        break;
    case 10:
        holidayCaption = paintSecondMonday(grid) + "日 体育の日";
        break;
    case 11:
        paintDays(grid, {"3", "23"});
        paintSubstitutes(grid, {{8, "3", 9}, {29, "23", 30}});
        holidayCaption = "3日 文化の日　23日 勤労感謝の日";
        break;
    case 12:
        if (paintDays(grid, {"23"})) {
            holidayCaption = "23日 天皇誕生日";
        }
        paintSubstitutes(grid, {{29, "23", 30}});
        break;
    default:
        break;
    }
}

} // namespace moq
