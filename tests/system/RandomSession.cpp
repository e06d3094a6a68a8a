// SPDX-License-Identifier: MIT
// The random session: its start, its steps on the calendar and the window
// system, and the checks after every step.
#include "RandomSession.h"
#include "support/Tick.h"

#include "calendar/window/CaptionFrame.h"
#include "calendar/window/Form1.h"
#include "converter/window/Form2.h"
#include "support/CalendarMismatch.h"
#include "support/Events.h"
#include "support/TimeShown.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace moq::test {
namespace {

// An hour in milliseconds, so that a timer set to it stays quiet between steps and the session
// alone decides when it ticks.
constexpr int kNoRealTick = 3600 * 1000;

constexpr char16_t kCalendarCaption[] = u"MOQ-ポムリ-";

// A day of 0 leaves the day out: 2000, 2, 19 gives "2000年2月19日", while 2001, 1 gives "2001年1月".
QString titleOf(int year, int month, int day = 0) {
    QString title = QStringLiteral("%1年%2月").arg(year).arg(month);
    if (day != 0) {
        title += QStringLiteral("%1日").arg(day);
    }
    return title;
}

// The first item that differs between two snapshots.
std::string difference(const QStringList& before, const QStringList& after) {
    for (qsizetype k = 0; k < std::max(before.size(), after.size()); ++k) {
        const QString was = before.value(k);
        const QString is = after.value(k);
        if (was != is) {
            return ": was \"" + was.toStdString() + "\", is \"" + is.toStdString() + "\"";
        }
    }
    return {};
}

} // namespace

RandomSession::RandomSession(std::uint64_t seed) : rng_(seed) {
    const int year = pick(1900, 2200);
    const int month = pick(1, 12);
    clock_.set(year, month, pick(1, reference::monthLength(year, month)), pick(0, 23), pick(0, 59),
               pick(0, 59));
    start_ = clock_.now();
    // Connected before start(), so that a program that ends while starting is noticed too; check()
    // reads the flag.
    QObject::connect(&shell_, &Shell::ended, [this] { ended_ = true; });
    shell_.start();
    calendar_.emplace(*shell_.calendar());
    // Only the session's own ticks count, so that a seed replays exactly.
    shell_.calendar()->clockTimer()->setInterval(kNoRealTick);
    shell_.calendar()->revealTimer()->setInterval(kNoRealTick);

    // Nothing is compared here. The first step() does that after its own action, unless the action
    // is a month click, which replaces these expectations.
    const CivilDate today = start_.date;
    expected_.view = reference::monthView(today.year, today.month);
    expected_.yellowDay = today.day;
    expected_.title = titleOf(today.year, today.month, today.day);
    // The start-up pass leaves the design caption in a month without holidays.
    expected_.caption = expected_.view.captionOnStartUp
                            ? QString::fromStdString(expected_.view.holidayCaption)
                            : QStringLiteral("祝日");
}

std::string RandomSession::startText() const {
    const CivilDate d = start_.date;
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day) +
           " " + std::to_string(start_.hour) + ":" + std::to_string(start_.minute) + ":" +
           std::to_string(start_.second);
}

// Both ends are included, and low must not exceed high. Every random choice draws from the one
// rng_, so an added, dropped or moved draw changes the rest of the session for a given seed.
int RandomSession::pick(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng_);
}

// Called before the window is touched, so that a step that fails already has its own action in the
// list.
void RandomSession::note(std::string action) {
    recent_.push_back(std::to_string(steps_) + ": " + std::move(action));
    if (recent_.size() > 40) {
        recent_.pop_front();
    }
}

bool RandomSession::fail(const std::string& what) {
    failure_ = "step " + std::to_string(steps_) + ": " + what + "\nlast steps:";
    for (const std::string& action : recent_) {
        failure_ += "\n  " + action;
    }
    return false;
}

bool RandomSession::step() {
    ++steps_;
    bool ok = true;
    // Tested first because shown_ keeps naming the window that was minimised.
    if (minimised_) {
        ok = minimisedStep();
    } else if (shown_ == Shown::Calendar) {
        ok = calendarStep();
    } else {
        ok = converterStep();
    }
    if (ok && steps_ % 64 == 0) {
        // Paints what changed, as the event loop would.
        note("process events");
        QCoreApplication::processEvents();
    }
    // check() is skipped after a failed action, since its own fail() could overwrite the first
    // message.
    return ok && check();
}

void RandomSession::settle() {
    // The window system activates a window shown; a user cannot switch
    // windows faster than the program takes its events.
    QCoreApplication::processEvents();
}

