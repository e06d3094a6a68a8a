// SPDX-License-Identifier: MIT
// The day grid by keyboard: one stop in the tab order, the arrow keys,
// Home and End from day to day; the model decides where each leads.
#include "calendar/window/Form1.h"
#include "widgets/DayCell.h"

#include <QPushButton>

#include <optional>

namespace moq {
namespace {

std::optional<DayMove> dayMoveOf(int key) {
    switch (key) {
    case Qt::Key_Left:
        return DayMove::PreviousDay;
    case Qt::Key_Right:
        return DayMove::NextDay;
    case Qt::Key_Up:
        return DayMove::PreviousWeek;
    case Qt::Key_Down:
        return DayMove::NextWeek;
    case Qt::Key_Home:
        return DayMove::FirstDay;
    case Qt::Key_End:
        return DayMove::LastDay;
    default:
        return std::nullopt;
    }
}

} // namespace

void Form1::connectDayCells() {
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        DayCell* cell = cells_->label(i);
        connect(cell, &DayCell::focused, this, [this, i] { dayCellFocused(i); });
        connect(cell, &DayCell::moveKey, this, [this, i](int key) { dayCellKey(i, key); });
    }
    // The grid's stop lies between 終了 and the first month button. Qt
    // chains only widgets that take the focus, so every cell does so here;
    // placeGridTabStop leaves it to one.
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        cells_->label(i)->setFocusPolicy(Qt::TabFocus);
    }
    QWidget::setTabOrder(command1_, cells_->label(1));
    for (CellIndex i = 1; i < kCellCount; ++i) {
        QWidget::setTabOrder(cells_->label(i), cells_->label(static_cast<CellIndex>(i + 1)));
    }
    QWidget::setTabOrder(cells_->label(kCellCount), cmdMonth_.front());
    placeGridTabStop();
}

void Form1::dayCellFocused(CellIndex i) {
    dayFocus_.remember(page_.first, i);
    placeGridTabStop();
}

void Form1::dayCellKey(CellIndex i, int key) {
    const std::optional<DayMove> move = dayMoveOf(key);
    if (!move) {
        return;
    }
    const CellIndex to = movedDayCell(page_.grid, i, *move);
    if (to != i) {
        cells_->label(to)->setFocus(Qt::OtherFocusReason);
    }
}

void Form1::placeGridTabStop() {
    const std::optional<CellIndex> stop = dayFocus_.entryCell(page_.grid, page_.first);
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        cells_->label(i)->setFocusPolicy(stop == i ? Qt::TabFocus : Qt::NoFocus);
    }
}

} // namespace moq
