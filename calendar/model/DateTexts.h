// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/model/CivilDate.h"

#include <string>

namespace moq {

// "2000年2月19日": the calendar's title for today.
std::string titleText(const CivilDate& date);

// "2000年5月": a month by its year, the title of one other than the current
// one and what a screen reader is told of it.
std::string monthTitleText(int year, int month);

// "日" for Sunday (1) ... "土" for Saturday (7).
std::string weekdaySign(int weekday);

// "2/19(土)": the window caption while minimised.
std::string minimisedCaption(const CivilDate& date);

} // namespace moq
