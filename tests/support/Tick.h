// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>
#include <gtest/gtest.h>

namespace moq::test {

// One tick of a running timer, delivered as the event loop delivers it.
inline void tick(QTimer* timer) {
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->isActive());
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

} // namespace moq::test
