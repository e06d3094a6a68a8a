// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace moq {

// The models' texts end their lines with CR LF; a Qt text widget shows a line
// feed as a line break and a CR as a character of its own.
QString crLfAsLineFeeds(QString text);

} // namespace moq
