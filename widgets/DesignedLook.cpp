// SPDX-License-Identifier: MIT
#include "widgets/DesignedLook.h"

#include "widgets/FixedPalette.h"

#include <QApplication>

namespace moq {

void setDesignedStyle() {
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void installDesignedPalette() {
    // With every role set, no role falls back to the theme, also when the
    // theme changes later.
    QApplication::setPalette(fixedLightPalette());
}

} // namespace moq
