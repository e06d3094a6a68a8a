// SPDX-License-Identifier: MIT
#pragma once

#include "converter/model/ConversionDirection.h"

#include <array>
#include <string>

namespace moq {

// Birth years whose history rows are written out rather than computed: 1989
// opens 平成, and the others each have one graduation in 1989 (平成元年). Their
// rows use the list form of the era year.
struct FixedHistoryYear {
    int birthYear;
    std::array<const char*, 4> rows; // elementary, junior high, high school, university
};

inline constexpr std::array<FixedHistoryYear, 5> kFixedHistoryYears{{
    {1989,
     {"平成14年　小学校卒業", "平成17年　中学校卒業", "平成20年　高校卒業", "平成24年　大学卒業"}},
    {1976,
     {"平成元年　小学校卒業", "平成 4年　中学校卒業", "平成 7年　高校卒業", "平成11年　大学卒業"}},
    {1973,
     {"昭和61年　小学校卒業", "平成元年　中学校卒業", "平成 4年　高校卒業", "平成 8年　大学卒業"}},
    {1970,
     {"昭和58年　小学校卒業", "昭和61年　中学校卒業", "平成元年　高校卒業", "平成 5年　大学卒業"}},
    {1966,
     {"昭和54年　小学校卒業", "昭和57年　中学校卒業", "昭和60年　高校卒業", "平成元年　大学卒業"}},
}};

// Histories start with those born in 1947.
constexpr bool hasSchoolHistory(int birthYear) {
    return birthYear > 1946;
}

// The eight lines (CR LF between, none after the last) naming the era years
// in which someone born in birthYear leaves each school on the 6-3-3-4
// system. Empty for a year without a history.
std::string SchoolHistoryText(int birthYear);

// The four lines shown instead for a birth year before 1947; the third names
// what to switch off for the asking command.
std::string HistoryNoticeText(ConversionDirection direction);

} // namespace moq
