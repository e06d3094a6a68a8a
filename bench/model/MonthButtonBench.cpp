// SPDX-License-Identifier: MIT
// The model work of one month-button click, the function cmdMonth_Click
// calls: empty the captions, choose year and title, fill the month, write
// today's highlight and run the month-button holiday pass. No widgets.
#include "calendar/model/CivilDate.h"
#include "calendar/model/MonthPage.h"

#include <benchmark/benchmark.h>

namespace {

constexpr moq::CivilDate kToday{2000, 2, 19};

// One click of button m; the page holds the month shown before, as in use.
void MonthButtonClick(benchmark::State& state) {
    const int m = static_cast<int>(state.range(0));
    moq::MonthPage page;
    moq::showButtonMonth(page, kToday, m == 12 ? 1 : m + 1);
    for (auto _ : state) {
        moq::showButtonMonth(page, kToday, m);
        benchmark::DoNotOptimize(page);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MonthButtonClick)->DenseRange(1, 12)->ArgName("month");

// Twelve clicks in a row, January to December.
void MonthButtonClickAllTwelve(benchmark::State& state) {
    moq::MonthPage page;
    for (auto _ : state) {
        for (int m = 1; m <= 12; ++m) {
            moq::showButtonMonth(page, kToday, m);
            benchmark::DoNotOptimize(page);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 12);
}
BENCHMARK(MonthButtonClickAllTwelve);

} // namespace
