// SPDX-License-Identifier: MIT
#include "widgets/DayCell.h"

#include <QKeyEvent>
#include <QPainter>

namespace moq {

DayCell::DayCell(QWidget* parent) : QLabel(parent) {
    // Reached by Tab and the arrow keys, never by a click.
    setFocusPolicy(Qt::NoFocus);
}

void DayCell::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            emit moveKey(event->key());
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void DayCell::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    emit focused();
}

void DayCell::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // The style's own focus frame is too faint on the white cells to find
    // the day by; the palette's highlight colour, two pixels wide, is not.
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Active, QPalette::Highlight), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
}

DayList::DayList(QWidget* parent) : QWidget(parent) {}

} // namespace moq
