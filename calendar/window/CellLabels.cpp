// SPDX-License-Identifier: MIT
#include "calendar/window/CellLabels.h"

#include "calendar/model/CellDescription.h"

#include "widgets/Fonts.h"
#include "widgets/QtColour.h"
#include "widgets/Twips.h"

#include <QLabel>

namespace moq {
namespace {

void paint(QLabel* label, const GridCell& cell) {
    label->setText(QString::fromStdString(cell.caption));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toQColor(cell.fore));
    palette.setColor(QPalette::Window, toQColor(cell.back));
    label->setPalette(palette);
}

} // namespace

CellLabels::CellLabels(QWidget* frame) {
    const QFont font = designFont(18);
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        auto* label = new QLabel(frame);
        label->setObjectName(QStringLiteral("LabelDate2_%1").arg(i));
        label->setGeometry(twipsRect(480 + 600 * cellColumn(i), 960 + 360 * cellRow(i), 615, 375));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setAutoFillBackground(true);
        label->setFont(font);
        labels_.at(static_cast<std::size_t>(i - 1)) = label;
    }
}

void CellLabels::show(const MonthGrid& grid, const CivilDate& shownMonth) {
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        if (!written_ || !(grid.cell(i) == shown_.cell(i))) {
            paint(label(i), grid.cell(i));
        }
        // The same cells may show another year's month.
        const QString description =
            QString::fromStdString(dayCellDescription(shownMonth, i, grid.cell(i)));
        if (label(i)->accessibleDescription() != description) {
            label(i)->setAccessibleDescription(description);
        }
    }
    shown_ = grid;
    written_ = true;
}

} // namespace moq
