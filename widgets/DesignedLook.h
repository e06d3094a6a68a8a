// SPDX-License-Identifier: MIT
#pragma once

namespace moq {

// Whether the user named a widget style for this run, on the command line
// ("-style NAME", "-style=NAME", also with "--") or in QT_STYLE_OVERRIDE
// (`styleOverride`, null when unset). Ask before QApplication takes the
// option out of argv.
bool styleNamedByUser(int argc, const char* const* argv, const char* styleOverride);

// Before QApplication is made, while argv and the environment are as the
// user gave them: keeps GTK's accessibility bridge, which a gtk3 platform
// theme would load, from putting a second, empty MOQ on the accessibility
// bus (the program has no GTK windows), unless the user set NO_AT_BRIDGE;
// and returns whether the user named a style, for installDesignedLook.
bool prepareForDesktopTheme(int argc, const char* const* argv);

// The look the windows are designed in, whatever the desktop's theme: the
// Fusion style (unless the user named one) and the fixed light palette.
// Install it on the application before any window is made.
void installDesignedLook(bool keepUserStyle);

} // namespace moq
