// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/model/Clock.h"

namespace moq {

// How long the clock's timer waits, from `now`, for its next tick: until just
// after the next turn of the second. A tick lined up with the turn falls in a
// second of its own, where a timer of a fixed second drifts against the clock
// until two of its ticks share one second and the clock skips the next. The
// margin keeps a tick woken a little early off the second before.
int millisecondsToNextTick(const LocalDateTime& now);

} // namespace moq
