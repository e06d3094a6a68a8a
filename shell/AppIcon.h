// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace moq {

// The program's icon, 16 x 16 and 32 x 32.
QIcon appIcon();

} // namespace moq
