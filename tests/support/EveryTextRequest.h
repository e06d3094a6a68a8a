// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace moq::test {

// Every request a screen reader makes of a text for its pieces: each
// boundary at each offset from -1 to one past the end, the piece at the
// offset, before it and after it. A request that has not returned within the
// time limit ends the test program with its name, as a frozen program never
// answers; a watchdog thread keeps the time.
class EveryTextRequest {
public:
    explicit EveryTextRequest(std::chrono::milliseconds limit = std::chrono::seconds(5));
    ~EveryTextRequest();
    EveryTextRequest(const EveryTextRequest&) = delete;
    EveryTextRequest& operator=(const EveryTextRequest&) = delete;

    // What an answer must be: a piece of the text, the text between its
    // offsets, or none (empty, -1 and -1); and, in place, also where it was
    // asked for: holding the offset (at), ending at or before it (before),
    // starting at or after it (after), the whole text for no boundary.
    enum class Rules { PieceOfTheText, PieceInPlace };

    // The answers that break the rules, one line each.
    std::vector<std::string> wrongAnswers(QObject* widget, Rules rules);

private:
    void watch();
    void arm(std::string request);
    void disarm();

    std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string request_;  // the request running, empty between requests
    long long serial_ = 0; // counts requests, so a new one restarts the clock
    bool stopping_ = false;
    std::thread watchdog_;
};

} // namespace moq::test
