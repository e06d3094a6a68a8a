// SPDX-License-Identifier: MIT
#pragma once

namespace moq {

// Which command asks for the history notice: 西暦→年号 or 年号→西暦.
enum class ConversionDirection { WesternToEra, EraToWestern };

} // namespace moq
