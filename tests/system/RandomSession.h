// SPDX-License-Identifier: MIT
#pragma once

#include "ConverterReference.h"
#include "shell/Shell.h"
#include "support/CalendarProbe.h"
#include "support/ConverterProbe.h"
#include "support/FakeClock.h"
#include "support/ReferenceCalendar.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>

namespace moq::test {

// A user let loose on both windows: random clicks, keys, ticks, switches and
// clock changes, each followed by a check of everything that must always
// hold. The same seed gives the same session.
class RandomSession {
public:
    explicit RandomSession(std::uint64_t seed);

    // One random step and the checks after it; false once a check fails.
    bool step();

    const std::string& failure() const { return failure_; }
    std::string startText() const;

private:
    enum class Shown { Calendar, Converter };

    // What the calendar must show: the month of its last fill.
    struct Expected {
        reference::MonthView view;
        int yellowDay = 0; // 0 unless the fill was for today's month
        QString title;
        QString caption;
    };

    int pick(int low, int high);
    void note(std::string action);
    bool fail(const std::string& what);
    bool check();
    void settle();

    bool calendarStep();
    bool converterStep();
    bool minimisedStep();

    bool clickMonth(int month);
    bool tickClock();
    bool tickReveal();
    void jumpClock();
    bool switchWindow();
    bool minimise();
    bool restore();
    bool clickList(bool western);
    void pressListKey(bool western);
    void clickBox(bool western);
    bool typeIntoBox(bool western);
    bool clickCheck();
    void clickCommand(bool western);

    std::mt19937_64 rng_;
    FakeClock clock_;
    Shell shell_{clock_};
    bool ended_ = false;
    std::optional<CalendarProbe> calendar_;
    std::optional<ConverterProbe> converter_;
    ConverterReference converterExpected_;
    Expected expected_;
    Shown shown_ = Shown::Calendar;
    bool minimised_ = false;
    QString minimisedTitle_;
    QStringList calendarKept_;  // taken on hiding or minimising
    QStringList converterKept_; // likewise
    LocalDateTime start_;
    int steps_ = 0;
    std::string failure_;
    std::deque<std::string> recent_;
};

} // namespace moq::test
