// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/model/Clock.h"

#include <QLocale>
#include <QString>

namespace moq {

// The time of day in the system's own format: hours, minutes and seconds,
// without date or time zone.
QString timeText(const LocalDateTime& now, const QLocale& locale = QLocale::system());

} // namespace moq
