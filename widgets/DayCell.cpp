// SPDX-License-Identifier: MIT
#include "widgets/DayCell.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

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
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(1, 1, -1, -1);
    option.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

DayList::DayList(QWidget* parent) : QWidget(parent) {}

} // namespace moq
