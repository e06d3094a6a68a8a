// SPDX-License-Identifier: MIT
// A click on a month button: the calendar hides while it is rebuilt, the
// month is read from the button's caption and the page the model makes of
// it is written to the labels; Timer2's next tick shows it again.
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
    // A caption that is no month (0 when no number) changes nothing.
    const int m = button->text().toInt();
    showButtonMonth(page_, clock_.now().date, m);
    // The grid is hidden until the reveal and the focus stays here: said
    // aloud, and before the widgets change, so that a screen reader comes
    // to it ahead of the rebuild's many changes. Nothing is painted within
    // the handler: the order is not seen.
    notification_->announce(QString::fromStdString(monthShownAnnouncement(page_)));

    hideCalendarFrame();
    enableRevealTimer();
    showPage();
}

} // namespace moq
