// SPDX-License-Identifier: MIT
// What a window's notification says, as a screen reader's bridge gets it.
// From Qt 6.8, each of Qt's announcement events of the notification, taken
// from Qt's update handler slot while this lives. Before, each time one of
// its children shows itself, that child's role and text as a screen reader
// reads them through QAccessible at that moment.
#pragma once

#include <QAccessible>
#include <QChildEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

#include <vector>

namespace moq::test {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// One at a time, a child of the application, so that Qt's handler, a plain
// function, finds it.
class NotificationsHeard : public QObject {
public:
    explicit NotificationsHeard(QWidget* notification)
        : QObject(QCoreApplication::instance()), notification_(notification) {
        replaced_ = QAccessible::installUpdateHandler(update);
    }
    ~NotificationsHeard() override { QAccessible::installUpdateHandler(replaced_); }
    NotificationsHeard(const NotificationsHeard&) = delete;
    NotificationsHeard& operator=(const NotificationsHeard&) = delete;

    // The texts said, one for each announcement of the notification.
    const std::vector<QString>& said() const { return said_; }
    void clear() { said_.clear(); }

private:
    static void update(QAccessibleEvent* event) {
        NotificationsHeard* self = nullptr;
        for (QObject* child : QCoreApplication::instance()->children()) {
            if (auto* heard = dynamic_cast<NotificationsHeard*>(child)) {
                self = heard;
            }
        }
        if (!self) {
            return; // cannot be: only one of us, while it lives, puts this in the slot
        }
        if (event->type() == QAccessible::Announcement && event->object() == self->notification_) {
            self->said_.push_back(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
        }
        self->handOn(event);
    }

    // Every update goes on, once, to the handler replaced, or Qt's own way.
    void handOn(QAccessibleEvent* event) {
        if (replaced_) {
            replaced_(event);
            // One that sent it Qt's own way may have put itself back in the
            // slot: the slot is ours again.
            const QAccessible::UpdateHandler now = QAccessible::installUpdateHandler(update);
            if (now != replaced_) {
                QAccessible::installUpdateHandler(now);
            }
            return;
        }
        const QAccessible::UpdateHandler held = QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(held);
    }

    QWidget* notification_;
    QAccessible::UpdateHandler replaced_ = nullptr;
    std::vector<QString> said_;
};

#else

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
                said_.push_back(textOf(iface));
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // What a reader reads of a notification: its name and its labels.
    static QString textOf(QAccessibleInterface* iface) {
        QStringList parts;
        if (!iface->text(QAccessible::Name).isEmpty()) {
            parts << iface->text(QAccessible::Name);
        }
        for (int k = 0; k < iface->childCount(); ++k) {
            if (iface->child(k)->role() == QAccessible::StaticText) {
                parts << iface->child(k)->text(QAccessible::Name);
            }
        }
        return parts.join(QLatin1Char(' '));
    }

    QWidget* notification_;
    std::vector<QString> said_;
};

#endif

} // namespace moq::test
