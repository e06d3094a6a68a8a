// SPDX-License-Identifier: MIT
#include "widgets/DesignedLook.h"

#include "widgets/FixedPalette.h"

#include <QApplication>

namespace moq {

void setDesignedStyle() {
    // Through Qt's own variable, which -style overrides: a style object made
    // before QApplication would be leaked by Qt once a named one replaced it.
    if (qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) {
        qputenv("QT_STYLE_OVERRIDE", "Fusion");
    }
}

void installDesignedPalette() {
    // With every role set, no role falls back to the theme, also when the
    // theme changes later.
    QApplication::setPalette(fixedLightPalette());
}

} // namespace moq