// The bounds add up: of 100 rolls, 40 click a month, 18 tick the clock, 16 tick the reveal timer,
// 6 move the clock, 12 switch windows and 8 minimise.
bool RandomSession::calendarStep() {
    const int roll = pick(0, 99);
    if (roll < 40) {
        return clickMonth(pick(1, 12));
    }
    if (roll < 58) {
        return tickClock();
    }
    if (roll < 74) {
        return tickReveal();
    }
    if (roll < 80) {
        jumpClock();
        return true;
    }
    if (roll < 92) {
        return switchWindow();
    }
    return minimise();
}

bool RandomSession::converterStep() {
    const int roll = pick(0, 99);
    // Drawn at every converter step, used or not. True stands for the side of list1, text2 and
    // command1, false for list2, text3 and command2.
    const bool western = pick(0, 1) == 0;
    if (roll < 22) {
        return clickList(western);
    }
    if (roll < 30) {
        pressListKey(western);
        return true;
    }
    if (roll < 42) {
        clickBox(western);
        return true;
    }
    if (roll < 56) {
        return typeIntoBox(western);
    }
    if (roll < 64) {
        return clickCheck();
    }
    if (roll < 82) {
        clickCommand(western);
        return true;
    }
    if (roll < 88) {
        // The calendar's timers are ticked while it is hidden, because its clock must keep time
        // behind the converter.
        return pick(0, 1) == 0 ? tickClock() : tickReveal();
    }
    if (roll < 97) {
        return switchWindow();
    }
    return minimise();
}

bool RandomSession::minimisedStep() {
    const int roll = pick(0, 9);
    if (roll < 3) {
        return restore();
    }
    if (roll < 7) {
        return tickClock();
    }
    if (roll < 9) {
        return tickReveal();
    }
    jumpClock();
    return true;
}

bool RandomSession::clickMonth(int month) {
    const LocalDateTime now = clock_.now();
    note("month button " + std::to_string(month) + " on " + std::to_string(now.date.year) + "-" +
         std::to_string(now.date.month) + "-" + std::to_string(now.date.day));
    Form1& calendar = *shell_.calendar();
    QTest::mouseClick(calendar.monthButton(month), Qt::LeftButton);

    // A month before the current one is next year's.
    const int year = month < now.date.month ? now.date.year + 1 : now.date.year;
    // On 19 February 2000, button 1 gives January 2001 with no yellow day, and button 2 gives
    // February 2000 with the 19th yellow.
    expected_.view = reference::monthView(year, month);
    expected_.yellowDay = month == now.date.month ? now.date.day : 0;
    expected_.title = titleOf(year, month, expected_.yellowDay);
    expected_.caption = QString::fromStdString(expected_.view.holidayCaption);
    // The click must hide the frame, which stays hidden until a reveal tick shows it again.
    if (calendar.calendarFrame()->isVisible()) {
        return fail("the calendar stays visible while it is rebuilt");
    }
    return true;
}

// The clock moves before the tick, so that the label must show the new second. expected_ stays
// untouched: a tick past midnight must not change the month, yellow day or title of the last fill.
bool RandomSession::tickClock() {
    clock_.advanceSeconds(1);
    note("Timer1 tick");
    Form1& calendar = *shell_.calendar();
    tick(calendar.clockTimer());
    calendar.clockTimer()->setInterval(kNoRealTick); // armed anew by the tick
    const LocalDateTime now = clock_.now();
    if (!showsTime(calendar_->clock(), now.hour, now.minute, now.second)) {
        return fail("the clock shows " + calendar_->clock().toStdString());
    }
    return true;
}

bool RandomSession::tickReveal() {
    note("Timer2 tick");
    Form1& calendar = *shell_.calendar();
    tick(calendar.revealTimer());
    calendar.revealTimer()->setInterval(kNoRealTick); // armed anew by the tick
    // isVisible() would be false while the converter is shown, as the calendar window is then
    // hidden; isVisibleTo() asks only about the frame within its window.
    if (!calendar.calendarFrame()->isVisibleTo(&calendar)) {
        return fail("the reveal tick leaves the calendar hidden");
    }
    return true;
}

// expected_ is left alone, since the calendar must keep its last fill until a month button is
// clicked.
void RandomSession::jumpClock() {
    const int roll = pick(0, 9);
    int seconds = 0;
    if (roll < 7) {
        seconds = pick(1, 40 * 86400);
    } else if (roll < 9) {
        seconds = pick(1, 3 * 365 * 86400);
    } else {
        seconds = -pick(1, 400 * 86400); // the system clock set back
    }
    // Outside 1905 to 2290 the roll gives way to a jump of 50 years of 365 days back towards the
    // middle. That is 1,576,800,000 seconds, which fits a 32-bit int; 69 such years would not.
    const int year = clock_.now().date.year;
    if (year > 2290) {
        seconds = -50 * 365 * 86400;
    } else if (year < 1905) {
        seconds = 50 * 365 * 86400;
    }
    clock_.advanceSeconds(seconds);
    note("clock moved by " + std::to_string(seconds) + " s");
}

