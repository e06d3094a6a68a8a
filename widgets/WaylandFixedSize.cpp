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
    if (watched != &window_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Show:
        // The widget keeps its fixed size; only its Qt window, which a
        // maximised surface is bounded by, has none.
        window_.windowHandle()->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        break;
    case QEvent::WindowStateChange:
    case QEvent::Resize:
        // Only what the compositor asked for; queued, so that Qt has first
        // answered with a surface of that size.
        if (event->spontaneous() && !settling_) {
            settling_ = true;
            QMetaObject::invokeMethod(this, &WaylandFixedSize::settle, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return false;
}

void WaylandFixedSize::settle() {
    settling_ = false;
    if (window_.windowState() & kLarger) {
        window_.setWindowState(window_.windowState() & ~kLarger);
    } else if (window_.size() != window_.minimumSize()) {
        window_.resize(window_.minimumSize());
    }
}

} // namespace moq
