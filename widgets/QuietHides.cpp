// SPDX-License-Identifier: MIT
#include "widgets/QuietHides.h"

#include <QAccessible>
#include <QWidget>

namespace moq {
namespace {

// Qt hides a widget's children before it tells of the widget itself, so a
// child whose parent is already hidden is one of those.
bool hiddenWithItsParent(const QAccessibleEvent* event) {
    if (event->type() != QAccessible::ObjectHide) {
        return false;
    }
    const auto* widget = qobject_cast<const QWidget*>(event->object());
    return widget && !widget->isWindow() && widget->parentWidget() &&
           !widget->parentWidget()->isVisible();
}

void passOn(QAccessibleEvent* event) {
    if (hiddenWithItsParent(event)) {
        return;
    }
    // Qt sends an update on to the screen reader when no handler is set.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passOn);
}

} // namespace

void installQuietHides() {
    QAccessible::installUpdateHandler(passOn);
}

} // namespace moq
