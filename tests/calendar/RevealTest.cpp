// SPDX-License-Identifier: MIT
// The reveal: the calendar frame stays hidden while it is built or rebuilt
// and comes back at the next tick of Timer2.
#include "CalendarWindowFixture.h"

namespace moq::test {
namespace {

using CalendarReveal = CalendarWindow;

TEST_F(CalendarReveal, FrameHiddenAfterStartWhileTheRestOfTheWindowShows) {
    startOn(2000, 2, 19);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(frame1()->isVisible());
    EXPECT_TRUE(child(QStringLiteral("Frame2"))->isVisible());
    EXPECT_TRUE(child(QStringLiteral("cmdMonth_1"))->isVisible());
    EXPECT_TRUE(child(QStringLiteral("Command1"))->isVisible());
}

TEST_F(CalendarReveal, BothTimersRunEverySecondAfterStart) {
    startOn(2000, 2, 19);
    for (const char* name : {"Timer1", "Timer2"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(timer(name)->isActive());
        EXPECT_EQ(timer(name)->interval(), 1000);
        EXPECT_FALSE(timer(name)->isSingleShot());
    }
}

TEST_F(CalendarReveal, Timer2TickShowsTheFrame) {
    startOn(2000, 2, 19);
    tick(form->revealTimer());
    EXPECT_TRUE(frame1()->isVisible());
    tick(form->revealTimer()); // a tick while visible changes nothing
    EXPECT_TRUE(frame1()->isVisible());
    EXPECT_TRUE(timer("Timer2")->isActive()) << "Timer2 is never disabled";
}

TEST_F(CalendarReveal, TheRealTickShowsTheFrame) {
    startOn(2000, 2, 19);
    EXPECT_TRUE(QTest::qWaitFor([this] { return frame1()->isVisible(); }, 5000));
}

TEST_F(CalendarReveal, MonthButtonHidesTheFrameUntilTheNextTick) {
    startOn(2000, 2, 19);
    tick(form->revealTimer());
    clickMonth(5);
    EXPECT_FALSE(frame1()->isVisible());
    EXPECT_TRUE(timer("Timer2")->isActive());
    EXPECT_EQ(text("LabelDate1"), QStringLiteral("2000年5月")) << "rebuilt while hidden";
    tick(form->revealTimer());
    EXPECT_TRUE(frame1()->isVisible());
}

TEST_F(CalendarReveal, MonthButtonDoesNotRestartARunningTimer2) {
    startOn(2000, 2, 19);
    QTimer* timer2 = timer("Timer2");
    // Let part of the second pass, so a restart would show.
    ASSERT_TRUE(QTest::qWaitFor([timer2] { return timer2->remainingTime() < 700; }, 5000));
    const int before = timer2->remainingTime();
    clickMonth(5);
    EXPECT_TRUE(timer2->isActive());
    EXPECT_LE(timer2->remainingTime(), before);
}

} // namespace
} // namespace moq::test
