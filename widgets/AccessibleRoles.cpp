// SPDX-License-Identifier: MIT
#include "widgets/AccessibleRoles.h"

#include "widgets/LineEditAccessible.h"
#include "widgets/Notification.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace moq {
namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// What a notification says before Qt 6.8: each of its children, named by its
// text.
class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QWidget* said)
        : QAccessibleWidget(said, QAccessible::Notification) {}
};
#endif

QAccessibleInterface* ourRoles(const QString& /*className*/, QObject* object) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (auto* said = qobject_cast<QWidget*>(object);
        said && qobject_cast<Notification*>(said->parentWidget())) {
        return new NotificationAccessible(said);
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
