// SPDX-License-Identifier: MIT
#pragma once

namespace moq {

// Whether the user named a widget style for this run, on the command line
// ("-style NAME", "-style=NAME", also with "--") or in QT_STYLE_OVERRIDE
// (`styleOverride`, null when unset). Ask before QApplication takes the
// option out of argv.
bool styleNamedByUser(int argc, const char* const* argv, const char* styleOverride);

// The look the windows are designed in, whatever the desktop's theme: the
// Fusion style (unless the user named one) and the fixed light palette.
// Install it on the application before any window is made.
void installDesignedLook(bool keepUserStyle);

} // namespace moq
