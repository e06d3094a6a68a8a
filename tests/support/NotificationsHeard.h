// SPDX-License-Identifier: MIT
// What a window's notification says: each time one of its children shows
// itself, that child's role and name as a screen reader reads them through
// QAccessible at that moment.
#pragma once

#include <QAccessible>
#include <QChildEvent>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QWidget>

#include <vector>

namespace moq::test {

class NotificationsHeard : public QObject {
public:
    explicit NotificationsHeard(QWidget* notification) : notification_(notification) {
        notification_->installEventFilter(this);
        for (QObject* child : notification_->children()) {
            child->installEventFilter(this);
        }
    }

    // The names said, one for each showing of a notification.
    const std::vector<QString>& said() const { return said_; }
    void clear() { said_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == notification_ && event->type() == QEvent::ChildAdded) {
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        } else if (watched->parent() == notification_ && event->type() == QEvent::Show) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(watched);
            if (iface && iface->role() == QAccessible::Notification) {
                said_.push_back(iface->text(QAccessible::Name));
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* notification_;
    std::vector<QString> said_;
};

} // namespace moq::test
