// SPDX-License-Identifier: MIT
// Run with a font configuration that has no Japanese font: the program still
// starts and shows its windows in whatever font the system falls back to.
#include "calendar/window/CaptionFrame.h"
#include "calendar/window/Form1.h"
#include "converter/window/Form2.h"
#include "shell/Shell.h"
#include "support/CalendarProbe.h"
#include "support/ConverterProbe.h"
#include "support/DisplayWaits.h"
#include "support/FakeClock.h"
#include "support/Tick.h"
#include "widgets/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace moq::test {
namespace {

// Pixels inside the label that differ from its background: its text drawn.
int inkIn(const QImage& image, const QRect& area, const QColor& background) {
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != background) {
                ++ink;
            }
        }
    }
    return ink;
}

// The program as it starts on 19 February 2000, its calendar revealed.
class StartedProgram : public ::testing::Test {
protected:
    void SetUp() override {
        shell.start();
        tick(shell.calendar()->revealTimer());
        ASSERT_TRUE(waitExposed(shell.calendar()));
    }

    FakeClock clock{{{2000, 2, 19}, 10, 0, 0}};
    Shell shell{clock};
};

using WithoutJapaneseFonts = StartedProgram;
using WithoutAnyFont = StartedProgram;

TEST_F(WithoutJapaneseFonts, TheFontConfigurationHasNone) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"));
    for (const QString& family : QFontDatabase::families()) {
        EXPECT_FALSE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese))
            << family.toStdString();
    }
    for (const char* designed : {"Monapo", "IPAPGothic"}) {
        EXPECT_FALSE(QFontDatabase::hasFamily(QString::fromLatin1(designed))) << designed;
    }
}

TEST_F(WithoutJapaneseFonts, BothWindowsStartAndDrawTheirDigitsInAFallbackFont) {
    Form1& calendar = *shell.calendar();

    const CalendarProbe probe(calendar);
    EXPECT_EQ(probe.title(), QStringLiteral("2000年2月19日"));
    EXPECT_EQ(probe.cell(21)->text(), QStringLiteral("19"));
    // A real font stands in for the missing one, at the designed size.
    const QFontInfo used(probe.cell(21)->font());
    EXPECT_FALSE(used.family().isEmpty());
    EXPECT_EQ(used.pixelSize(), designFont(18).pixelSize());

    // The day numbers are drawn: the yellow cell of the 19th has ink in it.
    const QImage frame =
        calendar.calendarFrame()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect cell = probe.cell(21)->geometry();
    EXPECT_GT(inkIn(frame, cell.adjusted(1, 1, -1, -1), QColor(255, 255, 0)), 10);

    // Labels that size themselves to their text still have a size.
    EXPECT_GT(calendar.findChild<QLabel*>(QStringLiteral("LabelDate1"))->width(), 0);
    EXPECT_GT(calendar.findChild<QLabel*>(QStringLiteral("Label8"))->width(), 0);

    shell.showConverter();
    ASSERT_NE(shell.converter(), nullptr);
    EXPECT_TRUE(waitExposed(shell.converter()));
}

// Also run with a configuration of no font at all, where nothing can be
// measured or drawn: the windows still come up with their texts.
TEST_F(WithoutAnyFont, BothWindowsStartShowingTheirTexts) {
    Form1& calendar = *shell.calendar();
    EXPECT_TRUE(calendar.calendarFrame()->isVisible());
    const CalendarProbe probe(calendar);
    EXPECT_EQ(probe.title(), QStringLiteral("2000年2月19日"));
    EXPECT_EQ(probe.cell(21)->text(), QStringLiteral("19"));

    shell.showConverter();
    ASSERT_NE(shell.converter(), nullptr);
    ASSERT_TRUE(waitExposed(shell.converter()));
    EXPECT_FALSE(calendar.isVisible());
    EXPECT_EQ(shell.converter()->windowTitle(), QStringLiteral("MOQ-ザビロ-"));
    QListWidget* list1 = ConverterProbe(*shell.converter()).list1();
    ASSERT_NE(list1, nullptr);
    EXPECT_EQ(list1->item(0)->text(), QStringLiteral("2020"));
}

} // namespace
} // namespace moq::test
