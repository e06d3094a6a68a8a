// SPDX-License-Identifier: MIT
#include "calendar/model/Clock.h"
#include "shell/AppIcon.h"
#include "shell/Shell.h"
#include "shell/StartDisplay.h"
#include "widgets/ApplicationSetup.h"
#include "widgets/DesignedLook.h"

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
    const bool styleNamed = moq::prepareForDesktopTheme(argc, argv);
    QApplication app(argc, argv);
    display.release();
    moq::setUpApplication(app, styleNamed);
    // Every window takes the program's icon from here.
    QApplication::setWindowIcon(moq::appIcon());

    const moq::SystemClock clock;
    moq::Shell shell(clock);
    QObject::connect(&shell, &moq::Shell::ended, &app, &QCoreApplication::quit);
    shell.start();
    return QApplication::exec();
}
