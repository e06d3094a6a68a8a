// SPDX-License-Identifier: MIT
#include "widgets/Notification.h"

#include <QEvent>

namespace moq {

Notification::Notification(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("notification"));
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    window()->installEventFilter(this);
}

void Notification::announce(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    // The name first, so the reader finds it when the showing is announced.
    setAccessibleName(text);
    hide();
    show();
}

bool Notification::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::Hide) {
        hide();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace moq
