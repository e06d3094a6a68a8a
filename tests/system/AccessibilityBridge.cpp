// SPDX-License-Identifier: MIT
#include "AccessibilityBridge.h"

#include "support/DisplayWaits.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>

namespace moq::test {

// Makes one blocking D-Bus call, then waits on Qt's own state, with a separate error text for each
// step that fails.
QString startAccessibilityBridge() {
    const QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(ask, QDBus::Block, displayWaitMs);
    // A timeout or an absent service also comes back as a message, of error type, so this test
    // catches those too.
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return QStringLiteral("no accessibility bus: ") + reply.errorMessage();
    }
    if (!waitUntil([] { return QAccessible::isActive(); })) {
        return QStringLiteral("the accessibility bridge is off");
    }
    return {};
}

} // namespace moq::test
