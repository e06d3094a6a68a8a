// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/model/Clock.h"

#include <QLocale>
#include <QString>

namespace moq {

// A time format less its time-zone field and what sets that field apart.
QString timeFormatWithoutZone(const QString& format);

// The time of day in the system's own format: hours, minutes and seconds,
// without date or time zone.
QString timeText(const LocalDateTime& now, const QLocale& locale = QLocale::system());

} // namespace moq
