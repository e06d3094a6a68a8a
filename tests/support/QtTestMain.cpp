// SPDX-License-Identifier: MIT
// GoogleTest main for window tests: one QApplication set up as the program's.
#include "shell/Translations.h"
#include "widgets/Fonts.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS(); // listing needs no display
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setFont(moq::designFont(9));
    QApplication::setQuitOnLastWindowClosed(false);
    moq::installJapaneseTranslations(app);
    return RUN_ALL_TESTS();
}
