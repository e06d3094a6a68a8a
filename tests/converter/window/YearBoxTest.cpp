// SPDX-License-Identifier: MIT
// A year box takes the focus by Tab whether empty or not; an empty one
// finishes taking it one event-loop turn later, so that a screen reader
// hears the focus before the caret. Whatever the boxes hold, every request
// a reader makes for their pieces answers, and the history box's too.
#include "ConverterFixture.h"
#include "support/EveryTextRequest.h"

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

class YearBoxRead : public ConverterFixture {
protected:
    // The boxes as they are now, each piece in place in a year box.
    std::vector<std::string> wrongAnswers() {
        std::vector<std::string> wrong;
        for (QWidget* box : {static_cast<QWidget*>(text2()), static_cast<QWidget*>(text3())}) {
            for (std::string& line : requests.wrongAnswers(box, Rules::PieceInPlace)) {
                wrong.push_back(std::move(line));
            }
        }
        for (std::string& line : requests.wrongAnswers(text1(), Rules::PieceOfTheText)) {
            wrong.push_back(std::move(line));
        }
        return wrong;
    }

    using Rules = EveryTextRequest::Rules;
    EveryTextRequest requests;
};

// List1's row i is the year 2020 - i; both eras and the first year of
// each, 1976 with its history and 1946 with the notice that it has none.
TEST_F(YearBoxRead, EveryRequestAnswersForWhatTheWindowWrites) {
    EXPECT_EQ(wrongAnswers(), std::vector<std::string>()) << "at start";
    const std::pair<int, const char*> conversions[] = {
        {1976, "昭和51年"}, {1926, "昭和元年"}, {1989, "平成元年"}, {2020, "平成32年"}, {1946, ""}};
    for (const auto& [year, era] : conversions) {
        clickListRow(*list1(), 2020 - year);
        setHistory(year == 1976 || year == 1946);
        QTest::mouseClick(command1(), Qt::LeftButton);
        ASSERT_EQ(text3()->text(), QString::fromUtf8(era)) << year;
        EXPECT_EQ(wrongAnswers(), std::vector<std::string>()) << year;
    }
    EXPECT_FALSE(text1()->toPlainText().isEmpty()); // the notice
}

TEST_F(YearBoxRead, EveryRequestAnswersForWhatTheUserTypes) {
    for (const QString& typed : {QStringLiteral("abc"), QStringLiteral("1976年 abc. 平成元年！"),
                                 QStringLiteral("a𝄞b"), QString()}) {
        eraseAll(text2());
        eraseAll(text3());
        typeInto(text2(), typed);
        typeInto(text3(), typed);
        ASSERT_EQ(text2()->text(), typed);
        EXPECT_EQ(wrongAnswers(), std::vector<std::string>()) << typed.toStdString();
    }
}

} // namespace
} // namespace moq::test
