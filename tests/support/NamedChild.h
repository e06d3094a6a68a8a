// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <gtest/gtest.h>

namespace moq::test {

// A window's control by its object name; a failure, not a crash later, when
// there is none.
template <typename T> T* namedChild(const QObject& parent, const QString& name) {
    T* child = parent.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}

} // namespace moq::test
