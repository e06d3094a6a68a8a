// SPDX-License-Identifier: MIT
#include "widgets/DesignedLook.h"

#include "widgets/FixedPalette.h"

#include <QApplication>

#include <cstdlib>
#include <string_view>

namespace moq {

bool styleNamedByUser(int argc, const char* const* argv, const char* styleOverride) {
    if (styleOverride && *styleOverride) {
        return true;
    }
    for (int i = 1; i < argc; ++i) {
        if (!argv[i]) {
            continue;
        }
        std::string_view arg(argv[i]);
        if (arg.starts_with("--")) {
            arg.remove_prefix(1);
        }
        if (arg.starts_with("-style=") && arg.size() > 7) {
            return true;
        }
        if (arg == "-style" && i + 1 < argc && argv[i + 1] && *argv[i + 1]) {
            return true;
        }
    }
    return false;
}

bool prepareForDesktopTheme(int argc, const char* const* argv) {
    if (!qEnvironmentVariableIsSet("NO_AT_BRIDGE")) {
        qputenv("NO_AT_BRIDGE", "1");
    }
    return styleNamedByUser(argc, argv, std::getenv("QT_STYLE_OVERRIDE"));
}

void installDesignedLook(bool keepUserStyle) {
    if (!keepUserStyle) {
        QApplication::setStyle(QStringLiteral("Fusion"));
    }
    // After the style, which would otherwise bring its own palette; with
    // every role set, no role falls back to the theme, also when the theme
    // changes later.
    QApplication::setPalette(fixedLightPalette());
}

} // namespace moq
