// SPDX-License-Identifier: MIT
#pragma once

#include "converter/window/AccessibleBases.h"

#include <QAccessible>
#include <QPointer>

class QListWidget;

namespace moq {

// One item of a year list as a screen reader reads it: its spoken text, its
// place on the screen, whether it is chosen and has the focus, and, where Qt
// can tell it (6.8), its place among all the list's items, not only among
// those showing.
class YearItemAccessible : public QAccessibleInterface,
                           public QAccessibleActionInterface,
                           public AttributesBase {
public:
    YearItemAccessible(QListWidget* list, int row);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // A screen reader's toggle chooses the item; a choice is never undone.
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& /*actionName*/) const override { return {}; }

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QList<QAccessible::Attribute> attributeKeys() const override;
    QVariant attributeValue(QAccessible::Attribute key) const override;
#endif

private:
    QPointer<QListWidget> list_;
    int row_;
};

} // namespace moq
