// SPDX-License-Identifier: MIT
// The fixed light palette: every role of every group set, so that a desktop
// theme can fill in none of them, with the colours of a desktop without a
// theme.
#include "widgets/FixedPalette.h"

#include <gtest/gtest.h>

namespace moq::test {
namespace {

TEST(FixedLightPalette, SetsEveryRoleOfEveryGroup) {
    const QPalette palette = fixedLightPalette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            EXPECT_TRUE(palette.isBrushSet(group, static_cast<QPalette::ColorRole>(role)))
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
