// SPDX-License-Identifier: MIT
#include "converter/model/SchoolHistory.h"

#include "converter/model/EraYear.h"

namespace moq {
namespace {

// Writes the two texts for the history box, the school history and the notice shown instead of it.
// SchoolHistoryText takes its four rows from the fixed table when the birth year is listed there,
// and computes them through EraYearText otherwise.
constexpr const char* kCrLf = "\r\n";

struct School {
    int yearsAfterBirth; // to the spring of leaving
    const char* ending;
};

// Same order as the rows of FixedHistoryYear: one index reads both.
constexpr std::array<School, 4> kSchools{{
    {13, "　小学校卒業"},
    {16, "　中学校卒業"},
    {19, "　高校卒業"},
    {23, "　大学卒業"},
}};

const FixedHistoryYear* fixedYear(int birthYear) {
    for (const FixedHistoryYear& fixed : kFixedHistoryYears) {
        if (fixed.birthYear == birthYear) {
            return &fixed;
        }
    }
    // Null sends the caller to the computed rows.
    return nullptr;
}

} // namespace

std::string SchoolHistoryText(int birthYear) {
    if (!hasSchoolHistory(birthYear)) {
        return {};
    }
    const FixedHistoryYear* fixed = fixedYear(birthYear);
    std::string text = "この年に生まれたあなたは";
    text += kCrLf;
    for (std::size_t k = 0; k < kSchools.size(); ++k) {
        if (fixed) {
            text += fixed->rows[k];
        } else {
            text += EraYearText(birthYear + kSchools[k].yearsAfterBirth) + kSchools[k].ending;
        }
        text += kCrLf;
    }
    // The last row has ended its own line, so this makes the empty sixth line.
    text += kCrLf;
    text += "早生まれの方は前年をご覧下さい。";
    text += kCrLf;
    text += "6・3・3・4で計算しています。";
    return text;
}

std::string HistoryNoticeText(ConversionDirection direction) {
    std::string text = "履歴表示できるのは";
    text += kCrLf;
    text += "1947(昭和22)年～2000(平成12)年までです。";
    text += kCrLf;
    text += direction == ConversionDirection::WesternToEra ? "年号に変換したい場合は"
                                                           : "西暦に変換したい場合は";
    text += kCrLf;
    text += "チェックボタンをOFFにして下さい。";
    return text;
}

} // namespace moq
