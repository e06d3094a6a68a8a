// SPDX-License-Identifier: MIT
#include "widgets/KeepOnScreen.h"

#include "widgets/ScreenPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace moq {
namespace {

// A window manager that insists on its own place (a tiling layout) is asked
// this often in each show, and then left to it.
constexpr int kMaxPutBacks = 2;

constexpr Qt::WindowStates kNotAtItsPlace =
    Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

KeepOnScreen::KeepOnScreen(QWidget& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
}

bool KeepOnScreen::eventFilter(QObject* watched, QEvent* event) {
    // Spontaneous shows and hides are the window manager's (minimising): it
    // keeps such a window's place itself.
    if (watched == &window_ && !event->spontaneous() && event->type() == QEvent::Show) {
        shown();
    } else if (watched == &window_ && !event->spontaneous() && event->type() == QEvent::Hide) {
        // Where the user left it; the window manager may report other
        // places while the window is hidden.
        if (placement_ == Placement::Placed && !(window_.windowState() & kNotAtItsPlace)) {
            place_ = window_.geometry().topLeft();
        }
        placement_ = Placement::NotShown;
    } else if (placement_ == Placement::AwaitingFrame &&
               ((watched == &window_ && event->type() == QEvent::Move) ||
                (watched == window_.windowHandle() && event->type() == QEvent::Expose))) {
        // On X the window manager adds the frame when it maps the window,
        // and while it does the window may report passing positions.
        exposed_ =
            exposed_ || (event->type() == QEvent::Expose && window_.windowHandle()->isExposed());
        settle();
    } else if (placement_ == Placement::Placed && watched == &window_ &&
               event->type() == QEvent::Move && putBacks_ < kMaxPutBacks) {
        // A window manager's late move of its own: the frame put where the
        // client was asked for (or the client where the frame was), by the
        // frame's size exactly. A drag lands anywhere else.
        const QMargins margins = window_.windowHandle()->frameMargins();
        const QPoint offset = window_.geometry().topLeft() - place_;
        const QPoint frame(margins.left(), margins.top());
        if (!frame.isNull() && (offset == frame || offset == -frame)) {
            ++putBacks_;
            window_.setGeometry(QRect(place_, window_.size()));
        }
    }
    return QObject::eventFilter(watched, event);
}

void KeepOnScreen::shown() {
    // Called before the window is mapped: the place asked for is the
    // window's own on its first show, the kept one after.
    opening_ = firstShow_;
    if (firstShow_) {
        firstShow_ = false;
        place_ = window_.geometry().topLeft();
    } else if (window_.geometry().topLeft() != place_) {
        window_.setGeometry(QRect(place_, window_.size()));
    }
    placement_ = Placement::AwaitingFrame;
    putBacks_ = 0;
    exposed_ = false;
    window_.windowHandle()->installEventFilter(this);
    settle();
}

void KeepOnScreen::settle() {
    // While the window manager reparents the window, Qt can report margins
    // made from the passing geometry, some of them negative: not a frame.
    const QMargins margins = window_.windowHandle()->frameMargins();
    const bool framed = !margins.isNull() && margins.left() >= 0 && margins.top() >= 0 &&
                        margins.right() >= 0 && margins.bottom() >= 0;
    if (opening_) {
        // Wholly on the screen, frame included, as far as the frame is known.
        const QRect frame =
            QRect(place_, window_.size()).marginsAdded(framed ? margins : QMargins());
        const QPoint inside = placedInside(frame, window_.screen()->availableGeometry());
        if (inside != frame.topLeft()) {
            place_ += inside - frame.topLeft();
            window_.setGeometry(QRect(place_, window_.size()));
        }
    }
    // The frame a window had before it was hidden tells nothing of where
    // the window manager puts it now: judged once it is on the screen, when
    // the frame is known (none, from a window manager that draws none).
    if (!exposed_) {
        return;
    }
    if (window_.geometry().topLeft() != place_ && putBacks_ < kMaxPutBacks &&
        !(window_.windowState() & kNotAtItsPlace)) {
        ++putBacks_;
        window_.setGeometry(QRect(place_, window_.size()));
    }
    if (window_.geometry().topLeft() == place_ || putBacks_ >= kMaxPutBacks) {
        placement_ = Placement::Placed;
        opening_ = false;
        window_.windowHandle()->removeEventFilter(this);
    }
}

} // namespace moq
