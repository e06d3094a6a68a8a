// SPDX-License-Identifier: MIT
#include "converter/window/YearList.h"

#include "converter/model/ConversionAnnouncement.h"
#include "converter/window/YearListAccessible.h"
#include "widgets/AccessibleRoles.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>

namespace moq {

YearList::YearList(const std::vector<YearListItem>& items, QWidget* parent) : QListWidget(parent) {
    installAccessibleFor<YearList, YearListAccessible>();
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

void YearList::setHeading(QLabel* heading) {
    heading_ = heading;
}

int YearList::listIndex() const {
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void YearList::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    // The list takes the focus, not its item: a screen reader would say the
    // list and never what is chosen in it. Qt tells of the list's focus once
    // this event is done, so the item's is told after it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const QModelIndexList chosen = selectionModel()->selectedIndexes();
            if (hasFocus() && !chosen.isEmpty()) {
                tellFocusOn(chosen.first());
            }
        },
        Qt::QueuedConnection);
}

void YearList::keyPressEvent(QKeyEvent* event) {
    // Getting the focus makes the first item current but chooses nothing;
    // the first Up or Down chooses that item rather than passing it by, and
    // Home and End choose the first and last even where the current one is.
    if (listIndex() == -1 && event->modifiers() == Qt::NoModifier && currentIndex().isValid()) {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            choose(currentIndex());
            handChoiceOn();
            event->accept();
            return;
        case Qt::Key_Home:
            choose(model()->index(0, 0));
            handChoiceOn();
            event->accept();
            return;
        case Qt::Key_End:
            choose(model()->index(count() - 1, 0));
            handChoiceOn();
            event->accept();
            return;
        default:
            break;
        }
    }
    QListWidget::keyPressEvent(event);
    handChoiceOn();
}

void YearList::choose(const QModelIndex& row) {
    const bool moves = row != currentIndex();
    selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    scrollTo(row);
    // A move of the current row is told as a focus by Qt; a choice where it
    // stands is not.
    if (!moves) {
        tellFocusOn(row);
    }
}

void YearList::tellFocusOn(const QModelIndex& row) {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(row.row());
    QAccessible::updateAccessibility(&focus);
}

void YearList::mousePressEvent(QMouseEvent* event) {
    // A press on the selected item selects nothing new, so no selection
    // change reports it; it is a choice all the same.
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool onSelected = index.isValid() && selectionModel()->isSelected(index);
    QListWidget::mousePressEvent(event);
    handChoiceOn();
    if (onSelected && selectionModel()->isSelected(index)) {
        emit listClick();
    }
}

void YearList::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QListWidget::selectionChanged(selected, deselected);
    // The description (YearListAccessible) says whether anything is chosen:
    // told once, when the first item is.
    if (const bool chosen = listIndex() != -1; chosen != chosen_) {
        chosen_ = chosen;
        if (QAccessible::isActive()) {
            QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
    if (selected.isEmpty()) {
        return;
    }
    // Qt chooses before it tells that the current row moved: the choice is
    // handled once it has, so a screen reader hears the item first and the
    // boxes the choice rewrites after it. Whatever chose without a move
    // hands it on when it is done, or the event loop does.
    choicePending_ = true;
    QMetaObject::invokeMethod(this, &YearList::handChoiceOn, Qt::QueuedConnection);
}

void YearList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListWidget::currentChanged(current, previous);
    handChoiceOn();
}

void YearList::handChoiceOn() {
    if (choicePending_) {
        choicePending_ = false;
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
