// SPDX-License-Identifier: MIT
// A year box entered by the keyboard: an empty one is heard by its name, as
// the focus reaches it before any news of its caret; its caret shows; what is
// typed before the event loop turns is kept; a box with text selects it.
// Whatever the boxes hold, every request a reader makes for their pieces
// answers, and the history box's too.
#include "ConverterFixture.h"
#include "support/EveryTextRequest.h"
#include "support/Rows.h"

#include <QAccessible>
#include <QImage>
#include <QStyleHints>

#include <vector>

namespace moq::test {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

struct Entry {
    const char* name;
    const char* box;
    const char* from; // the control before or after it in the tab order
    Qt::KeyboardModifiers modifiers;
};

constexpr Entry kEntries[] = {
    {"TabIntoText2", "Text2", "Check1", Qt::NoModifier},
    {"BacktabIntoText3", "Text3", "Command2", Qt::ShiftModifier},
};

class YearBoxFocus : public ConverterFixture, public ::testing::WithParamInterface<Entry> {
protected:
    void SetUp() override {
        ConverterFixture::SetUp();
        // A steady caret: what a picture shows does not hang on the blink.
        flashTime_ = QGuiApplication::styleHints()->cursorFlashTime();
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        from()->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    void TearDown() override { QGuiApplication::styleHints()->setCursorFlashTime(flashTime_); }

    QLineEdit* box() const { return child<QLineEdit>(GetParam().box); }
    QWidget* from() const { return child(GetParam().from); }

    // The Tab (or Shift+Tab) alone, without letting the event loop turn.
    void enter() { QTest::keyClick(from(), Qt::Key_Tab, GetParam().modifiers); }

    // "focus" in `heard` when the box gets the focus.
    void recordFocus(std::vector<const char*>& heard) const {
        const QWidget* watched = box();
        QObject::connect(qApp, &QApplication::focusChanged, box(),
                         [&heard, watched](QWidget*, QWidget* now) {
                             if (now == watched) {
                                 heard.push_back("focus");
                             }
                         });
    }

    // The box's pixels in its own text colour: its caret, in an empty box.
    int textColouredPixels() const {
        const QImage picture = box()->grab().toImage();
        const QRgb text = box()->palette().color(QPalette::Text).rgb();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                count += picture.pixel(x, y) == text ? 1 : 0;
            }
        }
        return count;
    }

private:
    int flashTime_ = 0;
};

TEST_P(YearBoxFocus, WhatIsTypedBeforeTheLoopTurnsIsKept) {
    ASSERT_TRUE(box()->text().isEmpty());
    enter();
    ASSERT_EQ(QApplication::focusWidget(), box());
    QTest::keyClicks(box(), QStringLiteral("19"));
    QCoreApplication::processEvents();
    QTest::keyClicks(box(), QStringLiteral("76"));
    EXPECT_EQ(box()->text(), QStringLiteral("1976"));
}

TEST_P(YearBoxFocus, AnEmptyBoxHasItsFocusHeardBeforeAnyNewsOfItsCaret) {
    std::vector<const char*> heard;
    recordFocus(heard);
    QObject::connect(box(), &QLineEdit::cursorPositionChanged, box(),
                     [&heard] { heard.push_back("caret"); });
    QObject::connect(box(), &QLineEdit::selectionChanged, box(),
                     [&heard] { heard.push_back("selection"); });
    enter();
    QCoreApplication::processEvents();
    ASSERT_FALSE(heard.empty());
    EXPECT_STREQ(heard.front(), "focus");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(box())->state().focused);
}

TEST_P(YearBoxFocus, AnEmptyBoxShowsItsCaret) {
    ASSERT_EQ(textColouredPixels(), 0);
    enter();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), box());
    EXPECT_GT(textColouredPixels(), 0);
}

TEST_P(YearBoxFocus, ABoxWithTextHasItSelectedOnceItsFocusIsHeard) {
    box()->setText(QStringLiteral("2020"));
    std::vector<const char*> heard;
    recordFocus(heard);
    QObject::connect(box(), &QLineEdit::selectionChanged, box(),
                     [&heard] { heard.push_back("selection"); });
    enter();
    QCoreApplication::processEvents();
    EXPECT_EQ(box()->selectedText(), QStringLiteral("2020"));
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_STREQ(heard.front(), "focus");
    EXPECT_STREQ(heard.back(), "selection");
}

INSTANTIATE_TEST_SUITE_P(Keyboard, YearBoxFocus, ::testing::ValuesIn(kEntries), rowName);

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
