// SPDX-License-Identifier: MIT
// The program over its two windows: switching between them, one shown at a
// time, each keeping what it shows while hidden, and how it ends.
#include "ShellFixture.h"
#include "calendar/window/CaptionFrame.h"
#include "support/Events.h"
#include "support/Rows.h"
#include "support/Tick.h"

#include <QAccessible>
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

using moq::test::PrintTo;

using ShellState = ShellFixture;

// Loading is checked through the pointer: it stays null until something asks for the converter.
TEST_F(ShellState, StartsWithTheCalendarAndLoadsTheConverterOnlyWhenAsked) {
    Form1& calendar = startCalendar();
    EXPECT_TRUE(calendar.isVisible());
    EXPECT_EQ(shell.converter(), nullptr);
    EXPECT_EQ(calendar.windowTitle(), QStringLiteral("MOQ-ポムリ-"));
}

// Follows the command on the calendar's menu bar through to the other window. The null check is
// fatal because the lines after it dereference the converter.
TEST_F(ShellState, ZabiroHidesTheCalendarAndShowsTheConverter) {
    Form1& calendar = startCalendar();
    triggerMenu(calendar, "henmenu");
    QCoreApplication::processEvents(); // the switch runs once the menu is done
    ASSERT_NE(shell.converter(), nullptr);
    EXPECT_FALSE(calendar.isVisible());
    EXPECT_TRUE(shell.converter()->isVisible());
    EXPECT_EQ(shell.converter()->windowTitle(), QStringLiteral("MOQ-ザビロ-"));
}

