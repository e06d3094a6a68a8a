// SPDX-License-Identifier: MIT
// 西暦→年号 and 年号→西暦: the year comes from the list, the box is only
// asked whether it is empty.
#include "ConverterFixture.h"

#include "converter/model/SchoolHistory.h"
#include "support/NotificationsHeard.h"
#include "support/Rows.h"
#include "widgets/Notification.h"

namespace moq::test {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

// The history box's texts as the box shows them, each CR LF a line break.
const char kHistory1976[] = "この年に生まれたあなたは\n"
                            "平成元年　小学校卒業\n"
                            "平成 4年　中学校卒業\n"
                            "平成 7年　高校卒業\n"
                            "平成11年　大学卒業\n"
                            "\n"
                            "早生まれの方は前年をご覧下さい。\n"
                            "6・3・3・4で計算しています。";
// Differs from kEraNotice only in the third line, which names the conversion wanted, so a mix-up
// of the two commands shows up there alone.
const char kWesternNotice[] = "履歴表示できるのは\n"
                              "1947(昭和22)年～2000(平成12)年までです。\n"
                              "年号に変換したい場合は\n"
                              "チェックボタンをOFFにして下さい。";
const char kEraNotice[] = "履歴表示できるのは\n"
                          "1947(昭和22)年～2000(平成12)年までです。\n"
                          "西暦に変換したい場合は\n"
                          "チェックボタンをOFFにして下さい。";

// One click of a command after a click in its list: the wiring from the
// list and the check box through the model to the result and history boxes.
// The model's tables hold every year; these rows show each way through.
struct CommandCase {
    const char* name;
    bool western; // 西暦→年号 from List1, or 年号→西暦 from List2
    int row;      // of the list the command reads
    bool checked;
    const char* result;  // in the result box; "" when it stays empty
    const char* history; // in Text1
};

using Form2Command = ConverterFixture;

// WithParamInterface adds only the parameter, because the fixture already derives from
// ::testing::Test and TestWithParam would bring in a second Test base.
class Conversion : public Form2Command, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(Conversion, ConvertsTheSelectedYearIntoTheOtherBox) {
    const CommandCase& row = GetParam();
    QListWidget* list = row.western ? list1() : list2();
    QLineEdit* asked = row.western ? text2() : text3();
    QLineEdit* result = row.western ? text3() : text2();
    // The click also fills the year box the command asks about. That box is empty when the window
    // opens, and a command with an empty box converts nothing.
    clickListRow(*list, row.row);
    setHistory(row.checked);
    QTest::mouseClick(row.western ? command1() : command2(), Qt::LeftButton);

