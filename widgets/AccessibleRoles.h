// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QObject>

namespace moq {

// Gives every `Widget` the accessible interface `Accessible`, which is made
// from a `Widget*`. Installed once, however often asked: call it from the
// widget's constructor.
template <typename Widget, typename Accessible> void installAccessibleFor() {
    constexpr QAccessible::InterfaceFactory factory = [](const QString& /*className*/,
                                                         QObject* object) -> QAccessibleInterface* {
        auto* widget = qobject_cast<Widget*>(object);
        return widget ? new Accessible(widget) : nullptr;
    };
    QAccessible::removeFactory(factory);
    QAccessible::installFactory(factory);
}

// Gives the widgets both windows use the roles a screen reader needs to read
// them well: a notification's text is a notification (before Qt 6.8, which
// announces it by an event of its own), and, where this Qt's own would not, a
// line edit answers every request for its words and lines
// (LineEditAccessible). Install once, after the application is made.
void installAccessibleRoles();

} // namespace moq
