// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

namespace moq {

// A single-line year box that reports every mouse click inside it, also when
// it already has the focus. Entered by Tab, an empty box has nothing to
// select, and selecting it anyway would move its caret while the focus is
// still on its way: a screen reader would take the caret for the focus and
// say nothing. It takes the focus as from any other reason instead; a box
// with text selects it all once the focus has come, so a reader says the
// box's name before its text, and each once. A key with Alt or Ctrl types
// nothing.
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
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void selectAllDue();

    bool selectionDue_ = false; // entered by a key, its text not yet selected
};

} // namespace moq
