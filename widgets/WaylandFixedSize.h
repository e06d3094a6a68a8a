// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

namespace moq {

// Keeps a fixed-size window at its size on Wayland, where the compositor,
// not the window's hints, decides whether it may be maximised, made
// fullscreen or resized. Qt 6.4 bounds a maximised surface by the window's
// maximum size, and a compositor that gets a surface of the wrong size ends
// the connection. So the window has no maximum size there, goes back to its
// normal state when another arrives, and back to its size after a drag.
class WaylandFixedSize : public QObject {
    Q_OBJECT

public:
    // Does nothing on any other platform.
    static void keep(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WaylandFixedSize(QWidget& window);
    void settle();

    QWidget& window_;
    bool settling_ = false; // a settle() is queued
};

} // namespace moq
