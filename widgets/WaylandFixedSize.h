// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QtGlobal>

class QWidget;
class QWindow;

namespace moq {

// Keeps a fixed-size window at its size on Wayland, where the compositor,
// not the window, decides its state. Qt tells the compositor that the size
// is fixed (minimum equals maximum), so a tiling compositor floats it and a
// desktop offers no maximise. A compositor may still make it maximised or
// fullscreen: the window asks once to go back to its normal state, and keeps
// the state where the compositor insists, rather than fight it. A resize is
// answered with the window's own size, but where the window is maximised: a
// maximised surface must fill the state.
// When the surface changes size (the decoration Qt draws goes with
// fullscreen and comes back after it), Qt draws the next frames into new
// buffers and fills only what the widgets repaint: the window is painted
// whole in those frames, also where its own size has not changed.
class WaylandFixedSize : public QObject {
    Q_OBJECT

public:
    // Does nothing on any other platform.
    static void keep(QWidget& window);

    // Qt 6.4 bounds a maximised surface by the window's maximum size, and a
    // compositor that gets a surface smaller than it maximised (weston) ends
    // the connection. On such a Qt the Qt window keeps its maximum size only
    // until its first frame is shown, where a tiling compositor decides to
    // float it (sway); one that reads the sizes again later (kwin) offers a
    // maximise there. Qt 6.8 fills the state it is given.
    static constexpr bool kQtBoundsMaximisedSurface = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WaylandFixedSize(QWidget& window);
    void shown();
    void stateGiven();
    void leaveLargerState();
    void settle();
    void beforeFrame();

    QWidget& window_;
    QPointer<QWindow> handle_; // the widget's Qt window, watched for its states
    QSize surface_;            // the window with the decoration Qt draws around it
    int wholeFrames_ = 0;      // frames still to paint whole, after the surface's size changed
    bool tried_ = false;       // asked to leave the larger state the compositor gave
    bool settling_ = false;    // a settle() is queued
    bool boundedUntilShown_ = false; // kQtBoundsMaximisedSurface: until the first frame
};

} // namespace moq
