// SPDX-License-Identifier: MIT
#pragma once

namespace moq {

// The look the windows are designed in, whatever the desktop's theme.

// Before QApplication is made: the Fusion style, unless the user names one
// (-style, QT_STYLE_OVERRIDE); a theme's own style hint loses.
void setDesignedStyle();

// Once QApplication is made and before any window: the fixed light palette.
void installDesignedPalette();

} // namespace moq
