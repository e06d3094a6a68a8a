// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

namespace moq {

// The designed "ＭＳ Ｐゴシック" where the system has it, else Monapo (whose
// character widths the layout assumes), else IPAPGothic: one family, the
// first of these the font database knows to write Japanese. Sizes are in
// points at 96 DPI.
QFont designFont(double points, bool bold = false, bool italic = false);

} // namespace moq
