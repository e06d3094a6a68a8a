// SPDX-License-Identifier: MIT
#include "support/CalendarMismatch.h"

#include "support/CalendarProbe.h"

#include <QColor>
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

} // namespace

std::string calendarMismatch(const CalendarProbe& probe, const reference::MonthView& view,
                             int yellowDay, const QString& expectedTitle,
                             const QString& expectedCaption) {
    const std::string month = std::to_string(view.year) + "-" + std::to_string(view.month);
    if (probe.title() != expectedTitle) {
        return month + ": title " + probe.title().toStdString() + ", expected " +
               expectedTitle.toStdString();
    }
    if (probe.holidayCaption() != expectedCaption) {
        return month + ": holiday caption " + probe.holidayCaption().toStdString() + ", expected " +
               expectedCaption.toStdString();
    }
    const QColor buttonText = QGuiApplication::palette().color(QPalette::ButtonText);
    for (int i = 1; i <= 37; ++i) {
        const QLabel* shown = probe.cell(i);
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
        // A cell holding no day keeps no name of its own.
        const std::string name = shown->accessibleName().toStdString();
        if (name != view.descriptionOf(i, yellowDay)) {
            return where + "name \"" + name + "\", expected \"" + view.descriptionOf(i, yellowDay) +
                   "\"";
        }
        if (!shown->accessibleDescription().isEmpty()) {
            return where + "described, besides its name";
        }
    }
    return {};
}

} // namespace moq::test
