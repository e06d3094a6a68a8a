// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/model/CivilDate.h"

namespace moq {

struct LocalDateTime {
    CivilDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;      // 60 during a leap second
    int millisecond = 0; // into the second
};

// Where the date and time come from, read afresh at every use. The program
// uses SystemClock; tests set their own.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    LocalDateTime now() const override;
};

} // namespace moq
