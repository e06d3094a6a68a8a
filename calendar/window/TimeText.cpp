// SPDX-License-Identifier: MIT
#include "calendar/window/TimeText.h"

#include <QLocale>
#include <QTime>

namespace moq {
namespace {

// The locale's long time format less its time-zone field ('t').
QString formatWithoutZone(const QString& format) {
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        }
        if (!quoted && c == QLatin1Char('t')) {
            continue;
        }
        result += c;
    }
    return result.trimmed();
}

} // namespace

QString TimeText(const LocalDateTime& now) {
    const QLocale locale = QLocale::system();
    const QTime time(now.hour, now.minute, now.second);
    return locale.toString(time, formatWithoutZone(locale.timeFormat(QLocale::LongFormat)));
}

} // namespace moq
