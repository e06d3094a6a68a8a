// SPDX-License-Identifier: MIT
#include "widgets/AccessibleRoles.h"

#include "widgets/LineEditAccessible.h"
#include "widgets/Notification.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace moq {
namespace {

// What a notification says: each of its children, named by its text.
class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QWidget* said)
        : QAccessibleWidget(said, QAccessible::Notification) {}
};

QAccessibleInterface* ourRoles(const QString& /*className*/, QObject* object) {
    if (auto* said = qobject_cast<QWidget*>(object);
        said && qobject_cast<Notification*>(said->parentWidget())) {
        return new NotificationAccessible(said);
    }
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
