// SPDX-License-Identifier: MIT
#include "calendar/model/Clock.h"
#include "shell/AppIcon.h"
#include "shell/ConstructionMessages.h"
#include "shell/PlatformChoice.h"
#include "shell/Shell.h"
#include "shell/StartSettings.h"
#include "widgets/ApplicationSetup.h"
#include "widgets/DesignedLook.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[]) {
    const char* const* args = argv;
    moq::StartSettings settings = moq::readStartSettings(
        {args, static_cast<std::size_t>(argc)}, [](const char* name) { return std::getenv(name); });
    if (const std::string platforms = moq::platformChoice(settings); !platforms.empty()) {
        qputenv("QT_QPA_PLATFORM", platforms.c_str());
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
    moq::ConstructionMessages construction(std::move(settings));
    QApplication app(argc, argv);
    construction.release();
    moq::setUpApplication(app, styleNamed);
    // Every window takes the program's icon from here.
    QApplication::setWindowIcon(moq::appIcon());

    const moq::SystemClock clock;
    moq::Shell shell(clock);
    QObject::connect(&shell, &moq::Shell::ended, &app, &QCoreApplication::quit);
    shell.start();
    return QApplication::exec();
}
