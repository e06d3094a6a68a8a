// SPDX-License-Identifier: MIT
// Switching between the two tool windows: one shown at a time, each keeping
// what it shows while hidden.
#include "ShellFixture.h"
#include "Tick.h"

#include "widgets/CaptionFrame.h"
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace moq::test {
namespace {

using ShellState = ShellFixture;

// Searches all descendants of the menu bar by object name. It returns nullptr when nothing
// matches, so callers must pass a name that exists on that window.
QAction* menuCommand(QMainWindow& window, const char* name) {
    return window.menuBar()->findChild<QAction*>(QString::fromLatin1(name));
}

// The null converter pointer shows that start creates the calendar alone.
TEST_F(ShellState, StartsWithTheCalendarAndLoadsTheConverterOnlyWhenAsked) {
    Form1& calendar = startCalendar();
    EXPECT_TRUE(calendar.isVisible());
    EXPECT_EQ(shell.converter(), nullptr);
    EXPECT_EQ(calendar.windowTitle(), QStringLiteral("MOQ-ポムリ-"));
}

// The converter is looked up after the events have run, since triggering the command only queues
// the switch.
TEST_F(ShellState, ZabiroHidesTheCalendarAndShowsTheConverter) {
    Form1& calendar = startCalendar();
    menuCommand(calendar, "henmenu")->trigger();
    QCoreApplication::processEvents(); // the switch runs once the menu is done
    ASSERT_NE(shell.converter(), nullptr);
    EXPECT_FALSE(calendar.isVisible());
    EXPECT_TRUE(shell.converter()->isVisible());
    EXPECT_EQ(shell.converter()->windowTitle(), QStringLiteral("MOQ-ザビロ-"));
}

// Chooses May, goes to the converter and back, and expects the month to survive while the frame
// waits for the reveal timer again.
TEST_F(ShellState, PomuriShowsTheSameMonthWithItsFrameHiddenUntilTheNextTick) {
    Form1& calendar = startCalendar();
    tick(calendar.revealTimer());
    QTest::mouseClick(calendar.monthButton(5), Qt::LeftButton);
    tick(calendar.revealTimer());
    // Taken before the switch for comparison. The literal checked later keeps a title that is
    // wrong both times from passing.
    const QString title = CalendarProbe(calendar).title();

    Form2& converter = openConverter();
    menuCommand(converter, "mainmenu")->trigger();
    QCoreApplication::processEvents(); // the switch runs once the menu is done

    EXPECT_TRUE(calendar.isVisible());
    EXPECT_FALSE(converter.isVisible());
    EXPECT_FALSE(calendar.calendarFrame()->isVisible());
    EXPECT_TRUE(calendar.revealTimer()->isActive());
    EXPECT_EQ(CalendarProbe(calendar).title(), title);
    EXPECT_EQ(title, QStringLiteral("2000年5月"));

    tick(calendar.revealTimer());
    EXPECT_TRUE(calendar.calendarFrame()->isVisible());
}

// Compares addresses, so a converter that was destroyed and built again would not count as the
// same window.
TEST_F(ShellState, TheConverterComesBackAsTheSameWindow) {
    startCalendar();
    Form2* first = &openConverter();
    shell.showCalendar();
    EXPECT_EQ(&openConverter(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(shell.calendar()->isVisible());
}

// Here the calendar is created by the switch back instead of by start, so it opens on the fixed
// day, with the full date in its title and its frame still hidden.
TEST_F(ShellState, ReturningFromAConverterStartedAloneLoadsTheCalendar) {
    Form2& converter = openConverter();
    ASSERT_EQ(shell.calendar(), nullptr);
    menuCommand(converter, "mainmenu")->trigger();
    QCoreApplication::processEvents(); // the switch runs once the menu is done

    Form1* calendar = shell.calendar();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_FALSE(converter.isVisible());
    EXPECT_EQ(CalendarProbe(*calendar).title(), QStringLiteral("2000年2月19日"));
    EXPECT_FALSE(calendar->calendarFrame()->isVisible());
    EXPECT_TRUE(calendar->revealTimer()->isActive());
}

// Equal minimum and maximum sizes are what stop a user from resizing a window, whatever that size
// is.
TEST_F(ShellState, BothWindowsAreFixedSize) {
    Form1& calendar = startCalendar();
    Form2& converter = openConverter();
    // The casts give both elements the common base type that the braced list needs.
    for (QMainWindow* window :
         {static_cast<QMainWindow*>(&calendar), static_cast<QMainWindow*>(&converter)}) {
        EXPECT_EQ(window->minimumSize(), window->maximumSize())
            << window->objectName().toStdString();
        EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    }
    // Measured on the central widget, so the height of the menu bar does not enter into the
    // numbers.
    EXPECT_EQ(calendar.centralWidget()->size(), QSize(350, 282));
    EXPECT_EQ(converter.centralWidget()->size(), QSize(270, 274));
}

} // namespace
} // namespace moq::test
