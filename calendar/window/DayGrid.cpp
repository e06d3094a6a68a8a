// SPDX-License-Identifier: MIT
#include "calendar/window/DayGrid.h"

#include "calendar/model/DateTexts.h"
#include "calendar/model/SpokenTexts.h"
#include "calendar/window/DayCell.h"
#include "calendar/window/QtColour.h"
#include "widgets/AccessibleRoles.h"
#include "widgets/Fonts.h"
#include "widgets/PaletteColours.h"
#include "widgets/Twips.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <optional>

namespace moq {
namespace {

void paint(QLabel* label, const GridCell& cell) {
    label->setText(QString::fromStdString(cell.caption));
    setPaletteColours(*label, {{QPalette::WindowText, toQColor(cell.fore)},
                               {QPalette::Window, toQColor(cell.back)}});
}

QRect cellRect(CellIndex i) {
    return twipsRect(480 + 600 * cellColumn(i), 960 + 360 * cellRow(i), 615, 375);
}

// Only the cells that hold a day are items: an empty cell is no day.
class DayGridAccessible : public QAccessibleWidget {
public:
    explicit DayGridAccessible(DayGrid* grid) : QAccessibleWidget(grid, QAccessible::List) {}

    int childCount() const override { return static_cast<int>(days().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<DayCell*> cells = days();
        if (index < 0 || index >= cells.size()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(cells.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) {
            return -1;
        }
        return static_cast<int>(days().indexOf(qobject_cast<DayCell*>(child->object())));
    }

private:
    QList<DayCell*> days() const {
        QList<DayCell*> result;
        for (DayCell* cell : widget()->findChildren<DayCell*>(Qt::FindDirectChildrenOnly)) {
            if (!cell->text().isEmpty()) {
                result.append(cell);
            }
        }
        return result;
    }
};

} // namespace

DayGrid::DayGrid(QWidget* frame) : QWidget(frame) {
    installAccessibleFor<DayGrid, DayGridAccessible>();
    setObjectName(QStringLiteral("days"));
    // Just around the cells, which keep their place in the frame to the pixel.
    QRect around;
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        around |= cellRect(i);
    }
    setGeometry(around);
    const QFont font = designFont(18);
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        auto* label = new DayCell(this);
        label->setObjectName(QStringLiteral("LabelDate2_%1").arg(i));
        label->setGeometry(cellRect(i).translated(-around.topLeft()));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setAutoFillBackground(true);
        label->setFont(font);
        cells_.at(static_cast<std::size_t>(i - 1)) = label;
        connect(label, &DayCell::focused, this, [this, i] { dayFocused(i); });
        connect(label, &DayCell::moveKey, this, [this, i](DayMove move) { moveFrom(i, move); });
    }
}

void DayGrid::showPage(const MonthPage& page) {
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        const GridCell& shown = page.grid.cell(i);
        if (!written_ || !(shown == shown_.cell(i))) {
            paint(cell(i), shown);
        }
        // The same cells may show another year's month.
        const QString name =
            QString::fromStdString(dayCellName(page.first, i, shown, page.holidayCaption));
        if (cell(i)->accessibleName() != name) {
            cell(i)->setAccessibleName(name);
        }
    }
    const QString name = QString::fromStdString(monthTitleText(page.first.year, page.first.month));
    if (accessibleName() != name) {
        setAccessibleName(name);
    }
    shown_ = page.grid;
    shownMonth_ = page.first;
    written_ = true;
    placeTabStop();
}

void DayGrid::placeInTabOrder(QWidget* before, QWidget* after) {
    // Qt chains only widgets that take the focus, so every cell does so
    // here; placeTabStop leaves it to one.
    for (DayCell* c : cells_) {
        c->setFocusPolicy(Qt::TabFocus);
    }
    QWidget::setTabOrder(before, cell(1));
    for (CellIndex i = 1; i < kCellCount; ++i) {
        QWidget::setTabOrder(cell(i), cell(static_cast<CellIndex>(i + 1)));
    }
    QWidget::setTabOrder(cell(kCellCount), after);
    placeTabStop();
}

void DayGrid::dayFocused(CellIndex i) {
    dayFocus_.remember(shownMonth_, i);
    placeTabStop();
}

void DayGrid::moveFrom(CellIndex i, DayMove move) {
    const CellIndex to = movedDayCell(shown_, i, move);
    if (to != i) {
        cell(to)->setFocus(Qt::OtherFocusReason);
    }
}

void DayGrid::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placeTabStop();
}

void DayGrid::placeTabStop() {
    // A hidden grid takes no focus, and Qt lays out a label that may take it
    // as a text document, in the cell's font: so the stop waits until the
    // grid is shown, as the calendar frame is only a second after the start.
    const std::optional<CellIndex> stop =
        isVisible() ? dayFocus_.entryCell(shown_, shownMonth_) : std::nullopt;
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        cell(i)->setFocusPolicy(stop == i ? Qt::TabFocus : Qt::NoFocus);
    }
}

} // namespace moq
