// SPDX-License-Identifier: MIT
#pragma once

namespace moq {

// StartUp: once for the current month as the window loads, on the design
// colours. MonthButton: after a month button, first returning every weekday
// and Saturday cell to its column colour.
enum class HolidayPassMode { StartUp, MonthButton };

} // namespace moq
