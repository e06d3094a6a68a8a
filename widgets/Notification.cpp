// SPDX-License-Identifier: MIT
#include "widgets/Notification.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>

namespace moq {
namespace {

void makeUnseen(QWidget* widget) {
    widget->setGeometry(0, 0, 1, 1);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setFocusPolicy(Qt::NoFocus);
}

} // namespace

Notification::Notification(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("notification"));
    makeUnseen(this);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    window()->installEventFilter(this);
#endif
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void Notification::announce(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    QAccessibleAnnouncementEvent event(this, text);
    QAccessible::updateAccessibility(&event);
}

#else

void Notification::announce(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    auto* said = new QWidget(this);
    said->setObjectName(QStringLiteral("announcement"));
    makeUnseen(said);
    // The text is a label in it, not its name: a reader brailles a
    // notification's labels, and speaks a name that holds them as well.
    // Written first, so the reader finds it when the showing is announced.
    auto* label = new QWidget(said);
    label->setObjectName(QStringLiteral("announcementText"));
    makeUnseen(label);
    label->setAccessibleName(text);
    auto* hideTimer = new QTimer(said);
    hideTimer->setObjectName(QStringLiteral("hideTimer"));
    hideTimer->setSingleShot(true);
    hideTimer->setInterval(kShownFor);
    connect(hideTimer, &QTimer::timeout, said, [said] {
        said->hide();
        QTimer::singleShot(kKeptFor, said, &QObject::deleteLater);
    });
    said->show();
    hideTimer->start();
}

bool Notification::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::Hide) {
        for (QWidget* said : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            delete said;
        }
    }
    return QWidget::eventFilter(watched, event);
}

#endif

} // namespace moq
