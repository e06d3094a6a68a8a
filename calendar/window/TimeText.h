// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/model/Clock.h"

#include <QLocale>
#include <QString>

namespace moq {

// A time format less its time-zone field and what sets that field apart.
QString TimeFormatWithoutZone(const QString& format);

// The time of day in the system's own format: hours, minutes and seconds,
// without date or time zone.
QString TimeText(const LocalDateTime& now, const QLocale& locale = QLocale::system());

} // namespace moq
