// SPDX-License-Identifier: MIT
// The month buttons: any month of the coming twelve, earlier months in the
// following year.
#include "calendar/model/Clock.h"
#include "calendar/model/MonthPage.h"
#include "calendar/model/SpokenTexts.h"
#include "calendar/window/Form1.h"
#include "widgets/Notification.h"

#include <QPushButton>

namespace moq {

void Form1::cmdMonth_Click(int Index) {
    const QPushButton* button = monthButton(Index);
    if (!button) {
        return;
    }
    hideCalendarFrame();
    enableRevealTimer();

    // A caption that is no month (0 when no number) changes nothing.
    const int m = button->text().toInt();
    showButtonMonth(page_, clock_.now().date, m);
    showPage();
    // The grid is hidden until the reveal and the focus stays here: said aloud.
    notification_->announce(QString::fromStdString(monthShownAnnouncement(page_)));
}

} // namespace moq
