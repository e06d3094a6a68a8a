// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/model/Clock.h"

#include <QString>

namespace moq {

// The time of day in the system's own format: hours, minutes and seconds,
// without date or time zone.
QString TimeText(const LocalDateTime& now);

} // namespace moq
