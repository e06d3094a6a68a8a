// SPDX-License-Identifier: MIT
// The month buttons: any month of the coming twelve, earlier months in the
// following year.
#include "calendar/model/Clock.h"
#include "calendar/model/DateTexts.h"
#include "calendar/model/FillCalendar.h"
#include "calendar/model/MarkHolidays.h"
#include "calendar/window/AutoSizeLabel.h"
#include "calendar/window/Form1.h"

#include <QPushButton>

namespace moq {

void Form1::cmdMonth_Click(int Index) {
    const QPushButton* button = monthButton(Index);
    if (!button) {
        return;
    }
    hideCalendarFrame();
    enableRevealTimer();

    bool ok = false;
    const int m = button->text().toInt(&ok);
    if (!ok || m < 1 || m > 12) {
        return;
    }
    const LocalDateTime now = clock_.now();
    const int Y = now.date.year;
    const int M = now.date.month;
    const int D = now.date.day;

    grid_.clearCaptions();
    CivilDate first{Y, m, 1};
    std::string title;
    if (m == M) {
        title = TitleText(now.date);
    } else if (m > M) {
        title = MonthTitleText(Y, m);
    } else {
        first.year = Y + 1;
        title = MonthTitleText(Y + 1, m);
    }
    labelDate1_->setCaption(QString::fromStdString(title));
    FillCalendar(grid_, first);

    const std::string today = std::to_string(D);
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        const bool isToday = m == M && grid_.cell(i).caption == today;
        grid_.cell(i).back = isToday ? colours::yellow : colours::white;
    }
    MarkHolidays(grid_, holidayCaption_, static_cast<std::int16_t>(m),
                 HolidayPassMode::MonthButton);
    showModel();
}

} // namespace moq
