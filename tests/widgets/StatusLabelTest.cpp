// SPDX-License-Identifier: MIT
// A status line, such as the clock, as a screen reader reads it: a status
// bar named by what it shows now, its text read as it stands, word by word
// and character by character, and no tab stop.
#include "widgets/StatusLabel.h"

#include "widgets/Fonts.h"

#include <QAccessible>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace moq::test {
namespace {

class StatusLabelRead : public ::testing::Test {
protected:
    void SetUp() override {
        window->resize(300, 100);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QAccessibleInterface* read() const { return QAccessible::queryAccessibleInterface(label); }
    QAccessibleTextInterface* text() const { return read()->textInterface(); }

    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    StatusLabel* label = new StatusLabel(QStringLiteral("10時00分23秒"), QRect(20, 10, 120, 20),
                                         Qt::AlignRight, designFont(11.25), window.get());
};

TEST_F(StatusLabelRead, IsAStatusBarNamedByWhatItShowsNow) {
    ASSERT_NE(read(), nullptr);
    EXPECT_EQ(read()->role(), QAccessible::StatusBar);
    EXPECT_EQ(read()->text(QAccessible::Name), QStringLiteral("10時00分23秒"));
    EXPECT_FALSE(read()->state().focusable);
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
    label->setCaption(QStringLiteral("10時00分24秒"));
    EXPECT_EQ(read()->text(QAccessible::Name), QStringLiteral("10時00分24秒"));
}

TEST_F(StatusLabelRead, ItsTextIsReadAsItStandsByWordAndCharacter) {
    ASSERT_NE(text(), nullptr);
    EXPECT_EQ(text()->characterCount(), 9);
    EXPECT_EQ(text()->text(0, -1), QStringLiteral("10時00分23秒"));
    label->setCaption(QStringLiteral("10時00分24秒"));
    EXPECT_EQ(text()->text(0, -1), QStringLiteral("10時00分24秒"));
    int start = -2;
    int end = -2;
    EXPECT_EQ(text()->textAtOffset(0, QAccessible::WordBoundary, &start, &end),
              QStringLiteral("10"));
    EXPECT_EQ(text()->textAtOffset(2, QAccessible::CharBoundary, &start, &end),
              QStringLiteral("時"));
    EXPECT_EQ(text()->textAtOffset(0, QAccessible::LineBoundary, &start, &end),
              QStringLiteral("10時00分24秒"));
    EXPECT_EQ(text()->selectionCount(), 0);
}

// Each character lies on the label, left to right, the last at its right
// edge, as it is drawn right-aligned.
TEST_F(StatusLabelRead, ItsCharactersLieWhereTheLabelDrawsThem) {
    const QRect shown(label->mapToGlobal(QPoint(0, 0)), label->size());
    int previous = shown.left() - 1;
    for (int k = 0; k < text()->characterCount(); ++k) {
        const QRect character = text()->characterRect(k);
        EXPECT_TRUE(shown.contains(character.center())) << k;
        EXPECT_GT(character.left(), previous) << k;
        EXPECT_EQ(text()->offsetAtPoint(character.center()), k);
        previous = character.left();
    }
    EXPECT_LE(text()->characterRect(8).right(), shown.right());
    EXPECT_TRUE(text()->characterRect(9).isNull());
}

} // namespace
} // namespace moq::test
