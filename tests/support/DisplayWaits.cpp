// SPDX-License-Identifier: MIT
#include "support/DisplayWaits.h"

#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace moq::test {

bool waitUntil(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, displayWaitMs);
}

bool waitExposed(QWidget* window) {
    return QTest::qWaitForWindowExposed(window, displayWaitMs);
}

bool waitActive(QWidget* window) {
    return QTest::qWaitForWindowActive(window, displayWaitMs);
}

QImage grabWhenDrawn(const std::function<QImage()>& grab,
                     const std::function<bool(const QImage&)>& drawn) {
    QImage last;
    EXPECT_TRUE(waitUntil([&] {
        const QImage now = grab();
        const bool steady = !now.isNull() && now == last && drawn(now);
        last = now;
        return steady;
    })) << "the display did not show the picture within "
        << displayWaitMs / 1000 << " s";
    return last;
}

QImage grabWindowWhenDrawn(const QWidget& window) {
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    const auto* main = qobject_cast<const QMainWindow*>(&window);
    const QColor background =
        (main ? main->centralWidget() : &window)->palette().color(QPalette::Window);
    return grabWhenDrawn(
        [&] {
            return window.screen()
                ->grabWindow(0, origin.x(), origin.y(), window.width(), window.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        },
        [&](const QImage& image) {
            return image.pixelColor(image.width() - 2, image.height() - 2) == background;
        });
}

} // namespace moq::test
