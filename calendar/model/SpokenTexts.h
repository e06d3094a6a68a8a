// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/model/CivilDate.h"
#include "calendar/model/MonthGrid.h"
#include "calendar/model/MonthPage.h"

#include <string>

namespace moq {

// What a screen reader is told of the calendar beyond what it shows. A
// month is named by monthTitleText: "2026年12月" names the list of its days.

// A day cell's name for a screen reader, in place of the number it shows, so
// that speech and braille both carry it whole and once: the full date and
// the weekday of its column, then "今日" on today's cell and, on a cell a
// holiday rule left red, "祝日" and the holiday's name, all joined by one
// ASCII space, e.g. "2000年2月11日 金曜日 祝日 建国記念日" or
// "2000年2月19日 土曜日 今日". The words come from the cell's own records, as
// its colours do; the holiday's name from `holidayCaption` (Label8), which names every
// holiday of the month but the substitute Mondays: those are "振替休日".
// `shownMonth` is the month the grid holds (its day is ignored); an empty
// cell is named by nothing.
std::string dayCellName(const CivilDate& shownMonth, CellIndex i, const GridCell& cell,
                        const std::string& holidayCaption);

// A month button's name for a screen reader: its number, then the month it
// shows today, "1 2027年1月" for button 1 on 20 December 2026, so that a
// braille line, which leaves a button's description out, carries the month
// too. Empty for a month outside 1 to 12.
std::string monthButtonName(const CivilDate& today, int month);

// Said once after a month button: the month shown and, when there is one,
// its holiday caption, e.g. "2027年1月 1日 元旦 11日 成人の日".
std::string monthShownAnnouncement(const MonthPage& page);

// Said once when the user comes back to the calendar: the month it shows,
// "2027年5月", so that the month button the focus lands on, described by the
// month it would show, is not taken for it.
std::string monthShownOnReturn(const MonthPage& page);

} // namespace moq
