// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/model/Clock.h"

namespace moq::test {

// A clock the test sets and moves on.
class FakeClock final : public Clock {
public:
    explicit FakeClock(LocalDateTime now = {{2000, 2, 19}, 10, 0, 0}) : now_(now) {}

    LocalDateTime now() const override { return now_; }

    void set(const LocalDateTime& now) { now_ = now; }
    void set(int year, int month, int day, int hour = 10, int minute = 0, int second = 0) {
        now_ = LocalDateTime{{year, month, day}, hour, minute, second};
    }

    // Moves on by whole seconds, across midnight and month ends.
    void advanceSeconds(int seconds) {
        long long total = ((now_.hour * 60LL + now_.minute) * 60 + now_.second) + seconds;
        long long days = total / 86400;
        total %= 86400;
        if (total < 0) {
            total += 86400;
            --days;
        }
        now_.date = addDays(now_.date, static_cast<int>(days));
        now_.hour = static_cast<int>(total / 3600);
        now_.minute = static_cast<int>(total / 60 % 60);
        now_.second = static_cast<int>(total % 60);
    }

private:
    LocalDateTime now_;
};

} // namespace moq::test
