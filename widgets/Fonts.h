// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

namespace moq {

// The designed "ＭＳ Ｐゴシック", drawn with Monapo (whose character widths the
// layout assumes) or, where Monapo is missing, IPAPGothic. Sizes are in
// points at 96 DPI.
QFont designFont(double points, bool bold = false, bool italic = false);

} // namespace moq
