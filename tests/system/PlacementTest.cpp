// SPDX-License-Identifier: MIT
// Where both windows open on a 1280 x 1024 screen with a window manager: at
// their designed places at scale 1; at scale 2 wholly on the screen, frame
// included, moved no further than that takes.
#include "calendar/window/Form1.h"
#include "converter/window/Form2.h"
#include "shell/Shell.h"
#include "support/DisplayWaits.h"
#include "support/FakeClock.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace moq::test {
namespace {

struct Opened {
    QRect frame;     // logical, as the window manager framed it
    QPoint client;   // the client area's corner on the screen
    QRect available; // the screen's available area
};

Opened open(QMainWindow& window) {
    EXPECT_TRUE(waitExposed(&window));
    QWindow* handle = window.windowHandle();
    EXPECT_TRUE(waitUntil([&] { return !handle->frameMargins().isNull(); }))
        << "no frame from the window manager";
    // Under load the window manager's moves come late: first until the frame
    // is on the screen, if it gets there, then any move after that.
    // The assertions below say whether it got there.
    static_cast<void>(waitUntil(
        [&] { return window.screen()->availableGeometry().contains(handle->frameGeometry()); }));
    QTest::qWait(300);
    return {handle->frameGeometry(), window.centralWidget()->mapToGlobal(QPoint(0, 0)),
            window.screen()->availableGeometry()};
}

void expectOpened(const Opened& opened, QPoint designedClient, const char* name) {
    SCOPED_TRACE(name);
    const qreal scale = qApp->devicePixelRatio();
    EXPECT_TRUE(opened.available.contains(opened.frame))
        << "frame " << opened.frame.x() << "," << opened.frame.y() << " " << opened.frame.width()
        << "x" << opened.frame.height();
    if (scale == 1.0 || opened.frame.right() < opened.available.right()) {
        EXPECT_EQ(opened.client, designedClient) << "moved though it fitted";
    } else {
        // Moved left just so far that the frame's right edge meets the
        // screen's; the height fits, so it stays at its designed height.
        EXPECT_EQ(opened.frame.right(), opened.available.right());
        EXPECT_EQ(opened.client.y(), designedClient.y());
    }
}

TEST(Placement, BothWindowsOpenOnTheScreen) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const qreal scale = qEnvironmentVariable("MOQ_EXPECTED_SCALE", QStringLiteral("1")).toDouble();
    ASSERT_EQ(qApp->devicePixelRatio(), scale);
    FakeClock clock({{2000, 2, 19}, 10, 0, 0});
    Shell shell(clock);
    shell.start();
    // Client areas at 6675, 1095 and 3345, 2460 twips.
    const Opened calendar = open(*shell.calendar());
    expectOpened(calendar, QPoint(445, 73), "calendar");
    if (scale == 2.0) {
        EXPECT_LT(calendar.client.x(), 445) << "the calendar does not fit where designed";
    }
    shell.showConverter();
    expectOpened(open(*shell.converter()), QPoint(223, 164), "converter");
}

} // namespace
} // namespace moq::test
