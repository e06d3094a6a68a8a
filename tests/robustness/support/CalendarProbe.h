// SPDX-License-Identifier: MIT
#pragma once

#include "support/ReferenceCalendar.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <string>

class QLabel;

namespace moq {
class Form1;
}

namespace moq::test {

// What the calendar window shows, read back from its labels.
class CalendarProbe {
public:
    explicit CalendarProbe(const Form1& form);

    QLabel* cell(int i) const { return cells_.at(static_cast<std::size_t>(i - 1)); }
    QString title() const;
    QString holidayCaption() const;
    QString clock() const;

    // The month the window must show: `view`'s days, with the cell of
    // `yellowDay` yellow (0 for none) and the others white, colours and
    // each cell's accessible description by `view`'s holidays, and the title
    // and caption given. Empty when all is as expected, else the first
    // difference.
    std::string mismatch(const reference::MonthView& view, int yellowDay,
                         const QString& expectedTitle, const QString& expectedCaption) const;

    // Every caption and colour the window shows, but the clock's.
    QStringList snapshot() const;

private:
    const Form1& form_;
    std::array<QLabel*, 37> cells_{};
    QLabel* title_;
    QLabel* caption_;
    QLabel* clock_;
};

} // namespace moq::test
