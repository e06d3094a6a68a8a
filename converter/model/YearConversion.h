// SPDX-License-Identifier: MIT
#pragma once

#include "converter/model/ConversionDirection.h"

#include <optional>
#include <string>

namespace moq {

// The state of the history check box 履歴表示. Grey is set by neither the
// user nor the program.
enum class HistoryCheck { Unchecked, Checked, Grey };

// What a conversion command reads from the window.
struct ConversionRequest {
    HistoryCheck history = HistoryCheck::Unchecked;
    bool boxEmpty = true; // its own year box: Text2 for 西暦→年号, Text3 for 年号→西暦
    // The year of its list's selected item: a List1 item's text read as a
    // number, a List2 item's ItemData; none while nothing is selected.
    std::optional<int> selectedYear;
};

// What a conversion command writes; a field left empty stays as it is.
struct ConversionOutcome {
    // The other column's box: Text3 for 西暦→年号, Text2 for 年号→西暦.
    std::optional<std::string> resultText;
    bool resultInRed = false;         // the result box's text turns red
    std::optional<std::string> text1; // the history box

    friend bool operator==(const ConversionOutcome&, const ConversionOutcome&) = default;
};

// 西暦→年号 (Command1) and 年号→西暦 (Command2). The year always comes from
// the selection; the box is only asked whether it is empty. Text in the box
// with nothing selected has no year and changes nothing.
ConversionOutcome convertYear(ConversionDirection direction, const ConversionRequest& request);

} // namespace moq
