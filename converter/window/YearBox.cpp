// SPDX-License-Identifier: MIT
#include "converter/window/YearBox.h"

#include <QMouseEvent>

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

} // namespace moq
