// SPDX-License-Identifier: MIT
// The model work of the converter's two commands, the function
// Command1_Click and Command2_Click call, for every year the lists offer,
// with and without the school history. No widgets.
#include "converter/model/YearConversion.h"
#include "converter/model/YearLists.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<int> list1Years() {
    std::vector<int> years;
    for (const moq::YearListItem& item : moq::list1Items()) {
        years.push_back(std::stoi(item.text));
    }
    return years;
}

std::vector<int> list2Years() {
    std::vector<int> years;
    for (const moq::YearListItem& item : moq::list2Items()) {
        years.push_back(item.itemData);
    }
    return years;
}

moq::ConversionRequest request(int year, bool history) {
    return {history ? moq::HistoryCheck::Checked : moq::HistoryCheck::Unchecked, false, year};
}

// One conversion per iteration, cycling through every item of the list.
void run(benchmark::State& state, moq::ConversionDirection direction,
         const std::vector<int>& years) {
    const bool history = state.range(0) != 0;
    std::size_t next = 0;
    for (auto _ : state) {
        moq::ConversionOutcome outcome = moq::convertYear(direction, request(years[next], history));
        benchmark::DoNotOptimize(outcome);
        benchmark::ClobberMemory();
        next = next + 1 == years.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void WesternToEra(benchmark::State& state) {
    run(state, moq::ConversionDirection::WesternToEra, list1Years());
}
BENCHMARK(WesternToEra)->Arg(0)->Arg(1)->ArgName("history");

void EraToWestern(benchmark::State& state) {
    run(state, moq::ConversionDirection::EraToWestern, list2Years());
}
BENCHMARK(EraToWestern)->Arg(0)->Arg(1)->ArgName("history");

// The slowest single case: a history with computed rows.
void WesternToEra1947WithHistory(benchmark::State& state) {
    for (auto _ : state) {
        moq::ConversionOutcome outcome =
            moq::convertYear(moq::ConversionDirection::WesternToEra, request(1947, true));
        benchmark::DoNotOptimize(outcome);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(WesternToEra1947WithHistory);

} // namespace
