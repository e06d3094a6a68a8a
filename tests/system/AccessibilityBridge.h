// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace moq::test {

// Turns Qt's accessibility bridge on as a screen reader does: it asks the
// session's accessibility bus for its address, which starts the bus, and
// waits until Qt is active. Empty when on; otherwise what failed.
QString startAccessibilityBridge();

} // namespace moq::test
