// SPDX-License-Identifier: MIT
#include "calendar/window/CellLabels.h"

#include "calendar/model/CellDescription.h"
#include "calendar/model/SpokenTexts.h"

#include "widgets/DayCell.h"

#include "widgets/Fonts.h"
#include "widgets/QtColour.h"
#include "widgets/Twips.h"

namespace moq {
namespace {

// Shows a month grid as one label per cell inside a list widget. The constructor places the labels
// once; show() then compares each cell with the grid shown last and repaints only those that
// differ. Descriptions and the list's name are checked separately, because they depend on the
// month and the holiday caption as well as on the cells.
void paint(QLabel* label, const GridCell& cell) {
    label->setText(QString::fromStdString(cell.caption));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toQColor(cell.fore));
    palette.setColor(QPalette::Window, toQColor(cell.back));
    label->setPalette(palette);
}

// Cells are 15 twips larger than their spacing of 600 by 360, so neighbours overlap by that much.
// Cell 9, in column 1 and row 1, starts at 1080, 1320.
QRect cellRect(CellIndex i) {
    return twipsRect(480 + 600 * cellColumn(i), 960 + 360 * cellRow(i), 615, 375);
}

} // namespace

CellLabels::CellLabels(QWidget* frame) : list_(new DayList(frame)) {
    list_->setObjectName(QStringLiteral("days"));
    // Just around the cells, which keep their place in the frame to the pixel.
    QRect around;
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        around |= cellRect(i);
    }
    list_->setGeometry(around);
    const QFont font = designFont(18);
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        auto* label = new DayCell(list_);
        label->setObjectName(QStringLiteral("LabelDate2_%1").arg(i));
        // Cell rectangles are in frame coordinates, but a child is placed relative to the list, so
        // the list's corner is subtracted.
        label->setGeometry(cellRect(i).translated(-around.topLeft()));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setAutoFillBackground(true);
        label->setFont(font);
        labels_.at(static_cast<std::size_t>(i - 1)) = label;
    }
}

CellIndex CellLabels::indexOf(const QWidget* widget) const {
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        if (label(i) == widget) {
            return i;
        }
    }
    // Cells count from 1, so 0 can't be mistaken for one.
    return 0;
}

void CellLabels::show(const MonthGrid& grid, const CivilDate& shownMonth,
                      const std::string& holidayCaption) {
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        // An empty cell of the first grid can equal its counterpart in the new shown_, and without
        // written_ its label would never get its colours.
        if (!written_ || !(grid.cell(i) == shown_.cell(i))) {
            paint(label(i), grid.cell(i));
        }
        // The same cells may show another year's month.
        const QString description =
            QString::fromStdString(dayCellDescription(shownMonth, i, grid.cell(i), holidayCaption));
        if (label(i)->accessibleDescription() != description) {
            label(i)->setAccessibleDescription(description);
        }
    }
    const QString name = QString::fromStdString(shownMonthText(shownMonth));
    if (list_->accessibleName() != name) {
        list_->setAccessibleName(name);
    }
    // The copy is the basis of the next comparison, so it is taken only after every label has been
    // compared with the old one.
    shown_ = grid;
    written_ = true;
}

} // namespace moq
