// SPDX-License-Identifier: MIT
// The calendar window on its own, loaded on a day the test chooses, read
// back from its widgets.
#pragma once

#include "calendar/window/Form1.h"
#include "support/CalendarProbe.h"
#include "support/FakeClock.h"
#include "support/Tick.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>

// Readable texts and colours in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QColor& colour, std::ostream* os) {
    *os << "RGB(" << colour.red() << "," << colour.green() << "," << colour.blue() << ")";
}

namespace moq::test {

class CalendarWindow : public ::testing::Test {
protected:
    FakeClock clock;
    std::unique_ptr<Form1> window;
    Form1* form = nullptr;
    std::optional<CalendarProbe> probe; // of the window startOn made

    void startOn(int year, int month, int day, int hour = 10, int minute = 0, int second = 0) {
        clock.set(year, month, day, hour, minute, second);
        window = std::make_unique<Form1>(clock);
        window->show();
        form = window.get();
        probe.emplace(*form);
    }

    template <typename T = QWidget> T* child(const QString& name) const {
        return probe->child<T>(name);
    }
    QLabel* label(const char* name) const { return child<QLabel>(QString::fromLatin1(name)); }
    QString text(const char* name) const { return label(name)->text(); }
    QLabel* cell(int i) const { return probe->cell(i); }
    QWidget* frame1() const { return child(QStringLiteral("Frame1_1")); }
    QTimer* timer(const char* name) const { return child<QTimer>(QString::fromLatin1(name)); }

    void clickMonth(int k) const {
        QPushButton* button = child<QPushButton>(QStringLiteral("cmdMonth_%1").arg(k));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static QColor foreOf(const QLabel* label) {
        return label->palette().color(QPalette::WindowText);
    }
    static QColor backOf(const QLabel* label) { return label->palette().color(QPalette::Window); }
    static QColor buttonText() { return QApplication::palette().color(QPalette::ButtonText); }

    // The shown grid of a month beginning in firstCell: the days in order,
    // every other cell empty; only yellowCell (0: none) yellow, the rest
    // white; Sundays and the red cells red, the black cells black, other
    // cells their column colour.
    void expectGrid(int firstCell, int days, int yellowCell, std::span<const int> red,
                    std::span<const int> black = {}) const {
        const auto listed = [](std::span<const int> cells, int i) {
            return std::find(cells.begin(), cells.end(), i) != cells.end();
        };
        for (int i = 1; i <= 37; ++i) {
            SCOPED_TRACE("LabelDate2_" + std::to_string(i));
            const QLabel* c = cell(i);
            ASSERT_NE(c, nullptr);
            const int day = i - firstCell + 1;
            EXPECT_EQ(c->text(), day >= 1 && day <= days ? QString::number(day) : QString());
            EXPECT_EQ(backOf(c), i == yellowCell ? QColor(255, 255, 0) : QColor(255, 255, 255));
            QColor fore = (i - 1) % 7 == 0   ? QColor(255, 0, 0)
                          : (i - 1) % 7 == 6 ? QColor(0, 0, 255)
                                             : buttonText();
            if (listed(red, i)) {
                fore = QColor(255, 0, 0);
            }
            if (listed(black, i)) {
                fore = QColor(0, 0, 0);
            }
            EXPECT_EQ(foreOf(c), fore);
        }
    }
};

} // namespace moq::test
