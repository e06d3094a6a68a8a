// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/model/DayFocus.h"
#include "calendar/model/MonthGrid.h"
#include "calendar/model/MonthPage.h"

#include <QWidget>

#include <array>

namespace moq {

class DayCell;

// The labels LabelDate2(1) to LabelDate2(37) showing a month, and for a
// screen reader one list named by the month whose items are the cells that
// hold a day, each named by its full date. The grid is one stop in the
// tab order; the arrow keys, Home and End go from day to day, where the
// model says. A label is written only when its cell changed, so an
// unchanged grid costs no repaint. It paints nothing of its own.
class DayGrid : public QWidget {
    Q_OBJECT

public:
    explicit DayGrid(QWidget* frame);

    DayCell* cell(CellIndex i) const { return cells_.at(static_cast<std::size_t>(i - 1)); }

    void showPage(const MonthPage& page);
    // The grid's one stop goes between `before` and `after`.
    void placeInTabOrder(QWidget* before, QWidget* after);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void dayFocused(CellIndex i);
    void moveFrom(CellIndex i, DayMove move);
    void placeTabStop();

    std::array<DayCell*, kCellCount> cells_{}; // LabelDate2(1) to LabelDate2(37)
    MonthGrid shown_;                          // what the labels show
    CivilDate shownMonth_;                     // the month they show
    bool written_ = false;                     // every label written once
    DayFocus dayFocus_;                        // where the keyboard enters the grid
};

} // namespace moq
