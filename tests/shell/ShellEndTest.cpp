// SPDX-License-Identifier: MIT
// How the program ends: END and 終了 at once, closing a window through the
// unload steps of both.
#include "ShellFixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string>

namespace moq::test {
namespace {

using ShellEnd = ShellFixture;

// Triggers END once from each window. Both windows are loaded in either round, so the zero unload
// counts cover the hidden window as well as the shown one.
TEST_F(ShellEnd, EndMenuOfEitherWindowEndsWithoutUnloadSteps) {
    for (const char* window : {"Form1", "Form2"}) {
        SCOPED_TRACE(window);
        // Built anew in each round, because the first round leaves its shell ended and its spy
        // already at one.
        FakeClock localClock;
        Shell localShell(localClock);
        QSignalSpy localEnded(&localShell, &Shell::ended);
        localShell.start();
        localShell.showConverter();
        // showConverter leaves the converter in front, so just the Form1 round has to switch back.
        if (QString::fromLatin1(window) == QStringLiteral("Form1")) {
            localShell.showCalendar();
        }
        // The spies need existing windows, so they come after the calls that load both.
        QSignalSpy calendarUnloaded(localShell.calendar(), &ToolWindow::unloaded);
        QSignalSpy converterUnloaded(localShell.converter(), &ToolWindow::unloaded);
        ToolWindow* shown = localShell.calendar()->isVisible()
                                ? static_cast<ToolWindow*>(localShell.calendar())
                                : static_cast<ToolWindow*>(localShell.converter());
        shown->menuBar()->findChild<QAction*>(QStringLiteral("endmenu"))->trigger();

        EXPECT_EQ(localEnded.count(), 1);
        EXPECT_EQ(calendarUnloaded.count(), 0);
        EXPECT_EQ(converterUnloaded.count(), 0);
        EXPECT_FALSE(localShell.calendar()->isVisible());
        EXPECT_FALSE(localShell.converter()->isVisible());
    }
}

// The simulated click is delivered before mouseClick returns, so the results can be checked
// without running an event loop.
TEST_F(ShellEnd, ExitButtonEndsWithoutUnloadSteps) {
    Form1& calendar = startCalendar();
    auto* exit = calendar.findChild<QPushButton*>(QStringLiteral("Command1"));
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->text(), QStringLiteral("終了"));
    QTest::mouseClick(exit, Qt::LeftButton);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(calendarUnloads, 0);
    EXPECT_FALSE(calendar.isVisible());
}

// END and 終了 as the program's main wires them: the end quits the real event
// loop, and Qt's quit closes whatever window is still visible then.
enum class EndBy { CalendarMenu, ConverterMenu, ExitButton };

// ShellFixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class ShellEndInEventLoop : public ShellFixture, public ::testing::WithParamInterface<EndBy> {};

// Order matters here: show the window, connect the end to quit, queue the user's action, and only
// then enter the loop.
TEST_P(ShellEndInEventLoop, QuitsWithoutRunningAnUnloadStep) {
    Form1& calendar = startCalendar();
    Form2& converter = openConverter();
    // The converter is in front after openConverter; the menu and the button of the calendar need
    // a switch back first.
    QWidget* shown = &converter;
    if (GetParam() != EndBy::ConverterMenu) {
        shell.showCalendar();
        shown = &calendar;
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    QObject::connect(&shell, &Shell::ended, QCoreApplication::instance(), &QCoreApplication::quit);
    // A zero timer fires once the loop is running. Ending before exec would be lost, since quit
    // has no effect on a loop that has not started. The references captured stay valid because
    // exec returns before this function does.
    QTimer::singleShot(0, shown, [&] {
        if (GetParam() == EndBy::ExitButton) {
            QTest::mouseClick(calendar.findChild<QPushButton*>(QStringLiteral("Command1")),
                              Qt::LeftButton);
        } else {
            auto* window = static_cast<ToolWindow*>(shown);
            window->menuBar()->findChild<QAction*>(QStringLiteral("endmenu"))->trigger();
        }
    });
    // Should the end not quit, the loop still stops and the count says so.
    QTimer::singleShot(10000, QCoreApplication::instance(), [] { QCoreApplication::exit(2); });

    // quit makes exec return 0, while the timeout above makes it return 2, so a shell that fails
    // to quit shows up here.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(calendarUnloads, 0);
    EXPECT_EQ(converterUnloads, 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, ShellEndInEventLoop,
                         ::testing::Values(EndBy::CalendarMenu, EndBy::ConverterMenu,
                                           EndBy::ExitButton),
                         [](const auto& info) {
                             // These strings become the last part of the test names, such as
                             // QuitsWithoutRunningAnUnloadStep/CalendarEnd, and have to differ
                             // from each other.
                             switch (info.param) {
                             case EndBy::CalendarMenu:
                                 return std::string("CalendarEnd");
                             case EndBy::ConverterMenu:
                                 return std::string("ConverterEnd");
                             case EndBy::ExitButton:
                                 return std::string("ExitButton");
                             }
                             // Reached only by a value outside the enumerators; it gives every
                             // path a string to return.
                             return std::string();
                         });

// Unlike END, closing the window is expected to emit unloaded, once, before the program counts as
// ended.
TEST_F(ShellEnd, ClosingTheCalendarAloneEndsTheProgram) {
    Form1& calendar = startCalendar();
    calendar.close();
    EXPECT_EQ(calendarUnloads, 1);
    EXPECT_EQ(ended.count(), 1);
}

// start is not called, so no calendar is ever loaded and closing the converter has no second
// window to unload.
TEST_F(ShellEnd, ClosingTheConverterAloneEndsTheProgram) {
    Form2& converter = openConverter();
    converter.close();
    EXPECT_EQ(converterUnloads, 1);
    EXPECT_EQ(shell.calendar(), nullptr);
    EXPECT_EQ(ended.count(), 1);
}

// The calendar is loaded but hidden here, so one close has to unload two windows while ended is
// still emitted once.
TEST_F(ShellEnd, ClosingTheConverterTakesTheHiddenCalendarWithItEachUnloadingOnce) {
    Form1& calendar = startCalendar();
    Form2& converter = openConverter();
    ASSERT_FALSE(calendar.isVisible());
    converter.close();
    EXPECT_EQ(converterUnloads, 1);
    EXPECT_EQ(calendarUnloads, 1);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(calendar.isVisible());

    // A late close of the other window changes nothing.
    calendar.close();
    EXPECT_EQ(calendarUnloads, 1);
    EXPECT_EQ(ended.count(), 1);
}

} // namespace
} // namespace moq::test