// A snapshot of the window left behind is taken before the menu click and compared when it
// returns. Ticks and clock jumps may come in between, so the snapshots must hold nothing that
// those change.
bool RandomSession::switchWindow() {
    if (shown_ == Shown::Calendar) {
        note("ザビロ");
        calendarKept_ = calendar_->snapshot();
        clickMenuCommand(*shell_.calendar(), "henmenu");
        settle();
        shown_ = Shown::Converter;
        if (!shell_.converter()) {
            return fail("ザビロ loads no converter");
        }
        // The first visit has no earlier snapshot to compare with. The probe made here also tells
        // check() that there is a converter to look at.
        if (!converter_) {
            converter_.emplace(*shell_.converter());
        } else if (converter_->snapshot() != converterKept_) {
            return fail("the converter comes back changed" +
                        difference(converterKept_, converter_->snapshot()));
        }
        return true;
    }
    note("ポムリ");
    converterKept_ = converter_->snapshot();
    clickMenuCommand(*shell_.converter(), "mainmenu");
    settle();
    shown_ = Shown::Calendar;
    if (calendar_->snapshot() != calendarKept_) {
        return fail("the calendar comes back changed" +
                    difference(calendarKept_, calendar_->snapshot()));
    }
    // A frame that was showing when the user left must be hidden on return, until a reveal tick.
    if (shell_.calendar()->calendarFrame()->isVisible()) {
        return fail("the calendar frame shows before the next tick");
    }
    return true;
}

bool RandomSession::minimise() {
    if (shown_ == Shown::Calendar) {
        note("minimise the calendar");
        calendarKept_ = calendar_->snapshot();
        // The caption belongs to the date at the moment of minimising; later ticks and clock jumps
        // must leave it as it is until the window is restored.
        const CivilDate today = clock_.now().date;
        minimisedTitle_ =
            QString::fromStdString(reference::minimisedCaption(today.year, today.month, today.day));
        shell_.calendar()->showMinimized();
    } else {
        note("minimise the converter");
        converterKept_ = converter_->snapshot();
        shell_.converter()->showMinimized();
    }
    settle();
    minimised_ = true;
    return true;
}

bool RandomSession::restore() {
    minimised_ = false;
    if (shown_ == Shown::Calendar) {
        note("restore the calendar");
        shell_.calendar()->showNormal();
        settle();
        if (calendar_->snapshot() != calendarKept_) {
            return fail("the calendar is restored changed" +
                        difference(calendarKept_, calendar_->snapshot()));
        }
        return true;
    }
    note("restore the converter");
    shell_.converter()->showNormal();
    settle();
    if (converter_->snapshot() != converterKept_) {
        return fail("the converter is restored changed" +
                    difference(converterKept_, converter_->snapshot()));
    }
    return true;
}

// The calendar is checked even while the converter is in front, so that a converter step that
// disturbs it is caught at once.
bool RandomSession::check() {
    if (ended_) {
        return fail("the program ended");
    }
    const std::string calendar = calendarMismatch(*calendar_, expected_.view, expected_.yellowDay,
                                                  expected_.title, expected_.caption);
    if (!calendar.empty()) {
        return fail(calendar);
    }
    // Only a minimised calendar carries the date; minimising the converter leaves the calendar's
    // caption alone.
    const QString caption = minimised_ && shown_ == Shown::Calendar
                                ? minimisedTitle_
                                : QString::fromUtf16(kCalendarCaption);
    if (shell_.calendar()->windowTitle() != caption) {
        return fail("the calendar is captioned " + shell_.calendar()->windowTitle().toStdString());
    }
    // Qt counts a minimised window as visible, so minimised_ plays no part here.
    if (shell_.calendar()->isVisible() != (shown_ == Shown::Calendar)) {
        return fail("the calendar window is not where it should be");
    }
    if (!converter_) {
        return true;
    }
    if (shell_.converter()->isVisible() != (shown_ == Shown::Converter)) {
        return fail("the converter window is not where it should be");
    }
    if (const std::string converter = converterExpected_.mismatch(*converter_);
        !converter.empty()) {
        return fail(converter);
    }
    return true;
}

} // namespace moq::test
