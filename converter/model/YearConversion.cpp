// SPDX-License-Identifier: MIT
#include "converter/model/YearConversion.h"

#include "converter/model/EraYear.h"
#include "converter/model/SchoolHistory.h"

namespace moq {
namespace {

// Decides what a conversion command writes, without touching a widget. convertYear tests in a
// fixed order: grey check box, empty year box, missing selection, then history off or on; resultOf
// puts the year into the form the direction asks for.
std::string resultOf(ConversionDirection direction, int year) {
    return direction == ConversionDirection::WesternToEra ? EraYearText(year)
                                                          : std::to_string(year);
}

} // namespace

ConversionOutcome convertYear(ConversionDirection direction, const ConversionRequest& request) {
    if (request.history == HistoryCheck::Grey) {
        return {};
    }
    // Comes before the selection test: an empty box clears the result and the history even while a
    // list item is selected.
    if (request.boxEmpty) {
        return {std::string(), false, std::string()};
    }
    if (!request.selectedYear) {
        return {};
    }
    const int year = *request.selectedYear;
    if (request.history == HistoryCheck::Unchecked) {
        // Only List2's blank item, whose ItemData is 0, lies before 1926.
        if (direction == ConversionDirection::EraToWestern && year <= 1925) {
            return {};
        }
        return {resultOf(direction, year), true, std::string()};
    }
    // No resultText here, so the result box keeps its text and only the history box changes.
    if (!hasSchoolHistory(year)) {
        return {std::nullopt, false, HistoryNoticeText(direction)};
    }
    return {resultOf(direction, year), true, SchoolHistoryText(year)};
}

} // namespace moq
