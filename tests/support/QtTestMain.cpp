// SPDX-License-Identifier: MIT
// GoogleTest main for window tests: one QApplication set up as the program's.
#include "widgets/ApplicationSetup.h"
#include "widgets/DesignedLook.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

// Offscreen, button text is black, the very colour the second-Monday rule
// paints on purpose; a colour of its own lets a test tell the two apart.
void giveButtonTextAColourOfItsOwn() {
    QPalette palette = QApplication::palette();
    const QColor distinct(0x30, 0x70, 0x50);
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::ButtonText, distinct);
    }
    QApplication::setPalette(palette);
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS(); // listing needs no display
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // As the program's start does: no GTK accessibility bridge under a gtk3
    // theme, and the designed style.
    if (!qEnvironmentVariableIsSet("NO_AT_BRIDGE")) {
        qputenv("NO_AT_BRIDGE", "1");
    }
    moq::setDesignedStyle();
    QApplication app(argc, argv);
    moq::setUpApplication(app); // as the program does
    giveButtonTextAColourOfItsOwn();
    return RUN_ALL_TESTS();
}