    EXPECT_EQ(result->text(), QString::fromUtf8(row.result));
    // A row with "" expects the notice instead of a year, so there is no written result whose
    // colour could be checked.
    if (*row.result != '\0') {
        EXPECT_EQ(textColour(result), kRed);
    }
    // The school years for 1976 follow from 6, 3, 3 and 4 years of school: 1976 + 13 = 1989
    // (平成元年), then 1992, 1995 and 1999, which less 1988 give 平成 4, 7 and 11.
    EXPECT_EQ(text1()->toPlainText(), QString::fromUtf8(row.history));
    // Only the result turns red. The box that was asked keeps its black text, and the list keeps
    // its selected row.
    EXPECT_EQ(textColour(asked), kBlack);
    EXPECT_EQ(selectedRow(list), row.row);
}

// 西暦→年号 reads List1, whose row i is the year 2020 - i. 年号→西暦 reads
// List2: rows 0 to 31 are 2020 - j, row 32 is blank, rows 33 to 95 are 2021 - j.
INSTANTIATE_TEST_SUITE_P(
    Years, Conversion,
    ::testing::Values(CommandCase{"WesternPlain1990", true, 30, false, "平成2年", ""},
                      CommandCase{"WesternHistory1976", true, 44, true, "昭和51年", kHistory1976},
                      CommandCase{"WesternNotice1946", true, 74, true, "", kWesternNotice},
                      CommandCase{"EraPlain1989", false, 31, false, "1989", ""},
                      CommandCase{"EraHistory1976", false, 45, true, "1976", kHistory1976},
                      CommandCase{"EraNotice1946", false, 75, true, "", kEraNotice},
                      CommandCase{"EraAfterTheBlankItem1988", false, 33, false, "1988", ""}),
    rowName);

// Controls are given by object name because the rows are built before any window exists; the test
// looks them up in its own window.
struct EmptyBoxCase {
    const char* name;
    const char* list;
    const char* box; // the box the command asks
    const char* button;
    bool checked;
};

class EmptiedYearBox : public Form2Command, public ::testing::WithParamInterface<EmptyBoxCase> {};

// The first press fills the three boxes, so finding them empty after the second press proves that
// the command cleared them. The selected row stays, which shows that the emptied box decides this
// and not a lost selection.
TEST_P(EmptiedYearBox, EmptiesResultAndHistoryWithoutConverting) {
    const EmptyBoxCase& row = GetParam();
    auto* list = child<QListWidget>(row.list);
    auto* box = child<QLineEdit>(row.box);
    auto* button = child<QPushButton>(row.button);
    clickListRow(*list, 10);
    setHistory(true);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_FALSE(text1()->toPlainText().isEmpty());
    ASSERT_FALSE(text2()->text().isEmpty());
    ASSERT_FALSE(text3()->text().isEmpty());

    // Set only after the first press, which needs the history on to fill Text1. Both check states
    // must then give the same emptying.
    setHistory(row.checked);
    eraseAll(box);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(text1()->toPlainText().isEmpty());
    EXPECT_TRUE(text2()->text().isEmpty());
    EXPECT_TRUE(text3()->text().isEmpty());
    EXPECT_EQ(selectedRow(list), 10);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, EmptiedYearBox,
    ::testing::Values(EmptyBoxCase{"WesternPlain", "List1", "Text2", "Command1", false},
                      EmptyBoxCase{"WesternHistory", "List1", "Text2", "Command1", true},
                      EmptyBoxCase{"EraPlain", "List2", "Text3", "Command2", false},
                      EmptyBoxCase{"EraHistory", "List2", "Text3", "Command2", true}),
    rowName);

// The typed text contradicts the selected row in both directions, so a command that parsed its box
// would give another year.
TEST_F(Form2Command, TypedYearIsNeverConverted) {
    clickListRow(*list1(), 20);
    // The 5 is added after the text the click put there. Row 20 is 2000, and 2000 - 1988 = 12
    // gives the 平成12年 expected below.
    typeInto(text2(), QStringLiteral("5"));
    QTest::mouseClick(command1(), Qt::LeftButton);
    EXPECT_EQ(text3()->text(), QStringLiteral("平成12年"));

    clickListRow(*list2(), 31);
    eraseAll(text3());
    // 昭和50年 would be 1925 + 50 = 1975, but row 31 of List2 holds 1989, and that is what must come
    // out.
    typeInto(text3(), QStringLiteral("昭和50年"));
    QTest::mouseClick(command2(), Qt::LeftButton);
    EXPECT_EQ(text2()->text(), QStringLiteral("1989"));
}

// With the history on, 1946 brings only the notice. The first press, made with the history off,
// puts a red year in the result box, and the second must leave both its text and its colour alone.
TEST_F(Form2Command, NoticeLeavesAnEarlierResultInRed) {
    clickListRow(*list1(), 74); // 1946
    QTest::mouseClick(command1(), Qt::LeftButton);
    setHistory(true);
    QTest::mouseClick(command1(), Qt::LeftButton);
    EXPECT_EQ(text1()->toPlainText(), QString::fromUtf8(kWesternNotice));
    EXPECT_EQ(text3()->text(), QStringLiteral("昭和21年"));
    EXPECT_EQ(textColour(text3()), kRed);

    clickListRow(*list2(), 75); // 昭和21年
    // The first half leaves the box checked. Without this the next press would give the notice at
    // once, with no new result for it to preserve.
    setHistory(false);
    QTest::mouseClick(command2(), Qt::LeftButton);
    setHistory(true);
    QTest::mouseClick(command2(), Qt::LeftButton);
    EXPECT_EQ(text1()->toPlainText(), QString::fromUtf8(kEraNotice));
    EXPECT_EQ(text2()->text(), QStringLiteral("1946"));
    EXPECT_EQ(textColour(text2()), kRed);
}

struct UncheckedAgainCase {
    const char* name;
    const char* list;
    const char* button;
    const char* box; // the result box
    int row;
    const char* result;
};

// Covers both commands with years that have a history, pressed first with the check box on and
// then with it off.
class HistoryThenUnchecked : public Form2Command,
                             public ::testing::WithParamInterface<UncheckedAgainCase> {};

TEST_P(HistoryThenUnchecked, PressingAgainEmptiesTheHistoryAndWritesTheYearAgain) {
    const UncheckedAgainCase& row = GetParam();
    auto* button = child<QPushButton>(row.button);
    auto* box = child<QLineEdit>(row.box);
    clickListRow(*child<QListWidget>(row.list), row.row);
    setHistory(true);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_FALSE(text1()->toPlainText().isEmpty());
    // Changing the check box alone must leave the old history standing; it goes only when the
    // command next runs.
    setHistory(false);
    EXPECT_FALSE(text1()->toPlainText().isEmpty()); // the check box has no handler
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(text1()->toPlainText().isEmpty());
    EXPECT_EQ(box->text(), QString::fromUtf8(row.result));
    EXPECT_EQ(textColour(box), kRed);
}

INSTANTIATE_TEST_SUITE_P(Commands, HistoryThenUnchecked,
                         ::testing::Values(UncheckedAgainCase{"EraToWestern", "List2", "Command2",
                                                              "Text2", 31, "1989"},
                                           UncheckedAgainCase{"WesternToEra", "List1", "Command1",
                                                              "Text3", 44, "昭和51年"}),
                         rowName);

// The blank item carries year 0. Unchecked, the command leaves the window as it was; checked, it
// writes the notice to Text1 and still does not touch the result box.
TEST_F(Form2Command, BlankEraItemConvertsNothingAndGivesTheNoticeWithHistory) {
    clickListRow(*list2(), 32);
    // Typed after the click, because the blank item has no label to fill Text3, and an empty Text3
    // would lead to the emptying path instead of to year 0.
    typeInto(text3(), QStringLiteral("平成"));
    typeInto(text2(), QStringLiteral("1999"));
    // Taken after the typing, so that the comparison covers only what the press itself changes.
    const ConverterProbe::State before = state();
    QTest::mouseClick(command2(), Qt::LeftButton);
    EXPECT_EQ(state(), before);

    setHistory(true);
    QTest::mouseClick(command2(), Qt::LeftButton);
    EXPECT_EQ(text1()->toPlainText(), QString::fromUtf8(kEraNotice));
    EXPECT_EQ(text2()->text(), QStringLiteral("1999"));
    // Still black, as typed: the command has neither written nor coloured this box.
    EXPECT_EQ(textColour(text2()), kBlack);
}

// The commands act on checked and on unchecked only. The third state matches neither, so even with
// rows selected in both lists nothing may change.
TEST_F(Form2Command, GreyCheckBoxChangesNothing) {
    clickListRow(*list1(), 20);
    clickListRow(*list2(), 20);
    clickListRow(*list1(), 20);
    // Keeps Text3 from being empty, since an empty box would make Command2 clear the boxes rather
    // than leave them.
    typeInto(text3(), QStringLiteral("x"));
    // Set from code because a click cannot reach this state while the box is not tristate.
    check1()->setCheckState(Qt::PartiallyChecked); // neither the user nor the program does this
    const ConverterProbe::State before = state();
    QTest::mouseClick(command1(), Qt::LeftButton);
    EXPECT_EQ(state(), before);
    QTest::mouseClick(command2(), Qt::LeftButton);
    EXPECT_EQ(state(), before);
}

struct NoSelectionCase {
    const char* name;
    bool checked;
};

// Text in a year box with no row selected in its list is a case of its own: the command neither
// converts nor empties, and gives no notice, whether the history is on or off.
class YearBoxWithoutSelection : public Form2Command,
                                public ::testing::WithParamInterface<NoSelectionCase> {};

TEST_P(YearBoxWithoutSelection, TypedTextConvertsNothing) {
    setHistory(GetParam().checked);
    typeInto(text2(), QStringLiteral("1976"));
    typeInto(text3(), QStringLiteral("昭和51年"));
    // One snapshot serves both presses, as neither may change anything.
    const ConverterProbe::State before = state();
    QTest::mouseClick(command1(), Qt::LeftButton);
    EXPECT_EQ(state(), before);
    QTest::mouseClick(command2(), Qt::LeftButton);
    EXPECT_EQ(state(), before);
}

// Command2 writes 1989 into Text2, the very box Command1 asks about, so Command1 finds text there
// but no row in List1.
TEST_P(YearBoxWithoutSelection, OtherCommandsResultConvertsNothing) {
    setHistory(GetParam().checked);
    clickListRow(*list2(), 31);
    QTest::mouseClick(command2(), Qt::LeftButton);
    ASSERT_EQ(text2()->text(), QStringLiteral("1989"));
    const ConverterProbe::State before = state();
    QTest::mouseClick(command1(), Qt::LeftButton);
    EXPECT_EQ(state(), before);
    // Writing a result does not select the matching year in the other list, which is why it cannot
    // be converted straight back.
    EXPECT_EQ(selectedRow(list1()), -1);
}

// The mirror of the test before: Command1 fills Text3 with 平成元年, and Command2 then finds no row
// selected in List2.
TEST_P(YearBoxWithoutSelection, WesternResultConvertsNothingBack) {
    setHistory(GetParam().checked);
    clickListRow(*list1(), 31);
    QTest::mouseClick(command1(), Qt::LeftButton);
    ASSERT_EQ(text3()->text(), QStringLiteral("平成元年"));
    const ConverterProbe::State before = state();
    QTest::mouseClick(command2(), Qt::LeftButton);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(selectedRow(list2()), -1);
}

INSTANTIATE_TEST_SUITE_P(CheckBox, YearBoxWithoutSelection,
                         ::testing::Values(NoSelectionCase{"Plain", false},
                                           NoSelectionCase{"History", true}),
                         rowName);

} // namespace
} // namespace moq::test

