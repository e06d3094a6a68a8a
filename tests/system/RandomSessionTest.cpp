// SPDX-License-Identifier: MIT
// Tens of thousands of random user events on both windows, with everything
// that must always hold checked after each one.
#include "RandomSession.h"
#include "SessionOptions.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <iostream>

namespace moq::test {
namespace {

TEST(RandomSession, EveryStepKeepsCalendarAndConverterConsistent) {
    const SessionOptions options = sessionOptions();
    RandomSession session(options.seed);
    // Printed and flushed before the first step, so that the seed is in the log even if the
    // program crashes.
    std::cout << "random session: seed " << options.seed << " (--seed=N or MOQ_SEED), start "
              << session.startText() << ", up to " << options.steps << " steps or "
              << options.seconds << " s" << std::endl;
    RecordProperty("seed", std::to_string(options.seed));

    QElapsedTimer wall;
    wall.start();
    int done = 0;
    // The time limit is looked at between steps, so a step under way is finished.
    while (done < options.steps && wall.elapsed() < options.seconds * 1000LL) {
        ++done;
        if (!session.step()) {
            ADD_FAILURE() << "seed " << options.seed << ", " << session.failure();
            // Past the first failure the windows and the expectations may no longer match, so
            // further steps would prove nothing.
            break;
        }
    }
    std::cout << "random session: " << done << " of " << options.steps << " steps in "
              << wall.elapsed() << " ms" << std::endl;
    RecordProperty("steps", done);
    // Running out of time fails the test unless a limit was asked for; otherwise a slow machine
    // would pass with few steps. A failed step is not reported as a short session too.
    if (!options.secondsAsked && !HasFailure()) {
        EXPECT_EQ(done, options.steps) << "the " << options.seconds
                                       << " s cap cut the session short; set MOQ_SESSION_SECONDS "
                                          "to run a shorter one on purpose";
    }
}

} // namespace
} // namespace moq::test
