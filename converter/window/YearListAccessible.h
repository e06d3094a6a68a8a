// SPDX-License-Identifier: MIT
#pragma once

#include "converter/window/AccessibleBases.h"

#include <QAccessibleWidget>
#include <QHash>

namespace moq {

class YearList;

// A year list as a screen reader reads it: a list of all its items, named
// and labelled by its heading (Qt's own list takes no label), and, where Qt
// can tell it (6.8), with the count of all its items, not only of those
// showing.
class YearListAccessible : public QAccessibleWidget, public SelectionBase, public AttributesBase {
public:
    explicit YearListAccessible(YearList* list);
    ~YearListAccessible() override;
    YearListAccessible(const YearListAccessible&) = delete;
    YearListAccessible& operator=(const YearListAccessible&) = delete;

    QString text(QAccessible::Text t) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    int selectedItemCount() const override;
    QList<QAccessibleInterface*> selectedItems() const override;
    bool select(QAccessibleInterface* childItem) override;
    bool unselect(QAccessibleInterface* childItem) override;
    bool selectAll() override;
    bool clear() override;
#endif

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QList<QAccessible::Attribute> attributeKeys() const override;
    QVariant attributeValue(QAccessible::Attribute key) const override;
#endif

private:
    YearList* list() const;

    mutable QHash<int, QAccessible::Id> items_; // made when first asked for
};

} // namespace moq
