// SPDX-License-Identifier: MIT
#pragma once

namespace moq {

// Which of the two passes over a filled grid runs. StartUp: once for the
// current month as the window loads, on the design colours. MonthButton:
// after a month button, first returning every cell to its column colour and
// white.
enum class HolidayPassMode { StartUp, MonthButton };

} // namespace moq
