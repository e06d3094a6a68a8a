// SPDX-License-Identifier: MIT
#include "converter/model/EraYear.h"

namespace moq {
namespace {

// Builds era year texts from a Western year. eraText picks the era, counts the year within it and
// joins name, number and 年; the two public functions differ only in the padding they ask for.
struct Era {
    const char* name;
    int firstYear;
};

constexpr Era kHeisei{"平成", 1989};
constexpr Era kShowa{"昭和", 1926};

std::string eraText(int westernYear, bool padSingleDigit) {
    Era era{};
    // Newest era first: a year from 1989 on would pass the 昭和 test too.
    if (westernYear >= kHeisei.firstYear) {
        era = kHeisei;
    } else if (westernYear >= kShowa.firstYear) {
        era = kShowa;
    } else {
        return {};
    }
    // The opening year counts as 1: 1988 - 1926 + 1 gives 昭和63年.
    const int eraYear = westernYear - era.firstYear + 1;
    std::string text = era.name;
    if (eraYear == 1) {
        text += "元";
    } else {
        if (eraYear < 10 && padSingleDigit) {
            text += ' ';
        }
        text += std::to_string(eraYear);
    }
    return text + "年";
}

} // namespace

std::string EraYearText(int westernYear) {
    return eraText(westernYear, false);
}

std::string EraListLabel(int westernYear) {
    return eraText(westernYear, true);
}

} // namespace moq
