// SPDX-License-Identifier: MIT
// The model work of the converter's two commands, as Command1_Click and
// Command2_Click do it, for every year the lists offer, with and without the
// school history. No widgets.
#include "converter/model/ConversionDirection.h"
#include "converter/model/EraYear.h"
#include "converter/model/SchoolHistory.h"
#include "converter/model/YearLists.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

struct Result {
    std::string text1; // the history box
    std::string year;  // Text3 or Text2
};

// 西暦→年号 for year (a List1 item's text read as a number).
void westernToEra(int year, bool history, Result& out) {
    if (!history) {
        out.text1.clear();
    } else if (moq::HasSchoolHistory(year)) {
        out.text1 = moq::SchoolHistoryText(year);
    } else {
        out.text1 = moq::HistoryNoticeText(moq::ConversionDirection::WesternToEra);
        return;
    }
    out.year = moq::EraYearText(year);
}

// 年号→西暦 for year (a List2 item's ItemData).
void eraToWestern(int year, bool history, Result& out) {
    if (!history) {
        if (year <= 1925) {
            return;
        }
        out.text1.clear();
    } else if (moq::HasSchoolHistory(year)) {
        out.text1 = moq::SchoolHistoryText(year);
    } else {
        out.text1 = moq::HistoryNoticeText(moq::ConversionDirection::EraToWestern);
        return;
    }
    out.year = std::to_string(year);
}

std::vector<int> list1Years() {
    std::vector<int> years;
    for (const moq::YearListItem& item : moq::List1Items()) {
        years.push_back(std::stoi(item.text));
    }
    return years;
}

std::vector<int> list2Years() {
    std::vector<int> years;
    for (const moq::YearListItem& item : moq::List2Items()) {
        years.push_back(item.itemData);
    }
    return years;
}

// One conversion per iteration, cycling through every item of the list.
template <void (*Convert)(int, bool, Result&)>
void run(benchmark::State& state, const std::vector<int>& years) {
    const bool history = state.range(0) != 0;
    Result result;
    std::size_t next = 0;
    for (auto _ : state) {
        Convert(years[next], history, result);
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
        next = next + 1 == years.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void WesternToEra(benchmark::State& state) {
    run<westernToEra>(state, list1Years());
}
BENCHMARK(WesternToEra)->Arg(0)->Arg(1)->ArgName("history");

void EraToWestern(benchmark::State& state) {
    run<eraToWestern>(state, list2Years());
}
BENCHMARK(EraToWestern)->Arg(0)->Arg(1)->ArgName("history");

// The slowest single case: a history with computed rows.
void WesternToEra1947WithHistory(benchmark::State& state) {
    Result result;
    for (auto _ : state) {
        westernToEra(1947, true, result);
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(WesternToEra1947WithHistory);

} // namespace
