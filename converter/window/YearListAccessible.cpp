// SPDX-License-Identifier: MIT
#include "converter/window/YearListAccessible.h"

#include "converter/model/ConversionAnnouncement.h"
#include "converter/window/YearItemAccessible.h"
#include "converter/window/YearList.h"

namespace moq {

YearListAccessible::YearListAccessible(YearList* list)
    : QAccessibleWidget(list, QAccessible::List) {}

YearListAccessible::~YearListAccessible() {
    for (const QAccessible::Id id : std::as_const(items_)) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

QString YearListAccessible::text(QAccessible::Text t) const {
    // Read when asked, not set: a text set on a list not yet shown is told
    // to a screen reader, which may read it out once the list has the focus.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty() && list()->heading()) {
        return list()->heading()->text();
    }
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty()) {
        return list()->listIndex() == -1 ? QString::fromUtf8(kNothingChosenText) : QString();
    }
    return QAccessibleWidget::text(t);
}

YearList* YearListAccessible::list() const {
    return static_cast<YearList*>(widget());
}

QAccessibleInterface* YearListAccessible::childAt(int x, int y) const {
    const QPoint inside = list()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = list()->indexAt(inside);
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface* YearListAccessible::child(int index) const {
    if (index < 0 || index >= list()->count()) {
        return nullptr;
    }
    if (const auto made = items_.constFind(index); made != items_.constEnd()) {
        return QAccessible::accessibleInterface(*made);
    }
    auto* item = new YearItemAccessible(list(), index);
    items_.insert(index, QAccessible::registerAccessibleInterface(item));
    return item;
}

int YearListAccessible::childCount() const {
    return list()->count();
}

int YearListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const QAccessible::Id id =
        child ? QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child)) : 0;
    return items_.key(id, -1);
}

QAccessibleInterface* YearListAccessible::focusChild() const {
    return list()->hasFocus() ? child(list()->currentRow()) : nullptr;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
YearListAccessible::relations(QAccessible::Relation match) const {
    auto found = QAccessibleWidget::relations(match);
    if (QLabel* heading = list()->heading(); heading && (match & QAccessible::Label)) {
        found.append({QAccessible::queryAccessibleInterface(heading), QAccessible::Label});
    }
    return found;
}

void* YearListAccessible::interface_cast(QAccessible::InterfaceType type) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (type == QAccessible::SelectionInterface) {
        return static_cast<QAccessibleSelectionInterface*>(this);
    }
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (type == QAccessible::AttributesInterface) {
        return static_cast<QAccessibleAttributesInterface*>(this);
    }
#endif
    return QAccessibleWidget::interface_cast(type);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
int YearListAccessible::selectedItemCount() const {
    return static_cast<int>(list()->selectedItems().size());
}

QList<QAccessibleInterface*> YearListAccessible::selectedItems() const {
    QList<QAccessibleInterface*> chosen;
    for (const QModelIndex& row : list()->selectionModel()->selectedIndexes()) {
        chosen.append(child(row.row()));
    }
    return chosen;
}

bool YearListAccessible::select(QAccessibleInterface* childItem) {
    const int row = indexOfChild(childItem);
    if (row < 0) {
        return false;
    }
    child(row)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    return true;
}

// A year once chosen stays chosen, and one year at most is.
bool YearListAccessible::unselect(QAccessibleInterface* /*childItem*/) {
    return false;
}

bool YearListAccessible::selectAll() {
    return false;
}

bool YearListAccessible::clear() {
    return false;
}
#endif

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
QList<QAccessible::Attribute> YearListAccessible::attributeKeys() const {
    return {QAccessible::Attribute::Custom};
}

QVariant YearListAccessible::attributeValue(QAccessible::Attribute key) const {
    if (key != QAccessible::Attribute::Custom) {
        return {};
    }
    // Without it, a screen reader may count only the items showing.
    return QVariant::fromValue(
        QHash<QString, QString>{{QStringLiteral("setsize"), QString::number(list()->count())}});
}
#endif

} // namespace moq
