// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace moq {

// A day cell of the month grid: a label the keyboard can stand on. Only the
// cell with the focus draws a focus outline, and only while it has it; the
// arrow keys, Home and End are handed on to the window, which knows where
// they lead.
class DayCell : public QLabel {
    Q_OBJECT

public:
    explicit DayCell(QWidget* parent);

signals:
    void moveKey(int key); // Qt::Key_Left ... Qt::Key_End
    void focused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The day cells of one month as one list for a screen reader, named by the
// month it shows. It paints nothing of its own; its items are the cells
// that hold a day.
class DayList : public QWidget {
    Q_OBJECT

public:
    explicit DayList(QWidget* parent);
};

} // namespace moq
