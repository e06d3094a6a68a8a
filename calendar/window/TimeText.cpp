// SPDX-License-Identifier: MIT
#include "calendar/window/TimeText.h"

#include <QTime>

#include <algorithm>

namespace moq {
namespace {

bool opensZone(QChar c) {
    return c == QLatin1Char('(') || c == QLatin1Char('[');
}
bool closesZone(QChar c) {
    return c == QLatin1Char(')') || c == QLatin1Char(']');
}

} // namespace

// The locale's long time format less its time-zone field ('t'), together
// with the brackets or the comma and spaces that set the field apart, so
// that "H:mm:ss (t)" or "h:mm:ss AP, t" leave no stray punctuation.
QString timeFormatWithoutZone(const QString& format) {
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        }
        if (quoted || c != QLatin1Char('t')) {
            result += c;
            continue;
        }
        while (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('t')) {
            ++i;
        }
        if (!result.isEmpty() && opensZone(result.back()) && i + 1 < format.size() &&
            closesZone(format.at(i + 1))) {
            result.chop(1);
            ++i;
        }
        while (!result.isEmpty() &&
               (result.back().isSpace() || result.back() == QLatin1Char(','))) {
            result.chop(1);
        }
    }
    return result.trimmed();
}

QString timeText(const LocalDateTime& now, const QLocale& locale) {
    // QTime has no second 60: a leap second shows as the second before it.
    const QTime time(now.hour, now.minute, std::min(now.second, 59));
    return locale.toString(time, timeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat)));
}

} // namespace moq
