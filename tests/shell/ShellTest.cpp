// SPDX-License-Identifier: MIT
// The program over its two windows: switching between them, one shown at a
// time, each keeping what it shows while hidden, and how it ends.
#include "ShellFixture.h"
#include "support/Tick.h"
#include "widgets/CaptionFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string>
#include <utility>

namespace moq::test {
namespace {

using ShellState = ShellFixture;

QAction* menuCommand(QMainWindow& window, const char* name) {
    return window.menuBar()->findChild<QAction*>(QString::fromLatin1(name));
}

TEST_F(ShellState, StartsWithTheCalendarAndLoadsTheConverterOnlyWhenAsked) {
    Form1& calendar = startCalendar();
    EXPECT_TRUE(calendar.isVisible());
    EXPECT_EQ(shell.converter(), nullptr);
    EXPECT_EQ(calendar.windowTitle(), QStringLiteral("MOQ-ポムリ-"));
}

TEST_F(ShellState, ZabiroHidesTheCalendarAndShowsTheConverter) {
    Form1& calendar = startCalendar();
    menuCommand(calendar, "henmenu")->trigger();
    ASSERT_NE(shell.converter(), nullptr);
    EXPECT_FALSE(calendar.isVisible());
    EXPECT_TRUE(shell.converter()->isVisible());
    EXPECT_EQ(shell.converter()->windowTitle(), QStringLiteral("MOQ-ザビロ-"));
}

TEST_F(ShellState, PomuriShowsTheSameMonthWithItsFrameHiddenUntilTheNextTick) {
    Form1& calendar = startCalendar();
    tick(calendar.revealTimer());
    QTest::mouseClick(calendar.monthButton(5), Qt::LeftButton);
    tick(calendar.revealTimer());
    const QString title = CalendarProbe(calendar).title();

    Form2& converter = openConverter();
    menuCommand(converter, "mainmenu")->trigger();

    EXPECT_TRUE(calendar.isVisible());
    EXPECT_FALSE(converter.isVisible());
    EXPECT_FALSE(calendar.calendarFrame()->isVisible());
    EXPECT_TRUE(calendar.revealTimer()->isActive());
    EXPECT_EQ(CalendarProbe(calendar).title(), title);
    EXPECT_EQ(title, QStringLiteral("2000年5月"));

    tick(calendar.revealTimer());
    EXPECT_TRUE(calendar.calendarFrame()->isVisible());
}

TEST_F(ShellState, TheConverterComesBackAsTheSameWindow) {
    startCalendar();
    Form2* first = &openConverter();
    shell.showCalendar();
    EXPECT_EQ(&openConverter(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(shell.calendar()->isVisible());
}

TEST_F(ShellState, ReturningFromAConverterStartedAloneLoadsTheCalendar) {
    Form2& converter = openConverter();
    ASSERT_EQ(shell.calendar(), nullptr);
    menuCommand(converter, "mainmenu")->trigger();

    Form1* calendar = shell.calendar();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_FALSE(converter.isVisible());
    EXPECT_EQ(CalendarProbe(*calendar).title(), QStringLiteral("2000年2月19日"));
    EXPECT_FALSE(calendar->calendarFrame()->isVisible());
    EXPECT_TRUE(calendar->revealTimer()->isActive());
}

TEST_F(ShellState, BothWindowsAreFixedSize) {
    Form1& calendar = startCalendar();
    Form2& converter = openConverter();
    for (QMainWindow* window :
         {static_cast<QMainWindow*>(&calendar), static_cast<QMainWindow*>(&converter)}) {
        EXPECT_EQ(window->minimumSize(), window->maximumSize())
            << window->objectName().toStdString();
        EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    }
    EXPECT_EQ(calendar.centralWidget()->size(), QSize(350, 282));
    EXPECT_EQ(converter.centralWidget()->size(), QSize(270, 274));
}

// How the program ends: END and 終了 at once, closing a window through the
// unload steps of both.
using ShellEnd = ShellFixture;

TEST_F(ShellEnd, EndMenuOfEitherWindowEndsWithoutUnloadSteps) {
    for (const char* window : {"Form1", "Form2"}) {
        SCOPED_TRACE(window);
        FakeClock localClock;
        Shell localShell(localClock);
        QSignalSpy localEnded(&localShell, &Shell::ended);
        localShell.start();
        localShell.showConverter();
        if (QString::fromLatin1(window) == QStringLiteral("Form1")) {
            localShell.showCalendar();
        }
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

class ShellEndInEventLoop : public ShellFixture, public ::testing::WithParamInterface<EndBy> {};

TEST_P(ShellEndInEventLoop, QuitsWithoutRunningAnUnloadStep) {
    Form1& calendar = startCalendar();
    Form2& converter = openConverter();
    QWidget* shown = &converter;
    if (GetParam() != EndBy::ConverterMenu) {
        shell.showCalendar();
        shown = &calendar;
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    QObject::connect(&shell, &Shell::ended, QCoreApplication::instance(), &QCoreApplication::quit);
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

    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(calendarUnloads, 0);
    EXPECT_EQ(converterUnloads, 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, ShellEndInEventLoop,
                         ::testing::Values(EndBy::CalendarMenu, EndBy::ConverterMenu,
                                           EndBy::ExitButton),
                         [](const auto& info) {
                             switch (info.param) {
                             case EndBy::CalendarMenu:
                                 return std::string("CalendarEnd");
                             case EndBy::ConverterMenu:
                                 return std::string("ConverterEnd");
                             case EndBy::ExitButton:
                                 return std::string("ExitButton");
                             }
                             return std::string();
                         });

TEST_F(ShellEnd, ClosingTheCalendarAloneEndsTheProgram) {
    Form1& calendar = startCalendar();
    calendar.close();
    EXPECT_EQ(calendarUnloads, 1);
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(ShellEnd, ClosingTheConverterAloneEndsTheProgram) {
    Form2& converter = openConverter();
    converter.close();
    EXPECT_EQ(converterUnloads, 1);
    EXPECT_EQ(shell.calendar(), nullptr);
    EXPECT_EQ(ended.count(), 1);
}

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

// Going back to the calendar only hides the converter.
TEST(Form2Switch, ConverterComesBackFromTheCalendarAsItWasLeft) {
    FakeClock clock;
    Shell shell(clock);
    shell.start();
    shell.showConverter();
    Form2* form = shell.converter();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));

    const ConverterProbe probe(*form);
    // The first key only makes the first item current.
    QTest::keyClick(probe.list2, Qt::Key_Down);
    QTest::keyClick(probe.list2, Qt::Key_End); // 昭和元年, at the bottom
    QTest::keyClick(probe.list1, Qt::Key_Down);
    QTest::keyClick(probe.list1, Qt::Key_PageDown); // a page down
    QTest::mouseClick(probe.check1, Qt::LeftButton);
    QTest::mouseClick(probe.command1, Qt::LeftButton);
    QTest::keyClick(probe.text1, Qt::Key_End, Qt::ControlModifier);
    const auto before = std::pair(probe.state(), probe.scrolls());
    ASSERT_GT(before.second.list1, 0);
    ASSERT_GT(before.second.list2, 0);
    ASSERT_GT(before.second.text1, 0);
    ASSERT_EQ(before.first.colour3, QColor(255, 0, 0));
    ASSERT_EQ(before.first.check, Qt::Checked);
    ASSERT_EQ(before.first.row2, 95);

    shell.showCalendar();
    EXPECT_FALSE(form->isVisible());
    shell.showConverter();
    EXPECT_EQ(shell.converter(), form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(std::pair(probe.state(), probe.scrolls()), before);
}

} // namespace
} // namespace moq::test
