// SPDX-License-Identifier: MIT
#include "support/CalendarProbe.h"

#include "calendar/window/Form1.h"
#include "widgets/CaptionFrame.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>

namespace moq::test {
namespace {

constexpr QColor kRed(255, 0, 0);
constexpr QColor kBlue(0, 0, 255);
constexpr QColor kBlack(0, 0, 0);
constexpr QColor kYellow(255, 255, 0);
constexpr QColor kWhite(255, 255, 255);

std::string describe(const QColor& c) {
    return "RGB(" + std::to_string(c.red()) + "," + std::to_string(c.green()) + "," +
           std::to_string(c.blue()) + ")";
}

QLabel* label(const Form1& form, const QString& name) {
    return form.findChild<QLabel*>(name);
}

} // namespace

CalendarProbe::CalendarProbe(const Form1& form)
    : form_(form), title_(label(form, QStringLiteral("LabelDate1"))),
      caption_(label(form, QStringLiteral("Label8"))),
      clock_(label(form, QStringLiteral("labelTime"))) {
    for (int i = 1; i <= 37; ++i) {
        cells_.at(static_cast<std::size_t>(i - 1)) =
            label(form, QStringLiteral("LabelDate2_%1").arg(i));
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

std::string CalendarProbe::mismatch(const reference::MonthView& view, int yellowDay,
                                    const QString& expectedTitle,
                                    const QString& expectedCaption) const {
    const std::string month = std::to_string(view.year) + "-" + std::to_string(view.month);
    if (title() != expectedTitle) {
        return month + ": title " + title().toStdString() + ", expected " +
               expectedTitle.toStdString();
    }
    if (holidayCaption() != expectedCaption) {
        return month + ": holiday caption " + holidayCaption().toStdString() + ", expected " +
               expectedCaption.toStdString();
    }
    const QColor buttonText = QGuiApplication::palette().color(QPalette::ButtonText);
    for (int i = 1; i <= 37; ++i) {
        const QLabel* shown = cell(i);
        const std::string where = month + " cell " + std::to_string(i) + ": ";
        const std::string caption = view.captionOf(i);
        if (shown->text().toStdString() != caption) {
            return where + "caption \"" + shown->text().toStdString() + "\", expected \"" +
                   caption + "\"";
        }
        const QColor back = shown->palette().color(QPalette::Window);
        const bool yellow = yellowDay != 0 && i == view.cellOf(yellowDay);
        if (back != (yellow ? kYellow : kWhite)) {
            return where + "back " + describe(back) + (yellow ? ", expected yellow" : "");
        }
        QColor fore = i % 7 == 0 ? kBlue : buttonText;
        if (view.redCells.contains(i)) {
            fore = kRed;
        } else if (view.blackCells.contains(i)) {
            fore = kBlack;
        }
        const QColor shownFore = shown->palette().color(QPalette::WindowText);
        if (shownFore != fore) {
            return where + "fore " + describe(shownFore) + ", expected " + describe(fore);
        }
        const std::string description = shown->accessibleDescription().toStdString();
        if (description != view.descriptionOf(i, yellowDay)) {
            return where + "description \"" + description + "\", expected \"" +
                   view.descriptionOf(i, yellowDay) + "\"";
        }
    }
    return {};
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
