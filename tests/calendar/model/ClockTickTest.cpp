// SPDX-License-Identifier: MIT
// The clock's next tick: 10 ms after the next turn of the second, wherever in
// its second the clock is read, a leap second included.
#include "calendar/model/ClockTick.h"
#include "support/Rows.h"

#include <gtest/gtest.h>

#include <ostream>

namespace moq::test {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

struct TickCase {
    const char* name;
    LocalDateTime now;
    int wait; // milliseconds
};

class NextTick : public ::testing::TestWithParam<TickCase> {};

TEST_P(NextTick, FallsJustAfterTheNextTurnOfTheSecond) {
    EXPECT_EQ(millisecondsToNextTick(GetParam().now), GetParam().wait);
}

constexpr TickCase kTicks[] = {
    {"ExactlyOnTheTurn", {{2000, 2, 19}, 13, 5, 8, 0}, 1010},
    {"JustAfterTheTurn", {{2000, 2, 19}, 13, 5, 8, 3}, 1007},
    {"MidSecond", {{2000, 2, 19}, 13, 5, 8, 500}, 510},
    {"NearTheTurn", {{2000, 2, 19}, 13, 5, 8, 995}, 15},
    {"LastMillisecond", {{2000, 2, 19}, 13, 5, 8, 999}, 11},
    {"LeapSecond", {{2017, 1, 1}, 8, 59, 60, 400}, 610},
};

INSTANTIATE_TEST_SUITE_P(Moments, NextTick, ::testing::ValuesIn(kTicks), rowName);

} // namespace
} // namespace moq::test
