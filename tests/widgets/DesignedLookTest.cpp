// SPDX-License-Identifier: MIT
// The style the program starts in: Fusion whatever style the desktop's theme
// asks for, unless the user names one with -style or QT_STYLE_OVERRIDE.
// CTest runs it once for each, with the style's name in MOQ_EXPECTED_STYLE.
#include "widgets/DesignedLook.h"
#include "widgets/ApplicationSetup.h"

#include <QApplication>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

TEST(DesignedStyle, IsFusionUnlessTheUserNamesOne) {
    const QString expected = qEnvironmentVariable("MOQ_EXPECTED_STYLE");
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(QApplication::style()->name().toStdString(), expected.toStdString());
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    moq::setDesignedStyle(); // as the program does
    QApplication app(argc, argv);
    moq::setUpApplication(app); // as the program does
    return RUN_ALL_TESTS();
}
