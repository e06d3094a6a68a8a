// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace moq {

// Says a text once through a screen reader without moving the focus: an
// unpainted 1 × 1 child that shows itself anew with the text as its name,
// which a screen reader reads as a notification. It hides with its window,
// so showing the window again says nothing old.
class Notification : public QWidget {
    Q_OBJECT

public:
    explicit Notification(QWidget* parent);

    void announce(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace moq
