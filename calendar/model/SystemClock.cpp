// SPDX-License-Identifier: MIT
#include "calendar/model/Clock.h"

#include <ctime>

namespace moq {

LocalDateTime SystemClock::now() const {
    // Straight from the C library on every call: nothing is cached, so a
    // changed (or faked) system date shows at once. localtime_r reads the
    // time zone only the first time; tzset looks again at TZ and at the
    // zone file (a stat when nothing changed). <chrono>'s current_zone
    // would not do: g++ 12 has none, and g++ 14's goes by the name the
    // /etc/localtime link gives, not by the file it reads.
    tzset();
    timespec wall{};
    clock_gettime(CLOCK_REALTIME, &wall);
    std::tm local{};
    localtime_r(&wall.tv_sec, &local);
    return LocalDateTime{CivilDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
                         local.tm_hour, local.tm_min, local.tm_sec,
                         static_cast<int>(wall.tv_nsec / 1'000'000)};
}

} // namespace moq
