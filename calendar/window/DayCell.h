// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/model/DayFocus.h"

#include <QLabel>

namespace moq {

// A day cell of the month grid: a label the keyboard can stand on. Only the
// cell with the focus draws a focus outline, and only while it has it; the
// arrow keys, Home and End are handed on as moves to the grid, which knows
// where they lead. For a screen reader it is an item of the grid's list,
// named by its number, that can take the focus on any day.
class DayCell : public QLabel {
    Q_OBJECT

public:
    explicit DayCell(QWidget* parent);

signals:
    void moveKey(DayMove move);
    void focused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace moq
