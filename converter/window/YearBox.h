// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

namespace moq {

// A single-line year box that reports every mouse click inside it, also when
// it already has the focus.
class YearBox : public QLineEdit {
    Q_OBJECT

public:
    explicit YearBox(QWidget* parent);

    void setForeColor(const QColor& colour);

signals:
    void boxClick();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace moq
