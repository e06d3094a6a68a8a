// SPDX-License-Identifier: MIT
#include "calendar/model/Clock.h"
#include "shell/AppIcon.h"
#include "shell/Shell.h"
#include "shell/StartDisplay.h"
#include "shell/Translations.h"
#include "widgets/AccessibleRoles.h"
#include "widgets/DesignedLook.h"
#include "widgets/Fonts.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    moq::StartDisplay display(argc, argv);
    if (display.missing()) {
        return 1;
    }
    // For windows this small, X shared memory saves nothing and costs a
    // round trip to the server before every repaint of the clock.
    if (qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    // Qt asks once, when it finds the accessibility bus, whether a screen
    // reader runs, and never hears of one started later: the bridge stays on
    // while there is a bus, so a reader started after the program can read it.
    if (qEnvironmentVariableIsEmpty("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }
    const bool styleNamed = moq::prepareForDesktopTheme(argc, argv);
    QApplication app(argc, argv);
    display.release();
    // A dark desktop theme's colours would leave texts unreadable on the
    // designed backgrounds.
    moq::installDesignedLook(styleNamed);
    moq::installAccessibleRoles();
    QApplication::setApplicationName(QStringLiteral("MOQ"));
    QGuiApplication::setDesktopFileName(QStringLiteral("moq"));
    // Every window takes the program's icon from here.
    QApplication::setWindowIcon(moq::appIcon());
    QApplication::setFont(moq::designFont(9));
    // Closing a window ends the program through its unload step; hiding one
    // to switch tools must not.
    QApplication::setQuitOnLastWindowClosed(false);
    moq::installJapaneseTranslations(app);

    const moq::SystemClock clock;
    moq::Shell shell(clock);
    QObject::connect(&shell, &moq::Shell::ended, &app, &QCoreApplication::quit);
    shell.start();
    return QApplication::exec();
}
