// SPDX-License-Identifier: MIT
// Every month from 1900 to 2200 through the month buttons, against a
// calendar computed independently (Zeller's congruence, our own leap years).
#include "calendar/window/Form1.h"
#include "support/CalendarMismatch.h"
#include "support/CalendarProbe.h"
#include "support/FakeClock.h"
#include "support/ReferenceCalendar.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace moq::test {
namespace {

// Sets a fake clock, clicks a month button and compares what the probe finds with the reference
// month, using one window for a whole test. One test makes the clicked month today's month; the
// other keeps the clock on 31 December, so that the first eleven buttons lead into the next year.
// Both count their mismatches and end by requiring none.
class MonthSweep : public ::testing::Test {
protected:
    // The window reads its date from this clock, so the clock has to be constructed first and
    // destroyed last.
    FakeClock clock{{{1900, 1, 1}, 12, 0, 0}};
    Form1 calendar{clock};
    CalendarProbe probe{shown(calendar)};
    int failures = 0;

    void expectShown(const reference::MonthView& view, int yellowDay, const QString& title) {
        const std::string mismatch = calendarMismatch(probe, view, yellowDay, title,
                                                      QString::fromStdString(view.holidayCaption));
        // Reports the first ten mismatches but counts them all.
        if (!mismatch.empty() && ++failures <= 10) {
            ADD_FAILURE() << mismatch;
        }
    }

private:
    static Form1& shown(Form1& form) {
        form.show();
        return form;
    }
};

TEST_F(MonthSweep, TodaysMonthButtonFillsEveryMonthWithItsDaysHolidaysAndToday) {
    Form1& form = calendar;
    for (int year = 1900; year <= 2200; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // A different day each time, the 1st and the month's last among them.
            const int length = reference::monthLength(year, month);
            // Stays within 1 to length: February 1900 gives 13310 % 28 + 1 = 11.
            const int day = (year * 7 + month * 5) % length + 1;
            clock.set(year, month, day);
            QTest::mouseClick(form.monthButton(month), Qt::LeftButton);
            expectShown(reference::monthView(year, month), day,
                        QStringLiteral("%1年%2月%3日").arg(year).arg(month).arg(day));
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST_F(MonthSweep, AnEarlierMonthsButtonFillsThatMonthOfTheNextYear) {
    Form1& form = calendar;
    // The years shown run one ahead of the clock, hence the start at 1899.
    for (int year = 1899; year < 2200; ++year) {
        clock.set(year, 12, 31);
        for (int month = 1; month <= 11; ++month) {
            QTest::mouseClick(form.monthButton(month), Qt::LeftButton);
            expectShown(reference::monthView(year + 1, month), 0,
                        QStringLiteral("%1年%2月").arg(year + 1).arg(month));
        }
    }
    EXPECT_EQ(failures, 0);
}

} // namespace
} // namespace moq::test
