// SPDX-License-Identifier: MIT
#include "converter/window/YearBox.h"

#include "widgets/ModifiedKeyText.h"
#include "widgets/PaletteColours.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QTimer>

namespace moq {

YearBox::YearBox(QWidget* parent) : QLineEdit(parent) {}

void YearBox::setForeColor(const QColor& colour) {
    setPaletteColour(*this, QPalette::Text, colour);
}

void YearBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit boxClick();
    }
}

void YearBox::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    const bool selectsAll = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            reason == Qt::ShortcutFocusReason;
    if (!selectsAll) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
    if (!text().isEmpty()) {
        // Once Qt has told of the focus: so the box is heard before its text.
        selectionDue_ = true;
        QTimer::singleShot(0, this, &YearBox::selectAllDue);
    }
}

void YearBox::focusOutEvent(QFocusEvent* event) {
    selectionDue_ = false;
    QLineEdit::focusOutEvent(event);
}

void YearBox::selectAllDue() {
    if (selectionDue_ && hasFocus()) {
        selectAll();
    }
    selectionDue_ = false;
}

void YearBox::keyPressEvent(QKeyEvent* event) {
    selectAllDue(); // a key typed at once replaces the text, as after Qt's own select
    handleWithoutModifiedText(event, [this](QKeyEvent* key) { QLineEdit::keyPressEvent(key); });
}

} // namespace moq
