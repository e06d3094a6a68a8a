// SPDX-License-Identifier: MIT
#include "converter/window/YearBox.h"

#include "widgets/ModifiedKeyText.h"
#include "widgets/PaletteColours.h"

#include <QFocusEvent>
#include <QMouseEvent>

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
    if (selectsAll && text().isEmpty()) {
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plain);
        return;
    }
    QLineEdit::focusInEvent(event);
}

void YearBox::keyPressEvent(QKeyEvent* event) {
    handleWithoutModifiedText(event, [this](QKeyEvent* key) { QLineEdit::keyPressEvent(key); });
}

} // namespace moq
