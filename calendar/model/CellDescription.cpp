// SPDX-License-Identifier: MIT
#include "calendar/model/CellDescription.h"

#include "calendar/model/DateTexts.h"

namespace moq {

std::string dayCellDescription(const CivilDate& shownMonth, CellIndex i, const GridCell& cell) {
    if (cell.caption.empty() || i < 1 || i > kCellCount) {
        return {};
    }
    std::string text = monthTitleText(shownMonth.year, shownMonth.month) + cell.caption + "日 " +
                       weekdaySign(cellColumn(i) + 1) + "曜日";
    if (cell.today) {
        text += " 今日";
    }
    if (cell.holiday) {
        text += " 祝日";
    }
    return text;
}

} // namespace moq
