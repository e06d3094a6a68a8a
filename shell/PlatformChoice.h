// SPDX-License-Identifier: MIT
#pragma once

#include "shell/StartSettings.h"

#include <string>

namespace moq {

// The platforms to ask Qt for, or empty to leave the choice to Qt. Where
// an X display is offered, X11 comes first: a Wayland desktop's XWayland
// gives the windows their designed placement, frames and minimised caption,
// which Qt's own Wayland client cannot. Wayland stays as the fallback when
// that X server is gone, and is never asked for where no Wayland socket can
// be found. A platform the user names is always kept.
std::string platformChoice(const StartSettings& settings);

} // namespace moq
