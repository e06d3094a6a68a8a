// SPDX-License-Identifier: MIT
#pragma once

namespace moq {

// The look the windows are designed in, whatever the desktop's theme.

// Before QApplication is made: the Fusion style. Qt lets a style the user
// names (-style, QT_STYLE_OVERRIDE) win over one set this early, and a
// theme's own style hint lose.
void setDesignedStyle();

// Once QApplication is made and before any window: the fixed light palette.
void installDesignedPalette();

} // namespace moq
