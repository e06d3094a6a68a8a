// SPDX-License-Identifier: MIT
// The model work of one month-button click, as cmdMonth_Click does it: empty
// the captions, choose year and title, fill the month, write today's
// highlight and run the month-button holiday pass. No widgets.
#include "calendar/model/CivilDate.h"
#include "calendar/model/DateTexts.h"
#include "calendar/model/FillCalendar.h"
#include "calendar/model/MarkHolidays.h"
#include "calendar/model/MonthGrid.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

constexpr moq::CivilDate kToday{2000, 2, 19};

struct Calendar {
    moq::MonthGrid grid;
    std::string holidayCaption = "祝日";
    std::string title;
};

void clickMonth(Calendar& calendar, int m) {
    calendar.grid.clearCaptions();
    moq::CivilDate first{kToday.year, m, 1};
    if (m == kToday.month) {
        calendar.title = moq::TitleText(kToday);
    } else if (m > kToday.month) {
        calendar.title = moq::MonthTitleText(kToday.year, m);
    } else {
        first.year = kToday.year + 1;
        calendar.title = moq::MonthTitleText(kToday.year + 1, m);
    }
    moq::FillCalendar(calendar.grid, first);
    const std::string today = std::to_string(kToday.day);
    for (moq::CellIndex i = 1; i <= moq::kCellCount; ++i) {
        moq::GridCell& cell = calendar.grid.cell(i);
        cell.back =
            m == kToday.month && cell.caption == today ? moq::colours::yellow : moq::colours::white;
    }
    moq::MarkHolidays(calendar.grid, calendar.holidayCaption, static_cast<std::int16_t>(m),
                      moq::HolidayPassMode::MonthButton);
}

// One click of button m; the grid holds the month shown before, as in use.
void MonthButtonClick(benchmark::State& state) {
    const int m = static_cast<int>(state.range(0));
    Calendar calendar;
    clickMonth(calendar, m == 12 ? 1 : m + 1);
    for (auto _ : state) {
        clickMonth(calendar, m);
        benchmark::DoNotOptimize(calendar);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MonthButtonClick)->DenseRange(1, 12)->ArgName("month");

// Twelve clicks in a row, January to December.
void MonthButtonClickAllTwelve(benchmark::State& state) {
    Calendar calendar;
    for (auto _ : state) {
        for (int m = 1; m <= 12; ++m) {
            clickMonth(calendar, m);
            benchmark::DoNotOptimize(calendar);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 12);
}
BENCHMARK(MonthButtonClickAllTwelve);

} // namespace
