// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace moq::test {

// How long a random session runs and from which seed. The seed comes from
// `--seed=N` on the command line, else from MOQ_SEED, else the fixed CI
// seed; MOQ_STEPS and MOQ_SESSION_SECONDS override the budget.
struct SessionOptions {
    std::uint64_t seed;
    int steps;
    int seconds;       // wall-clock cap: the session stops there
    bool secondsAsked; // MOQ_SESSION_SECONDS set: a session cut short by the cap passes
};

SessionOptions sessionOptions();

} // namespace moq::test
