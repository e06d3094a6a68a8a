// SPDX-License-Identifier: MIT
#include "calendar/model/Clock.h"
#include "shell/AppIcon.h"
#include "shell/ConstructionMessages.h"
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
    for (const moq::EnvironmentSetting& variable : moq::startEnvironment(settings)) {
        qputenv(variable.name, variable.value.c_str());
    }
    moq::setDesignedStyle();
    moq::ConstructionMessages construction(std::move(settings));
    QApplication app(argc, argv);
    construction.release(QGuiApplication::platformName());
    moq::setUpApplication(app);
    // Every window takes the program's icon from here.
    QApplication::setWindowIcon(moq::appIcon());

    const moq::SystemClock clock;
    moq::Shell shell(clock);
    QObject::connect(&shell, &moq::Shell::ended, &app, &QCoreApplication::quit);
    shell.start();
    return QApplication::exec();
}