// The round trip must keep the chosen month, yet start the reveal again: right after the return
// the frame is hidden and its timer active, and one tick brings the frame back.
TEST_F(ShellState, PomuriShowsTheSameMonthWithItsFrameHiddenUntilTheNextTick) {
    Form1& calendar = startCalendar();
    tick(calendar.revealTimer());
    QTest::mouseClick(calendar.monthButton(5), Qt::LeftButton);
    tick(calendar.revealTimer());
    // Kept as a copy from before the switch, then compared with the title afterwards and with
    // 2000年5月, so both a change and a wrong month are caught.
    const QString title = CalendarProbe(calendar).title();

    Form2& converter = openConverter();
    triggerMenu(converter, "mainmenu");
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

// Holds the first window's address across a switch to the calendar. Getting the same address back
// shows that the converter was hidden and not replaced.
TEST_F(ShellState, TheConverterComesBackAsTheSameWindow) {
    startCalendar();
    Form2* first = &openConverter();
    shell.showCalendar();
    EXPECT_EQ(&openConverter(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(shell.calendar()->isVisible());
}

// The fixture opens the converter without calling start, which leaves the calendar null. The menu
// command then has to load it, and it appears on the clock's day as a first showing does.
TEST_F(ShellState, ReturningFromAConverterStartedAloneLoadsTheCalendar) {
    Form2& converter = openConverter();
    ASSERT_EQ(shell.calendar(), nullptr);
    triggerMenu(converter, "mainmenu");
    QCoreApplication::processEvents(); // the switch runs once the menu is done

    Form1* calendar = shell.calendar();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_FALSE(converter.isVisible());
    EXPECT_EQ(CalendarProbe(*calendar).title(), QStringLiteral("2000年2月19日"));
    EXPECT_FALSE(calendar->calendarFrame()->isVisible());
    EXPECT_TRUE(calendar->revealTimer()->isActive());
}

// A switch by keyboard, through the menu bar as a user without a mouse
// makes it: the shown window has the focus on the control that last had
// it, and nothing of the hidden one claims the focus.
class ShellFocus : public ShellFixture {
protected:
    // Relies on the switch command being second on both bars, ザビロ on the calendar and ポムリ on the
    // converter, so one step to the right reaches it from either window. The events are processed
    // at the end because the switch itself is queued.
    static void switchByMenuBar(QMainWindow& window) {
        QTest::keyClick(&window, Qt::Key_Alt); // the menu bar, on ファイル
        QTest::keyClick(window.menuBar(), Qt::Key_Right);
        QTest::keyClick(window.menuBar(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Focus checks need an active window, since QApplication::focusWidget reports the
    // application's focus and not a window's remembered one. A failed assertion leaves only this
    // helper, and the calling test carries on.
    static void activate(QWidget& window) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Reads the state reported to assistive technology, which is a separate source from
    // QApplication::focusWidget. The widget must have an accessible interface, because the result
    // is dereferenced.
    static bool claimsFocus(QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->state().focused;
    }
};

// Makes three switches, so each window is seen once with its first focus and once with a
// remembered one: button 1 and then button 5 on the calendar, List1 and then Command2 on the
// converter.
TEST_F(ShellFocus, EachSwitchFocusesTheControlLastFocusedThereFirstList1AndButtonOne) {
    Form1& calendar = startCalendar();
    activate(calendar);
    tick(calendar.revealTimer());
    ASSERT_EQ(QApplication::focusWidget(), calendar.monthButton(1));
    // Moves the focus off the initial button, so that finding button 5 after the return proves it
    // was remembered.
    calendar.monthButton(5)->setFocus(Qt::TabFocusReason);

    switchByMenuBar(calendar);
    ASSERT_NE(shell.converter(), nullptr);
    Form2& converter = *shell.converter();
    ASSERT_TRUE(converter.isVisible());
    activate(converter);
    // No control of the converter has been focused yet, so this is its initial choice.
    EXPECT_EQ(QApplication::focusWidget(), converter.findChild<QWidget*>(QStringLiteral("List1")));
    // The switch was made from this menu bar, so a focus state left behind on it would show up
    // here, even though its window is hidden.
    EXPECT_FALSE(claimsFocus(calendar.menuBar()));
    EXPECT_FALSE(claimsFocus(converter.menuBar()));
    converter.findChild<QWidget*>(QStringLiteral("Command2"))->setFocus(Qt::TabFocusReason);

    switchByMenuBar(converter);
    ASSERT_TRUE(calendar.isVisible());
    activate(calendar);
    EXPECT_EQ(QApplication::focusWidget(), calendar.monthButton(5));
    EXPECT_FALSE(claimsFocus(converter.menuBar()));
    EXPECT_FALSE(claimsFocus(calendar.menuBar()));

    // The calendar's button 5 has the focus at this point; the converter must answer with its own
    // remembered control, Command2.
    switchByMenuBar(calendar);
    activate(converter);
    EXPECT_EQ(QApplication::focusWidget(),
              converter.findChild<QWidget*>(QStringLiteral("Command2")));
}

// Covers the case where the last focused control cannot take the focus back: a date cell lies in
// the frame, which is hidden after each return until the timer ticks.
TEST_F(ShellFocus, FromTheGridTheCalendarComesBackOnButtonOneWhileTheGridIsHidden) {
    Form1& calendar = startCalendar();
    activate(calendar);
    tick(calendar.revealTimer());
    calendar.monthButton(1)->setFocus(Qt::TabFocusReason);
    // Shift+Tab from the first month button steps backwards into the grid and lands on today's
    // cell. The cell's name follows from the fixture's date and has to change with it.
    QTest::keyClick(calendar.monthButton(1), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget()->objectName(),
              QStringLiteral("LabelDate2_21")); // today, the 19th

    switchByMenuBar(calendar);
    activate(*shell.converter());
    switchByMenuBar(*shell.converter());
    activate(calendar);
    // Checked before any tick, because the fallback to button 1 applies while the frame is hidden;
    // a hidden widget cannot hold the keyboard focus.
    EXPECT_FALSE(calendar.calendarFrame()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), calendar.monthButton(1));
}

// Both windows are loaded first so that one loop can check them; the object name in the message
// tells which one failed.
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
    // The exact sizes are those of the area below the menu bar, so they do not vary with the menu
    // font or style.
    EXPECT_EQ(calendar.centralWidget()->size(), QSize(350, 282));
    EXPECT_EQ(converter.centralWidget()->size(), QSize(270, 274));
}

// How the program ends: END and 終了 at once, closing a window through the
// unload steps of both.
using ShellEnd = ShellFixture;

// Each round loads both windows and ends from the one in front. Neither may emit unloaded, and
// both must be hidden afterwards.
TEST_F(ShellEnd, EndMenuOfEitherWindowEndsWithoutUnloadSteps) {
    for (const char* window : {"Form1", "Form2"}) {
        SCOPED_TRACE(window);
        // These replace the fixture's clock and shell, because an ended shell cannot serve the
        // second round.
        FakeClock localClock;
        Shell localShell(localClock);
        QSignalSpy localEnded(&localShell, &Shell::ended);
        localShell.start();
        localShell.showConverter();
        if (QString::fromLatin1(window) == QStringLiteral("Form1")) {
            localShell.showCalendar();
        }
        // Attached directly to the local windows, since the fixture's counters follow only the
        // windows of its own shell.
        QSignalSpy calendarUnloaded(localShell.calendar(), &ToolWindow::unloaded);
        QSignalSpy converterUnloaded(localShell.converter(), &ToolWindow::unloaded);
        // One window is shown at a time, so the visibility of the calendar alone decides which
        // window receives the command.
        ToolWindow* shown = localShell.calendar()->isVisible()
                                ? static_cast<ToolWindow*>(localShell.calendar())
                                : static_cast<ToolWindow*>(localShell.converter());
        triggerMenu(*shown, "endmenu");

        EXPECT_EQ(localEnded.count(), 1);
        EXPECT_EQ(calendarUnloaded.count(), 0);
        EXPECT_EQ(converterUnloaded.count(), 0);
        EXPECT_FALSE(localShell.calendar()->isVisible());
        EXPECT_FALSE(localShell.converter()->isVisible());
    }
}

// The button must be found before its caption is read, hence the fatal check. The click runs the
// handler directly, so the counts are final on the next line.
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

// Pairs the action with a label, so the test name comes from the row and no switch over the
// enumerators is needed.
struct EndRow {
    const char* name;
    EndBy by;
};

constexpr EndRow kEnds[] = {
    {"CalendarEnd", EndBy::CalendarMenu},
    {"ConverterEnd", EndBy::ConverterMenu},
    {"ExitButton", EndBy::ExitButton},
};

// Adds the row to the existing fixture through WithParamInterface, since ShellFixture already
// brings the testing::Test base.
class ShellEndInEventLoop : public ShellFixture, public ::testing::WithParamInterface<EndRow> {};

// Ends the program from inside a running event loop, where Qt's quit closes the remaining windows;
// that closing must not be counted as an unload.
TEST_P(ShellEndInEventLoop, QuitsWithoutRunningAnUnloadStep) {
    const EndBy by = GetParam().by;
    Form1& calendar = startCalendar();
    Form2& converter = openConverter();
    QWidget* shown = &converter;
    // openConverter has just hidden the calendar, so the two ends that belong to the calendar need
    // it shown again.
    if (by != EndBy::ConverterMenu) {
        shell.showCalendar();
        shown = &calendar;
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    // Without this connection the end would be signalled but the loop would go on until the
    // timeout below.
    QObject::connect(&shell, &Shell::ended, QCoreApplication::instance(), &QCoreApplication::quit);
    // Queued so that it runs inside exec, since a quit issued earlier would not stop a loop that
    // starts later. The locals captured by reference outlive the callback because exec blocks
    // until the end.
    QTimer::singleShot(0, shown, [&] {
        if (by == EndBy::ExitButton) {
            QTest::mouseClick(calendar.findChild<QPushButton*>(QStringLiteral("Command1")),
                              Qt::LeftButton);
        } else {
            triggerMenu(*static_cast<ToolWindow*>(shown), "endmenu");
        }
    });
    // Should the end not quit, the loop still stops and the count says so.
    QTimer::singleShot(10000, QCoreApplication::instance(), [] { QCoreApplication::exit(2); });

    // 0 comes from quit and 2 from the timeout, so the value tells the two ways out of the loop
    // apart.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(calendarUnloads, 0);
    EXPECT_EQ(converterUnloads, 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, ShellEndInEventLoop, ::testing::ValuesIn(kEnds), rowName);

// The counterpart to END: a closed window does go through its unload step, and with no other
// window loaded that ends the program.
TEST_F(ShellEnd, ClosingTheCalendarAloneEndsTheProgram) {
    Form1& calendar = startCalendar();
    calendar.close();
    EXPECT_EQ(calendarUnloads, 1);
    EXPECT_EQ(ended.count(), 1);
}

// The calendar pointer is still null after the close, so the end must not load the calendar merely
// to unload it.
TEST_F(ShellEnd, ClosingTheConverterAloneEndsTheProgram) {
    Form2& converter = openConverter();
    converter.close();
    EXPECT_EQ(converterUnloads, 1);
    EXPECT_EQ(shell.calendar(), nullptr);
    EXPECT_EQ(ended.count(), 1);
}

// One close must unload the shown and the hidden window and still report a single end. The counts
// are checked again after a second close, which would reveal a repeated unload.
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
    // Built here without the fixture, as no unload is counted; the shell is declared after the
    // clock it uses.
    FakeClock clock;
    Shell shell(clock);
    shell.start();
    shell.showConverter();
    Form2* form = shell.converter();
    ASSERT_NE(form, nullptr);
    // Scroll positions depend on the laid-out size of the lists, so the window has to be on screen
    // before any key is sent.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));

    // Reads and drives the controls of this one form. It is used again after the return, which
    // works because the shell keeps the same window.
    const ConverterProbe probe(*form);
    // The first key only makes the first item current.
    QTest::keyClick(probe.list2(), Qt::Key_Down);
    QTest::keyClick(probe.list2(), Qt::Key_End);      // 昭和元年, at the bottom
    QTest::keyClick(probe.list1(), Qt::Key_Down);     // 2020, the current item
    QTest::keyClick(probe.list1(), Qt::Key_PageDown); // to the foot of the page
    QTest::keyClick(probe.list1(), Qt::Key_PageDown); // and a page on
    QTest::mouseClick(probe.check1(), Qt::LeftButton);
    QTest::mouseClick(probe.command1(), Qt::LeftButton);
    // Moves to the end of the text, which scrolls it away from the top.
    QTest::keyClick(probe.text1(), Qt::Key_End, Qt::ControlModifier);
    // A snapshot of contents and scroll positions together, so a single comparison at the end
    // covers both.
    const auto before = std::pair(probe.state(), probe.scrolls());
    // Guards for the comparison below: if a list or the text were still at the top, a reset to the
    // top during the switch would go unnoticed.
    ASSERT_GT(before.second.list1, 0);
    ASSERT_GT(before.second.list2, 0);
    ASSERT_GT(before.second.text1, 0);
    // Confirms that the clicks and keys above took effect, for example that End on the second list
    // reached row 95. Otherwise an unchanged form would pass as a preserved one.
    ASSERT_EQ(before.first.colour3, QColor(255, 0, 0));
    ASSERT_EQ(before.first.check, Qt::Checked);
    ASSERT_EQ(before.first.row2, 95);

    shell.showCalendar();
    EXPECT_FALSE(form->isVisible());
    shell.showConverter();
    EXPECT_EQ(shell.converter(), form);
    EXPECT_TRUE(form->isVisible());
    // Scroll positions are read after the form is visible again, so a change made by showing it
    // would be caught as well.
    EXPECT_EQ(std::pair(probe.state(), probe.scrolls()), before);
}

} // namespace
} // namespace moq::test
