// SPDX-License-Identifier: MIT
#pragma once

#include "converter/model/YearConversion.h"

#include <string>

namespace moq {

// What a screen reader says once after a conversion command: the result
// ("昭和51年"), else the notice written instead of a history, its lines
// joined by one ASCII space. Empty when the command wrote neither.
std::string conversionAnnouncement(const ConversionOutcome& outcome);

} // namespace moq
