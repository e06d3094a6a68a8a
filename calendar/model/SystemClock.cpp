// SPDX-License-Identifier: MIT
#include "calendar/model/Clock.h"

#include <ctime>

namespace moq {

LocalDateTime SystemClock::now() const {
    // Straight from the C library on every call: nothing is cached, so a
    // changed (or faked) system date shows at once.
    timespec wall{};
    clock_gettime(CLOCK_REALTIME, &wall);
    std::tm local{};
    localtime_r(&wall.tv_sec, &local);
    return LocalDateTime{CivilDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
                         local.tm_hour, local.tm_min, local.tm_sec,
                         static_cast<int>(wall.tv_nsec / 1'000'000)};
}

} // namespace moq
