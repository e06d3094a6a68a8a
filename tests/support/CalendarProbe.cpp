// SPDX-License-Identifier: MIT
#include "support/CalendarProbe.h"

#include "calendar/window/CaptionFrame.h"

#include <QLabel>
#include <QPalette>

namespace moq::test {

CalendarProbe::CalendarProbe(const Form1& form)
    : form_(form), title_(child<QLabel>(QStringLiteral("LabelDate1"))),
      caption_(child<QLabel>(QStringLiteral("Label8"))),
      clock_(child<QLabel>(QStringLiteral("labelTime"))) {
    for (int i = 1; i <= 37; ++i) {
        cells_.at(static_cast<std::size_t>(i - 1)) =
            child<QLabel>(QStringLiteral("LabelDate2_%1").arg(i));
    }
}

QString CalendarProbe::title() const {
    return title_->text();
}
QString CalendarProbe::holidayCaption() const {
    return caption_->text();
}
QString CalendarProbe::clock() const {
    return clock_->text();
}

QStringList CalendarProbe::snapshot() const {
    QStringList items{title(), holidayCaption()};
    for (const QLabel* shown : cells_) {
        const QPalette& palette = shown->palette();
        items << shown->text() + QLatin1Char('|') + palette.color(QPalette::WindowText).name() +
                     QLatin1Char('|') + palette.color(QPalette::Window).name();
    }
    items << form_.calendarFrame()->captionLabel()->text();
    return items;
}

} // namespace moq::test
