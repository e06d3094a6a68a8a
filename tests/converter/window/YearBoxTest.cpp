// SPDX-License-Identifier: MIT
// A year box takes the focus by Tab whether empty or not; an empty one
// finishes taking it one event-loop turn later, so that a screen reader
// hears the focus before the caret.
#include "ConverterFixture.h"

#include <QAccessible>

namespace moq::test {
namespace {

class YearBoxFocus : public ConverterFixture {
protected:
    // Tab from the check box, just before Text2 in the tab order.
    void tabIntoText2() {
        check1()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(check1(), Qt::Key_Tab);
    }
};

TEST_F(YearBoxFocus, AnEmptyBoxHasTheFocusAtOnceAndTakesTypingAfterOneTurn) {
    ASSERT_TRUE(text2()->text().isEmpty());
    tabIntoText2();
    EXPECT_EQ(QApplication::focusWidget(), text2());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(text2())->state().focused);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), text2());
    typeInto(text2(), QStringLiteral("1976"));
    EXPECT_EQ(text2()->text(), QStringLiteral("1976"));
}

TEST_F(YearBoxFocus, ABoxWithTextSelectsItAtOnceAsUsual) {
    clickListRow(*list1(), 0); // "2020" into Text2
    tabIntoText2();
    EXPECT_EQ(QApplication::focusWidget(), text2());
    EXPECT_EQ(text2()->selectedText(), QStringLiteral("2020"));
}

TEST_F(YearBoxFocus, AFocusGoneBeforeTheTurnIsNotTakenBack) {
    tabIntoText2();
    QTest::keyClick(text2(), Qt::Key_Tab); // on to Text3 before the turn
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), text3());
    EXPECT_FALSE(text2()->hasFocus());
}

} // namespace
} // namespace moq::test
