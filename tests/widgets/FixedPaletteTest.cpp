// SPDX-License-Identifier: MIT
// The fixed light palette: Fusion's colours without a desktop theme, with
// nothing left for a dark theme to fill in.
#include "widgets/FixedPalette.h"

#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include <memory>

namespace moq::test {
namespace {

// Offscreen no desktop theme is loaded: Fusion's own palette is the light one
// the windows are designed on. Whatever role the fixed palette left unset
// would come from the dark theme, as QApplication::setPalette resolves it.
TEST(FixedLightPalette, IsFusionsLightPaletteEvenOverADarkTheme) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(fusion, nullptr);
    const QPalette light = fusion->standardPalette();
    const QPalette dark(QColor(0x32, 0x32, 0x32));
    const QPalette shown = fixedLightPalette().resolve(dark);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = static_cast<QPalette::ColorRole>(r);
            EXPECT_EQ(shown.color(group, role).rgba(), light.color(group, role).rgba())
                << "group " << group << " role " << role;
        }
    }
}

TEST(FixedLightPalette, IsLightWithBlackTexts) {
    const QPalette palette = fixedLightPalette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_EQ(palette.color(group, QPalette::Window), QColor(0xef, 0xef, 0xef));
        EXPECT_EQ(palette.color(group, QPalette::Button), QColor(0xef, 0xef, 0xef));
        EXPECT_EQ(palette.color(group, QPalette::Base), QColor(Qt::white));
        for (const auto text : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            EXPECT_EQ(palette.color(group, text), QColor(Qt::black)) << text;
        }
    }
}

} // namespace
} // namespace moq::test
