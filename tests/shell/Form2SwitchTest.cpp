// SPDX-License-Identifier: MIT
// Going back to the calendar only hides the converter.
#include "ConverterProbe.h"
#include "FakeClock.h"
#include "converter/window/Form2.h"
#include "shell/Shell.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <utility>

namespace moq::test {
namespace {

// Leaves the converter in a state far from its first one, goes to the calendar and back, and
// expects the same window object with nothing changed. Selection, scroll positions, check mark and
// colour are read through a probe into one pair before the switch and compared with a second
// reading after it.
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
    // These checks make sure there is something to lose. Were the scroll positions still 0, a form
    // that had been reset could pass the comparison at the end.
    ASSERT_GT(before.second.list1, 0);
    ASSERT_GT(before.second.list2, 0);
    ASSERT_GT(before.second.text1, 0);
    ASSERT_EQ(before.first.colour3, QColor(255, 0, 0));
    ASSERT_EQ(before.first.check, Qt::Checked);
    ASSERT_EQ(before.first.row2, 95);

    shell.showCalendar();
    EXPECT_FALSE(form->isVisible());
    shell.showConverter();
    // The same pointer shows that the form was hidden and shown again, not replaced.
    EXPECT_EQ(shell.converter(), form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(std::pair(probe.state(), probe.scrolls()), before);
}

} // namespace
} // namespace moq::test
