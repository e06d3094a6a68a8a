// SPDX-License-Identifier: MIT
#include "widgets/HeldAltCopies.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace moq {

HeldAltCopies::HeldAltCopies(QWidget& window) : QObject(&window) {
    window.installEventFilter(this);
}

void HeldAltCopies::own(const std::function<void()>& send) {
    const bool before = own_;
    own_ = true;
    send();
    own_ = before;
}

bool HeldAltCopies::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Alt && key->key() != Qt::Key_Meta) {
        return false;
    }
    // The window system's press carries its time; the bridge's copy of it,
    // later or never when no reader listens, carries none.
    if (key->timestamp() != 0) {
        ++uncopied_;
        return false;
    }
    if (own_ || uncopied_ == 0) {
        return false;
    }
    --uncopied_;
    return true;
}

} // namespace moq
