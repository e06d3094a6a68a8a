// SPDX-License-Identifier: MIT
#include "widgets/KeepOnScreen.h"

#include "widgets/ScreenPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace moq {

KeepOnScreen::KeepOnScreen(QWidget& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
}

bool KeepOnScreen::eventFilter(QObject* watched, QEvent* event) {
    // On X the window manager adds the frame when it maps the window, and
    // while it does the window may report passing positions: so the check
    // is made on the place asked for, once when the window is shown and
    // again at each move or exposure until the frame is known.
    if (watched == &window_ && event->type() == QEvent::Show && placement_ == Placement::NotShown) {
        placement_ = Placement::AwaitingFrame;
        placed_ = window_.geometry();
        window_.windowHandle()->installEventFilter(this);
        keepOnScreen();
    } else if (placement_ == Placement::AwaitingFrame &&
               ((watched == &window_ && event->type() == QEvent::Move) ||
                (watched == window_.windowHandle() && event->type() == QEvent::Expose))) {
        keepOnScreen();
    }
    return QObject::eventFilter(watched, event);
}

void KeepOnScreen::keepOnScreen() {
    // While the window manager reparents the window, Qt can report margins
    // made from the passing geometry, some of them negative: not a frame.
    QMargins margins = window_.windowHandle()->frameMargins();
    if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0) {
        margins = QMargins();
    }
    const QRect frame = placed_.marginsAdded(margins);
    const QPoint inside = placedInside(frame, window_.screen()->availableGeometry());
    if (inside != frame.topLeft()) {
        placed_.translate(inside - frame.topLeft());
        window_.setGeometry(placed_);
    }
    if (!margins.isNull()) {
        placement_ = Placement::Placed;
        window_.windowHandle()->removeEventFilter(this);
    }
}

} // namespace moq
