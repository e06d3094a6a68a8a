// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/window/Form1.h"
#include "support/NamedChild.h"

#include <QString>
#include <QStringList>

#include <array>

class QLabel;

namespace moq::test {

// The calendar window's labels, found by name, and what they show.
class CalendarProbe {
public:
    explicit CalendarProbe(const Form1& form);

    template <typename T = QWidget> T* child(const QString& name) const {
        return namedChild<T>(form_, name);
    }
    template <typename T = QWidget> T* child(const char* name) const {
        return child<T>(QString::fromLatin1(name));
    }

    QLabel* cell(int i) const { return cells_.at(static_cast<std::size_t>(i - 1)); }
    QString title() const;
    QString holidayCaption() const;
    QString clock() const;

    // Every caption and colour the window shows, but the clock's.
    QStringList snapshot() const;

private:
    const Form1& form_;
    std::array<QLabel*, 37> cells_{}; // LabelDate2_1 to LabelDate2_37
    QLabel* title_;                   // LabelDate1
    QLabel* caption_;                 // Label8, the holiday caption
    QLabel* clock_;                   // labelTime
};

} // namespace moq::test
