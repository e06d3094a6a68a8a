// SPDX-License-Identifier: MIT
#include "converter/window/YearList.h"

#include "converter/model/ConversionAnnouncement.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>

namespace moq {

YearList::YearList(const std::vector<YearListItem>& items, QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    for (const YearListItem& item : items) {
        auto* entry = new QListWidgetItem(QString::fromStdString(item.text), this);
        entry->setData(Qt::UserRole, item.itemData);
        // A screen reader names an item by this role before its text, so
        // the blank item is heard without being shown.
        const std::string spoken = spokenText(item.text);
        if (spoken != item.text) {
            entry->setData(Qt::AccessibleTextRole, QString::fromStdString(spoken));
        }
    }
}

int YearList::listIndex() const {
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void YearList::keyPressEvent(QKeyEvent* event) {
    // Getting the focus makes the first item current but chooses nothing;
    // the first Up or Down chooses that item rather than passing it by.
    const bool arrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    if (arrow && event->modifiers() == Qt::NoModifier && listIndex() == -1 &&
        currentIndex().isValid()) {
        const QModelIndex current = currentIndex();
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
        // The current row stays, so no focus moves for a screen reader to
        // follow; tell it the item has the focus, as a move would.
        if (QAccessible::isActive()) {
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
            QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
            if (QAccessibleInterface* item = table ? table->cellAt(current.row(), 0) : nullptr) {
                QAccessibleEvent focus(this, QAccessible::Focus);
                focus.setChild(list->indexOfChild(item));
                QAccessible::updateAccessibility(&focus);
            }
        }
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void YearList::mousePressEvent(QMouseEvent* event) {
    // A press on the selected item selects nothing new, so no selection
    // change reports it; it is a choice all the same.
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool onSelected = index.isValid() && selectionModel()->isSelected(index);
    QListWidget::mousePressEvent(event);
    if (onSelected && selectionModel()->isSelected(index)) {
        emit listClick();
    }
}

void YearList::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QListWidget::selectionChanged(selected, deselected);
    if (!selected.isEmpty()) {
        emit listClick();
    }
}

QItemSelectionModel::SelectionFlags YearList::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    // Ctrl with a click or Space would deselect; a chosen year stays chosen.
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
        return QItemSelectionModel::NoUpdate;
    }
    return command;
}

} // namespace moq
