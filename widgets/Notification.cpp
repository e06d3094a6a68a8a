// SPDX-License-Identifier: MIT
#include "widgets/Notification.h"

namespace moq {

Notification::Notification(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("notification"));
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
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

} // namespace moq
