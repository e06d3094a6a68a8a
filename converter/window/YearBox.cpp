// SPDX-License-Identifier: MIT
#include "converter/window/YearBox.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QTimer>

namespace moq {

YearBox::YearBox(QWidget* parent) : QLineEdit(parent) {}

void YearBox::setForeColor(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, colour);
    setPalette(palette);
}

void YearBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit boxClick();
    }
}

void YearBox::focusInEvent(QFocusEvent* event) {
    if (!text().isEmpty()) {
        QLineEdit::focusInEvent(event);
        return;
    }
    const Qt::FocusReason reason = event->reason();
    QTimer::singleShot(0, this, [this, reason] {
        if (hasFocus()) {
            QFocusEvent again(QEvent::FocusIn, reason);
            QLineEdit::focusInEvent(&again);
        }
    });
}

} // namespace moq
