// SPDX-License-Identifier: MIT
#include "calendar/model/ClockTick.h"

#include <algorithm>

namespace moq {
namespace {

constexpr int kMarginMilliseconds = 10;

} // namespace

int millisecondsToNextTick(const LocalDateTime& now) {
    return 1000 - std::clamp(now.millisecond, 0, 999) + kMarginMilliseconds;
}

} // namespace moq
