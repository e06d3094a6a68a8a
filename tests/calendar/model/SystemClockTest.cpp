// SPDX-License-Identifier: MIT
// The system's clock in the system's time zone, read afresh at each call:
// a zone changed while the program runs is followed at the next reading.
#include "calendar/model/Clock.h"
#include "support/Rows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

namespace moq::test {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;
using namespace std::chrono;

struct Zone {
    const char* tz; // as TZ names it
    hours offset;   // from UTC, the same all year
};

struct ZoneChange {
    const char* name;
    Zone before, after;
};

// TZ as the test found it, put back afterwards.
class SystemClockZone : public ::testing::TestWithParam<ZoneChange> {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) {
            saved_ = tz;
        }
    }
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
    }

private:
    std::optional<std::string> saved_;
};

// The moment a reading names, taken as the local time of `zone`.
sys_seconds momentOf(const LocalDateTime& now, const Zone& zone) {
    const sys_days day{year{now.date.year} / now.date.month / now.date.day};
    return day + hours{now.hour} + minutes{now.minute} + seconds{now.second} - zone.offset;
}

// The clock reads the wall time of the zone TZ names now, between the
// system's UTC seconds just before and just after the reading.
void expectReadsIn(const Zone& zone) {
    setenv("TZ", zone.tz, 1);
    const sys_seconds before = floor<seconds>(system_clock::now());
    const LocalDateTime now = SystemClock().now();
    const sys_seconds after = floor<seconds>(system_clock::now());
    const sys_seconds moment = momentOf(now, zone);
    EXPECT_TRUE(before <= moment && moment <= after)
        << "in " << zone.tz << " it read " << now.date.year << '-' << now.date.month << '-'
        << now.date.day << ' ' << now.hour << ':' << now.minute << ':' << now.second << ", "
        << (moment - before).count() << " s from the time";
}

TEST_P(SystemClockZone, FollowsTheZoneAtTheNextReading) {
    expectReadsIn(GetParam().before);
    expectReadsIn(GetParam().after);
}

// Zones without summer time, so that the offset is the zone's whole rule.
constexpr ZoneChange kChanges[] = {
    // A machine installed in UTC, then set to Tokyo.
    {"UtcThenTokyo", {"UTC0", hours{0}}, {"Asia/Tokyo", hours{9}}},
    // Across the date line: a day earlier, an hour later.
    {"KiritimatiThenPagoPago",
     {"Pacific/Kiritimati", hours{14}},
     {"Pacific/Pago_Pago", hours{-11}}},
    // A rule written out in TZ itself, no zone file.
    {"TokyoThenPosixRule", {"Asia/Tokyo", hours{9}}, {"<-03>3", hours{-3}}},
};

INSTANTIATE_TEST_SUITE_P(Changes, SystemClockZone, ::testing::ValuesIn(kChanges), rowName);

} // namespace
} // namespace moq::test
