// SPDX-License-Identifier: MIT
#include "support/DisplayWaits.h"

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

} // namespace moq::test
