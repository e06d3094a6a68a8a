// SPDX-License-Identifier: MIT
#include "widgets/ApplicationSetup.h"

#include "widgets/AccessibleRoles.h"
#include "widgets/DesignedLook.h"
#include "widgets/Fonts.h"
#include "widgets/QuietElsewhere.h"
#include "widgets/QuietHides.h"
#include "widgets/Translations.h"

#include <QApplication>

namespace moq {

void setUpApplication(QApplication& app) {
    // A dark desktop theme's colours would leave texts unreadable on the
    // designed backgrounds.
    installDesignedPalette();
    installAccessibleRoles();
    installQuietElsewhere(); // first: QuietHides hands on to it
    installQuietHides();
    QApplication::setApplicationName(QStringLiteral("MOQ"));
    QGuiApplication::setDesktopFileName(QStringLiteral("moq"));
    QApplication::setFont(designFont(9));
    // Closing a window ends the program through its unload step; hiding one
    // to switch tools must not.
    QApplication::setQuitOnLastWindowClosed(false);
    installJapaneseTranslations(app);
}

} // namespace moq
