// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>

namespace moq {

// The light palette the windows are designed on: the colours a desktop
// without a theme gives, with every role of every group set, so that no
// role falls back to the desktop theme's colours.
QPalette fixedLightPalette();

} // namespace moq
