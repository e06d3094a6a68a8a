// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/model/CivilDate.h"
#include "calendar/model/MonthGrid.h"

#include <array>
#include <string>

class QWidget;

namespace moq {

class DayCell;
class DayList;

// The labels LabelDate2(1) to LabelDate2(37) showing a MonthGrid, in one
// list for a screen reader. A label is written only when its cell changed,
// so an unchanged grid costs no repaint. Each label's accessible
// description gives its day's full date, which the number alone does not.
class CellLabels {
public:
    explicit CellLabels(QWidget* frame);

    DayCell* label(CellIndex i) const { return labels_.at(static_cast<std::size_t>(i - 1)); }
    DayList* list() const { return list_; }
    // The cell holding `widget`, 0 for none.
    CellIndex indexOf(const QWidget* widget) const;

    // `shownMonth`: the month the grid holds; `holidayCaption` names its
    // holidays.
    void show(const MonthGrid& grid, const CivilDate& shownMonth,
              const std::string& holidayCaption);

private:
    DayList* list_;                             // holds the 37 labels
    std::array<DayCell*, kCellCount> labels_{}; // LabelDate2(1) to LabelDate2(37)
    MonthGrid shown_;                           // what the labels show
    bool written_ = false;                      // every label written once
};

} // namespace moq
