// SPDX-License-Identifier: MIT
#include "widgets/SettledFocus.h"

#include <QWidget>

namespace moq {
namespace {

bool isChoice(QAccessible::Event type) {
    return type == QAccessible::Selection || type == QAccessible::SelectionAdd ||
           type == QAccessible::SelectionRemove;
}

} // namespace

SettledFocus::SettledFocus(Send send, QObject* parent) : QObject(parent), send_(std::move(send)) {
    rest_.setSingleShot(true);
    rest_.setInterval(kRestMs);
    connect(&rest_, &QTimer::timeout, this, &SettledFocus::tell);
}

// An item is one of its view's group; a widget, one of its parent's.
QObject* SettledFocus::groupOf(QObject* object, int child) {
    if (child >= 0) {
        return object;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    return widget ? widget->parentWidget() : nullptr;
}

bool SettledFocus::holdsChoiceOf(const QAccessibleEvent* event) const {
    return focus_ && isChoice(event->type()) && event->object() == focus_->object;
}

void SettledFocus::take(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus) {
        QObject* group = groupOf(event->object(), event->child());
        const bool step = group && group == lastGroup_;
        if (focus_ && groupOf(focus_->object, focus_->child) != group) {
            tell();
        }
        lastGroup_ = group;
        const bool quick = step && sinceStep_.isValid() && sinceStep_.elapsed() < kRestMs;
        if (step) {
            sinceStep_.start();
        } else {
            sinceStep_.invalidate(); // a run ends in another control
        }
        if (quick) {
            focus_ = Held{event->object(), event->child(), event->type()};
            rest_.start();
            return;
        }
        tell(); // the choice this step made comes first
        send_(event);
        return;
    }
    // The choice a list's step makes comes before its focus; held, once a
    // step is held, it is told with it.
    if (isChoice(event->type()) && groupOf(event->object(), event->child()) == lastGroup_ &&
        (focus_ || lastGroup_ == event->object())) {
        if (event->type() == QAccessible::SelectionRemove) {
            tell();
            send_(event);
            return;
        }
        choice_ = Held{event->object(), event->child(), event->type()};
        rest_.start();
        return;
    }
    tell();
    send_(event);
}

void SettledFocus::tell() {
    rest_.stop();
    std::optional<Held> choice = std::exchange(choice_, std::nullopt);
    std::optional<Held> focus = std::exchange(focus_, std::nullopt);
    if (choice) {
        send(*choice);
    }
    if (focus) {
        // Gone elsewhere meanwhile (the window hidden): nothing to tell.
        auto* widget = qobject_cast<QWidget*>(focus->object.data());
        if (widget && widget->hasFocus()) {
            send(*focus);
        }
    }
}

void SettledFocus::send(const Held& held) {
    if (!held.object) {
        return;
    }
    QAccessibleEvent event(held.object, held.type);
    event.setChild(held.child);
    send_(&event);
}

} // namespace moq
