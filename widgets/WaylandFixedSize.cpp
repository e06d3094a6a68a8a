// SPDX-License-Identifier: MIT
#include "widgets/WaylandFixedSize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

namespace moq {
namespace {

constexpr Qt::WindowStates kLarger = Qt::WindowMaximized | Qt::WindowFullScreen;

// Frames painted whole after the surface's size changed: one for each new
// buffer Qt may make while the compositor still holds the others (weston's
// pixman renderer holds the last two).
constexpr int kWholeFrames = 3;

} // namespace

void WaylandFixedSize::keep(QWidget& window) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        new WaylandFixedSize(window);
    }
}

WaylandFixedSize::WaylandFixedSize(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
}

bool WaylandFixedSize::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::Show) {
            shown();
        } else if (event->type() == QEvent::UpdateRequest && handle_) {
            beforeFrame();
        } else if (event->type() == QEvent::Resize && event->spontaneous() && !settling_ &&
                   !(window_.windowState() & Qt::WindowMaximized)) {
            // Queued, so that Qt has first answered with a surface of the
            // size the compositor asked for.
            settling_ = true;
            QMetaObject::invokeMethod(this, &WaylandFixedSize::settle, Qt::QueuedConnection);
        }
    } else if (watched == handle_) {
        // The Qt window hears the states of every configure the compositor
        // sends, also those that change nothing for the widget.
        if (event->type() == QEvent::WindowStateChange && event->spontaneous()) {
            stateGiven();
        }
        if (event->type() == QEvent::Expose) {
            beforeFrame();
        }
        if (event->type() == QEvent::Expose && boundedUntilShown_ && handle_->isExposed()) {
            // Queued: the first frame goes out as the expose is handled.
            boundedUntilShown_ = false;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (handle_) {
                        handle_->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
                    }
                },
                Qt::QueuedConnection);
        }
    }
    return false;
}

void WaylandFixedSize::beforeFrame() {
    // Called before the widget paints what is dirty: what is marked here is
    // painted in this frame.
    const QSize surface = handle_->size().grownBy(handle_->frameMargins());
    if (surface != surface_) {
        surface_ = surface;
        wholeFrames_ = kWholeFrames;
    }
    if (wholeFrames_ > 0) {
        --wholeFrames_;
        // An update of the window repaints none of the opaque widgets in it
        // (the client area): each is marked itself.
        window_.update();
        for (QWidget* child : window_.findChildren<QWidget*>()) {
            child->update();
        }
    }
}

void WaylandFixedSize::shown() {
    // Qt makes a new surface for each show: the compositor decides anew.
    tried_ = false;
    QWindow* handle = window_.windowHandle();
    if (handle != handle_) {
        handle_ = handle;
        handle->installEventFilter(this);
    }
    if constexpr (kQtBoundsMaximisedSurface) {
        handle->setMaximumSize(window_.maximumSize());
        boundedUntilShown_ = true;
    }
}

void WaylandFixedSize::stateGiven() {
    if (!(handle_->windowStates() & kLarger)) {
        tried_ = false;
    } else if (!tried_) {
        tried_ = true;
        // Queued, so that Qt has first answered with a surface of that size.
        QMetaObject::invokeMethod(this, &WaylandFixedSize::leaveLargerState, Qt::QueuedConnection);
    }
    // Given again after that one try: the compositor insists, and the window
    // keeps the state.
}

void WaylandFixedSize::leaveLargerState() {
    if (window_.windowState() & kLarger) {
        window_.setWindowState(window_.windowState() & ~kLarger);
    }
}

void WaylandFixedSize::settle() {
    settling_ = false;
    // A maximised surface must fill the state; a fullscreen one may be
    // smaller, and the compositor shows it on its own background.
    if (!(window_.windowState() & Qt::WindowMaximized) && window_.size() != window_.minimumSize()) {
        window_.resize(window_.minimumSize());
    }
}

} // namespace moq
