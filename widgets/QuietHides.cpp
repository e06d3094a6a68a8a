// SPDX-License-Identifier: MIT
#include "widgets/QuietHides.h"

#include "widgets/QtFaults.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace moq {
namespace {

// The widgets Qt tells of as hidden when `widget` hides: each one under it,
// down through those not hidden on their own, that is no window of its own.
void addThoseToldOf(const QWidget* widget, QSet<const QObject*>& told) {
    for (const QObject* object : widget->children()) {
        const auto* child = qobject_cast<const QWidget*>(object);
        if (child && !child->isWindow() && !child->testAttribute(Qt::WA_WState_Hidden)) {
            told.insert(child);
            addThoseToldOf(child, told);
        }
    }
}

} // namespace

QuietHides::QuietHides(QCoreApplication* app) : QObject(app) {
    app->installEventFilter(this);
}

QuietHides::~QuietHides() {
    stepAside();
}

// Qt sends a widget its hide event before it hides the children, and tells
// of the widget itself last.
bool QuietHides::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Hide || event->spontaneous() || !watched->isWidgetType() ||
        inSlot_ || !QAccessible::isActive()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow() && !(widget->parentWidget() && widget->parentWidget()->isVisible())) {
        return false; // hidden with its parent: one of the children
    }
    addThoseToldOf(widget, children_);
    if (!children_.isEmpty()) {
        hiding_ = widget;
        replaced_ = QAccessible::installUpdateHandler(update);
        inSlot_ = true;
    }
    return false;
}

void QuietHides::update(QAccessibleEvent* event) {
    QuietHides* self = nullptr;
    for (QuietHides* quiet :
         QCoreApplication::instance()->findChildren<QuietHides*>(Qt::FindDirectChildrenOnly)) {
        if (quiet->inSlot_) {
            self = quiet;
        }
    }
    if (!self) {
        return; // cannot be: the slot is ours only while one of us is in it
    }
    const bool child =
        event->type() == QAccessible::ObjectHide && self->children_.remove(event->object());
    // After the last child, or at the latest the widget itself, the slot
    // is Qt's again.
    if (self->children_.isEmpty() || event->object() == self->hiding_) {
        self->stepAside();
    }
    if (!child) {
        self->handOn(event);
    }
}

void QuietHides::stepAside() {
    if (inSlot_) {
        QAccessible::installUpdateHandler(replaced_);
        inSlot_ = false;
    }
    children_.clear();
    hiding_.clear();
}

void QuietHides::handOn(QAccessibleEvent* event) {
    if (replaced_) {
        replaced_(event);
        return;
    }
    // No handler was there: Qt's own way on to the screen reader, which is
    // the same call with the slot empty. On it Qt takes its step before the
    // handler once more, which only a table's model change has, and no
    // widget's hide makes one.
    const bool wasInSlot = inSlot_;
    if (wasInSlot) {
        QAccessible::installUpdateHandler(nullptr);
    }
    QAccessible::updateAccessibility(event);
    if (wasInSlot) {
        QAccessible::installUpdateHandler(update);
    }
}

void installQuietHides() {
    QCoreApplication* app = QCoreApplication::instance();
    if (qtFaults::hidesAreToldForEachChild() && !app->findChild<QuietHides*>()) {
        new QuietHides(app);
    }
}

} // namespace moq