namespace moq::test {
namespace {

// After a conversion the focus stays on its button and a screen reader
// hears the result once, or the notice when there is no result.
class ConversionSpoken : public ConverterFixture {
protected:
    // Built with the fixture, before SetUp shows the window, so a message spoken on opening would
    // also be counted and fail the exact comparisons below.
    NotificationsHeard heard{form->notification()};

    // Works the button from the keyboard, as a screen reader user would. The focus must still be
    // on it afterwards, or the reader would announce another control.
    void press(QPushButton* button) {
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        EXPECT_EQ(QApplication::focusWidget(), button);
    }
};

TEST_F(ConversionSpoken, WesternToEraSaysTheEraYear) {
    ASSERT_EQ(list1()->item(44)->text(), QStringLiteral("1976"));
    clickListRow(*list1(), 44);
    press(command1());
    // Compares the whole list of messages, so a repeated or extra announcement fails as well as a
    // wrong one.
    EXPECT_EQ(heard.said(), std::vector<QString>{QStringLiteral("昭和51年")});
}

// Finds the row by its label instead of by number; the label must occur exactly once for that row
// to be certain.
TEST_F(ConversionSpoken, EraToWesternSaysTheWesternYear) {
    const QList<QListWidgetItem*> heisei1 =
        list2()->findItems(QStringLiteral("平成元年"), Qt::MatchExactly);
    ASSERT_EQ(heisei1.size(), 1);
    clickListRow(*list2(), list2()->row(heisei1.front()));
    press(command2());
    EXPECT_EQ(heard.said(), std::vector<QString>{QStringLiteral("1989")});
}

TEST_F(ConversionSpoken, WithoutAResultSaysTheNoticeOnOneLine) {
    setHistory(true);
    ASSERT_EQ(list1()->item(74)->text(), QStringLiteral("1946"));
    clickListRow(*list1(), 74);
    press(command1());
    // The line breaks of the notice become single spaces, so that it is heard as one message.
    EXPECT_EQ(heard.said(), std::vector<QString>{QStringLiteral(
                                "履歴表示できるのは 1947(昭和22)年～2000(平成12)年までです。 "
                                "年号に変換したい場合は チェックボタンをOFFにして下さい。")});
}

TEST_F(ConversionSpoken, WithTheHistorySaysTheResultThenTheHistoryLines) {
    setHistory(true);
    clickListRow(*list1(), 44); // 1976
    press(command1());
    // The result leads, then the history joined by spaces. The empty line before 早生まれ adds no
    // second space, while the wide spaces inside the lines stay.
    EXPECT_EQ(heard.said(), std::vector<QString>{QStringLiteral(
                                "昭和51年 この年に生まれたあなたは 平成元年　小学校卒業 "
                                "平成 4年　中学校卒業 平成 7年　高校卒業 平成11年　大学卒業 "
                                "早生まれの方は前年をご覧下さい。 6・3・3・4で計算しています。")});
}

// Nothing chosen, or the year box emptied: the result box is emptied, and
// heard so by the heading that names it.
TEST_F(ConversionSpoken, NothingChosenSaysTheResultBoxIsBlank) {
    press(command1());
    press(command2());
    // Each command names the heading of its own result box: Command1 is 年号, Command2 is 西暦. The
    // outer parentheses keep the macro from splitting the braces at the comma.
    EXPECT_EQ(heard.said(),
              (std::vector<QString>{QStringLiteral("年号 空白"), QStringLiteral("西暦 空白")}));
}

TEST_F(ConversionSpoken, AnEmptiedBoxSaysTheResultBoxIsBlank) {
    setHistory(true);
    clickListRow(*list2(), 45); // 昭和51年
    press(command2());
    ASSERT_EQ(text2()->text(), QStringLiteral("1976"));
    eraseAll(text3());
    // Drops the announcement of the first conversion, leaving only what the second press says.
    heard.clear();
    press(command2());
    ASSERT_TRUE(text2()->text().isEmpty());
    EXPECT_EQ(heard.said(), std::vector<QString>{QStringLiteral("西暦 空白")});
}

} // namespace
} // namespace moq::test
