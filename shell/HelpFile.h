// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace moq {

// MOQ.hlp beside the program (the build tree), then in the installed data
// folders.
QStringList helpFileCandidates();

// The first candidate that exists, or an empty string.
QString findHelpFile(const QStringList& candidates);

} // namespace moq
