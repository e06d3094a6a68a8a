// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace moq {

// Western years from 1989 on are 平成, 1926 to 1988 are 昭和. Earlier years
// have no era year here and give the empty text.

// "平成2年", "昭和63年", "平成元年": the form of every computed result.
std::string EraYearText(int westernYear);

// "平成 2年", "昭和63年", "平成元年": the list form, one ASCII space before a
// single digit so the list items line up.
std::string EraListLabel(int westernYear);

} // namespace moq
