// SPDX-License-Identifier: MIT
// The calendar on a real X display, read back from a screenshot.
#include "calendar/window/Form1.h"
#include "shell/Shell.h"
#include "support/DisplayWaits.h"
#include "support/FakeClock.h"
#include "support/Tick.h"

#include "calendar/window/CaptionFrame.h"
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace moq::test {
namespace {

bool hasColourNear(const QImage& image, const QRect& area, const QColor& colour, int tolerance) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= tolerance &&
                std::abs(c.green() - colour.green()) <= tolerance &&
                std::abs(c.blue() - colour.blue()) <= tolerance) {
                return true;
            }
        }
    }
    return false;
}

TEST(Screenshot, CalendarOf19February2000ShowsItsColours) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    FakeClock clock({{2000, 2, 19}, 10, 0, 0});
    Shell shell(clock);
    shell.start();
    Form1& calendar = *shell.calendar();
    ASSERT_TRUE(waitExposed(&calendar));
    tick(calendar.revealTimer());
    ASSERT_TRUE(waitUntil([&] { return calendar.calendarFrame()->isVisible(); }));

    QWidget* client = calendar.centralWidget();
    const QPoint origin = client->mapToGlobal(QPoint(0, 0));
    QScreen* screen = calendar.screen();
    const qreal ratio = screen->devicePixelRatio();
    auto grab = [&] {
        return screen->grabWindow(0, origin.x(), origin.y(), client->width(), client->height())
            .toImage()
            .scaled(client->size());
    };
    auto cellRect = [&](int index) {
        auto* label = calendar.findChild<QLabel*>(QStringLiteral("LabelDate2_%1").arg(index));
        return QRect(label->mapTo(client, QPoint(0, 0)), label->size());
    };
    const QRect today = cellRect(21);
    // The X server draws in its own time: wait until today's yellow is on the
    // screen.
    const QImage shot = grabWhenDrawn(grab, [&](const QImage& now) {
        return now.size() == client->size() &&
               now.pixelColor(today.left() + 3, today.bottom() - 1) == QColor(255, 255, 0);
    });
    if (const QByteArray path = qgetenv("MOQ_SCREENSHOT"); !path.isEmpty()) {
        shot.save(QString::fromLocal8Bit(path));
    }
    ASSERT_EQ(shot.size(), client->size()) << ratio;

    // The 19th, a Saturday in cell 21, is yellow where no digit is drawn.
    EXPECT_EQ(shot.pixelColor(today.left() + 3, today.bottom() - 1), QColor(255, 255, 0));
    // Another cell is white.
    const QRect other = cellRect(20);
    EXPECT_EQ(shot.pixelColor(other.left() + 3, other.bottom() - 1), QColor(255, 255, 255));
    // Sunday the 13th (cell 15) is drawn in red; Saturday the 12th (cell 14) in blue.
    EXPECT_TRUE(hasColourNear(shot, cellRect(15).adjusted(2, 2, -2, -2), QColor(255, 0, 0), 40));
    EXPECT_TRUE(hasColourNear(shot, cellRect(14).adjusted(2, 2, -2, -2), QColor(0, 0, 255), 40));
    // A weekday cell has no red; the 11th (cell 13) is a holiday and does.
    EXPECT_FALSE(hasColourNear(shot, cellRect(16).adjusted(2, 2, -2, -2), QColor(255, 0, 0), 40));
    EXPECT_TRUE(hasColourNear(shot, cellRect(13).adjusted(2, 2, -2, -2), QColor(255, 0, 0), 40));
    // The window is green below the month buttons, the calendar frame paler.
    EXPECT_EQ(shot.pixelColor(340, 240), QColor(128, 255, 128));
    EXPECT_EQ(shot.pixelColor(4, 40), QColor(192, 255, 192));
}

} // namespace
} // namespace moq::test
