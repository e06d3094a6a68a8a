// SPDX-License-Identifier: MIT
#include "calendar/model/MonthGrid.h"

namespace moq {

// Gives the cells their column colours once.
MonthGrid::MonthGrid() {
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        cell(i).fore = columnForeColour(i);
    }
}

// Colours and the holiday and today flags stay until later passes rewrite them.
void MonthGrid::clearCaptions() {
    for (auto& c : cells_) {
        c.caption.clear();
    }
}

} // namespace moq
