// SPDX-License-Identifier: MIT
#include "converter/window/YearItemAccessible.h"

#include <QListWidget>

namespace moq {

YearItemAccessible::YearItemAccessible(QListWidget* list, int row) : list_(list), row_(row) {}

bool YearItemAccessible::isValid() const {
    return list_ && row_ < list_->count();
}

QWindow* YearItemAccessible::window() const {
    const QAccessibleInterface* list = parent();
    return list ? list->window() : nullptr;
}

QAccessibleInterface* YearItemAccessible::parent() const {
    return list_ ? QAccessible::queryAccessibleInterface(list_) : nullptr;
}

QString YearItemAccessible::text(QAccessible::Text t) const {
    const QListWidgetItem* item = isValid() ? list_->item(row_) : nullptr;
    if (!item || t != QAccessible::Name) {
        return {};
    }
    const QString spoken = item->data(Qt::AccessibleTextRole).toString();
    return spoken.isEmpty() ? item->text() : spoken;
}

QRect YearItemAccessible::rect() const {
    const QListWidgetItem* item = isValid() ? list_->item(row_) : nullptr;
    if (!item) {
        return {};
    }
    const QRect shown = list_->visualItemRect(item);
    return QRect(list_->viewport()->mapToGlobal(shown.topLeft()), shown.size());
}

QAccessible::State YearItemAccessible::state() const {
    QAccessible::State st;
    const QListWidgetItem* item = isValid() ? list_->item(row_) : nullptr;
    if (!item) {
        st.invalid = true;
        return st;
    }
    st.selectable = true;
    st.focusable = true;
    st.selected = item->isSelected();
    st.focused = list_->currentRow() == row_;
    // Scrolled out of the list: there, but not showing.
    const QRect list(list_->mapToGlobal(QPoint(0, 0)), list_->size());
    st.invisible = !list.intersects(rect());
    st.offscreen = st.invisible;
    return st;
}

void* YearItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface) {
        return static_cast<QAccessibleActionInterface*>(this);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (type == QAccessible::AttributesInterface) {
        return static_cast<QAccessibleAttributesInterface*>(this);
    }
#endif
    return nullptr;
}

QStringList YearItemAccessible::actionNames() const {
    return {toggleAction()};
}

void YearItemAccessible::doAction(const QString& actionName) {
    if (actionName == toggleAction() && isValid() && !list_->item(row_)->isSelected()) {
        list_->selectionModel()->select(list_->model()->index(row_, 0),
                                        QItemSelectionModel::ClearAndSelect);
    }
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
QList<QAccessible::Attribute> YearItemAccessible::attributeKeys() const {
    return {QAccessible::Attribute::Custom};
}

QVariant YearItemAccessible::attributeValue(QAccessible::Attribute key) const {
    if (key != QAccessible::Attribute::Custom || !isValid()) {
        return {};
    }
    // ARIA's names and its count from 1, which screen readers read.
    return QVariant::fromValue(
        QHash<QString, QString>{{QStringLiteral("posinset"), QString::number(row_ + 1)},
                                {QStringLiteral("setsize"), QString::number(list_->count())}});
}
#endif

} // namespace moq
