// SPDX-License-Identifier: MIT
#pragma once

#include "converter/model/YearConversion.h"

#include <string>

namespace moq {

// The box a conversion command writes its result into, as it was before the
// command: its name (the heading above it, 西暦 or 年号) and its text.
struct ResultBox {
    std::string name;
    std::string text;
};

// What a screen reader says once after a conversion command, on one line
// (the texts' CR LF lines joined by one ASCII space, empty lines left out):
// - the result, followed by the history's lines when a history was written
//   ("昭和51年 この年に生まれたあなたは 平成元年　小学校卒業 ...");
// - without a result, the notice written instead of a history;
// - else what the result box holds after the command, as a result written
//   is said, or the box by name, "年号 空白", when it is empty, so that a
//   command is never silent.
std::string conversionAnnouncement(const ConversionOutcome& outcome, const ResultBox& box);

// A text as a screen reader says it: an empty one, such as the blank item of
// the era list, is "空白"; any other as it stands.
std::string spokenText(const std::string& text);

// What a screen reader is told of a year list in which nothing is chosen yet.
inline constexpr const char* kNothingChosenText = "未選択";

} // namespace moq
