// SPDX-License-Identifier: MIT
#include "widgets/AccessibleRoles.h"

#include "widgets/LineEditAccessible.h"
#include "widgets/Notification.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace moq {
namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// What a notification says before Qt 6.8: each of its children, holding its
// text as a label.
class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QWidget* said)
        : QAccessibleWidget(said, QAccessible::Notification) {}
};

// A notification's text: a label that still shows once its notification
// has hidden, for a reader that comes to the notification late; a review of
// the window passes the hidden notification by, and the label with it.
class NotificationTextAccessible : public QAccessibleWidget {
public:
    explicit NotificationTextAccessible(QWidget* text)
        : QAccessibleWidget(text, QAccessible::StaticText) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = false;
        return s;
    }
};

bool isNotification(const QWidget* widget) {
    return widget && qobject_cast<Notification*>(widget->parentWidget());
}
#endif

QAccessibleInterface* ourRoles(const QString& /*className*/, QObject* object) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (auto* widget = qobject_cast<QWidget*>(object)) {
        if (isNotification(widget)) {
            return new NotificationAccessible(widget);
        }
        if (isNotification(widget->parentWidget())) {
            return new NotificationTextAccessible(widget);
        }
    }
#endif
    // A spin box reads its own line edit, as Qt has it; a Qt without the
    // line edit's faults reads every one.
    if (auto* edit = qobject_cast<QLineEdit*>(object);
        edit && edit->objectName() != QLatin1String("qt_spinbox_lineedit") &&
        LineEditAccessible::neededOnThisQt()) {
        return new LineEditAccessible(edit);
    }
    return nullptr;
}

} // namespace

void installAccessibleRoles() {
    QAccessible::removeFactory(ourRoles); // installed once, however often asked
    QAccessible::installFactory(ourRoles);
}

} // namespace moq
