// SPDX-License-Identifier: MIT
// The design font covers Japanese.
#include "widgets/Fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

TEST(DesignFont, ResolvesToAJapaneseFontWithTheDesignedPixelSize) {
    const QFont font = moq::designFont(18);
    const QFontInfo info(font);
    EXPECT_TRUE(info.family() == QStringLiteral("Monapo") ||
                info.family() == QStringLiteral("IPAPGothic"))
        << info.family().toStdString();
    EXPECT_EQ(info.pixelSize(), 24);
    const QFontMetrics metrics(font);
    for (char32_t c : {U'年', U'月', U'祝', U'ポ', U'～'}) {
        EXPECT_TRUE(metrics.inFontUcs4(c)) << static_cast<unsigned>(c);
    }
}

} // namespace
