// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

namespace moq {

// A single-line year box that reports every mouse click inside it, also when
// it already has the focus. An empty box takes the focus one event-loop turn
// late: its caret would otherwise reach a screen reader before the focus
// does, and the reader would take the caret for the focus and say nothing.
class YearBox : public QLineEdit {
    Q_OBJECT

public:
    explicit YearBox(QWidget* parent);

    void setForeColor(const QColor& colour);

signals:
    void boxClick();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace moq
