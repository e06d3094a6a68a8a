// SPDX-License-Identifier: MIT
#include "calendar/window/DayCell.h"

#include "widgets/AccessibleRoles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

#include <optional>
#include <utility>

namespace moq {
namespace {

// The keys that move from day to day, the only place they are listed.
constexpr std::pair<Qt::Key, DayMove> kMoveKeys[] = {
    {Qt::Key_Left, DayMove::PreviousDay}, {Qt::Key_Right, DayMove::NextDay},
    {Qt::Key_Up, DayMove::PreviousWeek},  {Qt::Key_Down, DayMove::NextWeek},
    {Qt::Key_Home, DayMove::FirstDay},    {Qt::Key_End, DayMove::LastDay},
};

std::optional<DayMove> dayMoveOf(const QKeyEvent& event) {
    if (event.modifiers() != Qt::NoModifier && event.modifiers() != Qt::KeypadModifier) {
        return std::nullopt;
    }
    for (const auto& [key, move] : kMoveKeys) {
        if (event.key() == key) {
            return move;
        }
    }
    return std::nullopt;
}

class DayCellAccessible : public QAccessibleWidget {
public:
    explicit DayCellAccessible(DayCell* cell) : QAccessibleWidget(cell, QAccessible::ListItem) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<DayCell*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Any day can take the focus by the arrow keys, not only the tab stop.
        s.focusable = holdsADay();
        return s;
    }

    // Qt offers the focus only where the focus policy lets Tab go: here
    // only on the grid's tab stop. A screen reader may put it on any day,
    // as the arrow keys do.
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (holdsADay() && widget()->isEnabled() && !names.contains(setFocusAction())) {
            names.prepend(setFocusAction());
        }
        return names;
    }

    void doAction(const QString& name) override {
        if (name == setFocusAction()) {
            if (holdsADay() && widget()->isEnabled()) {
                widget()->setFocus(Qt::OtherFocusReason);
            }
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    bool holdsADay() const { return !static_cast<DayCell*>(widget())->text().isEmpty(); }
};

} // namespace

DayCell::DayCell(QWidget* parent) : QLabel(parent) {
    installAccessibleFor<DayCell, DayCellAccessible>();
    // Reached by Tab and the arrow keys, never by a click.
    setFocusPolicy(Qt::NoFocus);
}

void DayCell::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<DayMove> move = dayMoveOf(*event)) {
        emit moveKey(*move);
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void DayCell::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    emit focused();
}

void DayCell::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // The style's own focus frame is too faint on the white cells to find
    // the day by; the palette's highlight colour, two pixels wide, is not.
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Active, QPalette::Highlight), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
}

} // namespace moq
