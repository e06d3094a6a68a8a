// SPDX-License-Identifier: MIT
#include "widgets/Fonts.h"

#include <QStringList>
#include <cmath>

namespace moq {

QFont designFont(double points, bool bold, bool italic) {
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("Monapo"),
                      QStringLiteral("IPAPGothic")});
    // Pixel sizes keep the layout the same whatever DPI the display reports.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace moq
