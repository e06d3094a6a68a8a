// SPDX-License-Identifier: MIT
// Going back to the calendar only hides the converter.
#include "FakeClock.h"
#include "converter/window/Form2.h"
#include "shell/Shell.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace moq::test {
namespace {

struct ConverterState {
    QString text1, text2, text3;
    QColor colour2, colour3;
    int row1, row2;
    Qt::CheckState check;
    int scroll1, scroll2, scrollText1;
    friend bool operator==(const ConverterState&, const ConverterState&) = default;
};

template <typename T> T* child(const Form2& form, const char* name) {
    T* widget = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

int selectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}

ConverterState stateOf(const Form2& form) {
    const auto* list1 = child<QListWidget>(form, "List1");
    const auto* list2 = child<QListWidget>(form, "List2");
    const auto* text1 = child<QPlainTextEdit>(form, "Text1");
    const auto* text2 = child<QLineEdit>(form, "Text2");
    const auto* text3 = child<QLineEdit>(form, "Text3");
    return {text1->toPlainText(),
            text2->text(),
            text3->text(),
            text2->palette().color(QPalette::Text),
            text3->palette().color(QPalette::Text),
            selectedRow(list1),
            selectedRow(list2),
            child<QCheckBox>(form, "Check1")->checkState(),
            list1->verticalScrollBar()->value(),
            list2->verticalScrollBar()->value(),
            text1->verticalScrollBar()->value()};
}

TEST(Form2Switch, ConverterComesBackFromTheCalendarAsItWasLeft) {
    FakeClock clock;
    Shell shell(clock);
    shell.start();
    shell.showConverter();
    Form2* form = shell.converter();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));

    auto* list1 = child<QListWidget>(*form, "List1");
    auto* list2 = child<QListWidget>(*form, "List2");
    auto* text1 = child<QPlainTextEdit>(*form, "Text1");
    // The first key only makes the first item current.
    QTest::keyClick(list2, Qt::Key_Down);
    QTest::keyClick(list2, Qt::Key_End); // 昭和元年, at the bottom
    QTest::keyClick(list1, Qt::Key_Down);
    QTest::keyClick(list1, Qt::Key_PageDown); // a page down
    QTest::mouseClick(child<QCheckBox>(*form, "Check1"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(*form, "Command1"), Qt::LeftButton);
    QTest::keyClick(text1, Qt::Key_End, Qt::ControlModifier);
    const ConverterState before = stateOf(*form);
    ASSERT_GT(before.scroll1, 0);
    ASSERT_GT(before.scroll2, 0);
    ASSERT_GT(before.scrollText1, 0);
    ASSERT_EQ(before.colour3, QColor(255, 0, 0));
    ASSERT_EQ(before.check, Qt::Checked);
    ASSERT_EQ(before.row2, 95);

    shell.showCalendar();
    EXPECT_FALSE(form->isVisible());
    shell.showConverter();
    EXPECT_EQ(shell.converter(), form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(stateOf(*form), before);
}

} // namespace
} // namespace moq::test
