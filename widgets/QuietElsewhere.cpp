// SPDX-License-Identifier: MIT
#include "widgets/QuietElsewhere.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QWidget>

namespace moq {
namespace {

bool isTextChange(QAccessible::Event type) {
    switch (type) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextAttributeChanged:
    case QAccessible::TextColumnChanged:
        return true;
    default:
        return false;
    }
}

// The focus widget, or one it is a part of (a text box's viewport).
bool atTheFocus(const QWidget* widget) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (widget == focus || widget->isAncestorOf(focus) || focus->isAncestorOf(widget));
}

// The old item's end in a list of one choice, which always comes with the
// new item's choice; a list emptied of its choice is still told.
bool isOldChoice(const QAccessibleEvent* event, const QObject* object) {
    const auto* view = qobject_cast<const QAbstractItemView*>(object);
    return event->type() == QAccessible::SelectionRemove && view &&
           view->selectionMode() == QAbstractItemView::SingleSelection && view->selectionModel() &&
           view->selectionModel()->hasSelection();
}

} // namespace

QuietElsewhere::QuietElsewhere(QCoreApplication* app)
    : QObject(app),
      settled_(new SettledFocus([this](QAccessibleEvent* event) { handOn(event); }, this)) {
    replaced_ = QAccessible::installUpdateHandler(update);
}

QuietElsewhere::~QuietElsewhere() {
    QAccessible::installUpdateHandler(replaced_);
}

bool QuietElsewhere::told(QAccessibleEvent* event) {
    QObject* object = event->object();
    if (auto* widget = qobject_cast<QWidget*>(object); widget && isTextChange(event->type())) {
        return atTheFocus(widget);
    }
    if (event->type() == QAccessible::ValueChanged && qobject_cast<QScrollBar*>(object)) {
        return false;
    }
    return !isOldChoice(event, object);
}

void QuietElsewhere::update(QAccessibleEvent* event) {
    const auto* self = QCoreApplication::instance()->findChild<QuietElsewhere*>(
        QString(), Qt::FindDirectChildrenOnly);
    if (self && told(event)) {
        self->settled_->take(event);
    }
}

void QuietElsewhere::handOn(QAccessibleEvent* event) const {
    if (replaced_) {
        replaced_(event);
        return;
    }
    // Qt's own way is the same call with the slot empty; whatever holds
    // the slot now (QuietHides, while a widget hides) gets it back.
    const QAccessible::UpdateHandler held = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(held);
}

void installQuietElsewhere() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app->findChild<QuietElsewhere*>(QString(), Qt::FindDirectChildrenOnly)) {
        new QuietElsewhere(app);
    }
}

} // namespace moq
