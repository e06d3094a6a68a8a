// SPDX-License-Identifier: MIT
// 西暦→年号 and 年号→西暦: the year comes from the list, the box is only
// asked whether it is empty.
#include "ConverterFixture.h"

#include "converter/model/SchoolHistory.h"

namespace moq::test {
namespace {

// Chooses the branch of expectHistory. Text is the only value that reads birthYear, and Notice is
// compared with the notice of the command's own direction.
enum class History { Empty, Text, Notice };

// One press of a conversion command, used for both directions. The rows fill it by position, so a
// new field belongs at the end or every row has to change.
struct CommandCase {
    const char* name;
    int row; // of the list the command reads
    bool checked;
    const char* result; // in the result box; "" when it stays empty
    History history;
    int birthYear; // for History::Text

    // googletest finds this friend through argument-dependent lookup and prints the row's name in
    // a failure. Without it the struct would be shown as raw bytes.
    friend void PrintTo(const CommandCase& row, std::ostream* os) { *os << row.name; }
};

// Everything the commands may touch, to tell that nothing changed.
struct Snapshot {
    QString text1, text2, text3;
    QColor colour2, colour3;
    int row1, row2;
    Qt::CheckState check;
    // The defaulted comparison covers each member, so a field added to Snapshot is compared at
    // once, but snapshot() must then fill it too.
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

class Form2Command : public ConverterFixture {
protected:
    // The values follow the declaration order of Snapshot. Several neighbours share a type, such
    // as the two rows and the two colours, so swapping them would still compile.
    Snapshot snapshot() const {
        return {text1->toPlainText(), text2->text(),      text3->text(),      textColour(text2),
                textColour(text3),    selectedRow(list1), selectedRow(list2), check1->checkState()};
    }

    // Uses EXPECT, so the checks after the call still run when the history is wrong. The model
    // joins its lines with \r\n while the box is read back with \n, which is why the expected text
    // passes through shown() first.
    void expectHistory(const CommandCase& row, ConversionDirection direction) const {
        switch (row.history) {
        case History::Empty:
            EXPECT_TRUE(text1->toPlainText().isEmpty());
            break;
        case History::Text:
            EXPECT_EQ(text1->toPlainText(), shown(SchoolHistoryText(row.birthYear)));
            break;
        case History::Notice:
            EXPECT_EQ(text1->toPlainText(), shown(HistoryNoticeText(direction)));
            break;
        }
    }
};

// A generic lambda, because the parameter type differs from suite to suite and only a name member
// is needed. googletest wants these names unique within a suite and made of letters, digits and
// underscores, so a row name must not hold spaces or Japanese text.
auto caseName = [](const auto& info) { return std::string(info.param.name); };

// Adds the parameter to the existing fixture with WithParamInterface. TestWithParam would bring in
// a second ::testing::Test base beside the one that comes with ConverterFixture.
class WesternToEra : public Form2Command, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(WesternToEra, ConvertsTheSelectedYearIntoTheEraBox) {
    const CommandCase& row = GetParam();
    // The click has to come before the command, because it selects the year and also fills the
    // year box. The test never types into Text2, and an empty one would make the command clear the
    // result.
    clickItem(list1, row.row);
    setHistory(row.checked);
    QTest::mouseClick(command1, Qt::LeftButton);

    EXPECT_EQ(text3->text(), QString::fromUtf8(row.result));
    // A notice writes no result and no colour, so red is expected only after a conversion. The
    // Notice rows still check the text: the box was empty before and has to stay so.
    if (row.history != History::Notice) {
        EXPECT_EQ(textColour(text3), kRed);
    }
    expectHistory(row, ConversionDirection::WesternToEra);
    // Red marks the result alone. The year box the command only asks about keeps its black text,
    // and the list keeps its selection.
    EXPECT_EQ(textColour(text2), kBlack);
    EXPECT_EQ(selectedRow(list1), row.row);
}

// List1 row i is the year 2020 - i.
INSTANTIATE_TEST_SUITE_P(
    Years, WesternToEra,
    ::testing::Values(CommandCase{"Plain2020", 0, false, "平成32年", History::Empty, 0},
                      CommandCase{"Plain1990NoSpace", 30, false, "平成2年", History::Empty, 0},
                      CommandCase{"Plain1989", 31, false, "平成元年", History::Empty, 0},
                      CommandCase{"Plain1988", 32, false, "昭和63年", History::Empty, 0},
                      CommandCase{"Plain1934NoSpace", 86, false, "昭和9年", History::Empty, 0},
                      CommandCase{"Plain1926", 94, false, "昭和元年", History::Empty, 0},
                      CommandCase{"History2020", 0, true, "平成32年", History::Text, 2020},
                      CommandCase{"History1989", 31, true, "平成元年", History::Text, 1989},
                      CommandCase{"History1976", 44, true, "昭和51年", History::Text, 1976},
                      CommandCase{"History1947", 73, true, "昭和22年", History::Text, 1947},
                      CommandCase{"Notice1946", 74, true, "", History::Notice, 0},
                      CommandCase{"Notice1926", 94, true, "", History::Notice, 0}),
    caseName);

// The opposite direction with the same case type, so row now counts in List2, where the blank item
// shifts the later years by one.
class EraToWestern : public Form2Command, public ::testing::WithParamInterface<CommandCase> {};

// The expected year follows from the row and not from the era label. Row 31 is 2020 - 31 = 1989,
// and row 33, just past the blank item, is 2021 - 33 = 1988.
TEST_P(EraToWestern, ConvertsTheSelectedItemDataIntoTheWesternBox) {
    const CommandCase& row = GetParam();
    clickItem(list2, row.row);
    setHistory(row.checked);
    QTest::mouseClick(command2, Qt::LeftButton);

    EXPECT_EQ(text2->text(), QString::fromUtf8(row.result));
    if (row.history != History::Notice) {
        EXPECT_EQ(textColour(text2), kRed);
    }
    expectHistory(row, ConversionDirection::EraToWestern);
    // The era box is the source here, so it must stay black while Text2 turns red.
    EXPECT_EQ(textColour(text3), kBlack);
    EXPECT_EQ(selectedRow(list2), row.row);
}

// List2 rows 0 to 31 are 2020 - j, row 32 is blank, rows 33 to 95 are 2021 - j.
INSTANTIATE_TEST_SUITE_P(
    Years, EraToWestern,
    ::testing::Values(CommandCase{"Plain2020", 0, false, "2020", History::Empty, 0},
                      CommandCase{"Plain1990", 30, false, "1990", History::Empty, 0},
                      CommandCase{"Plain1989", 31, false, "1989", History::Empty, 0},
                      CommandCase{"Plain1988", 33, false, "1988", History::Empty, 0},
                      CommandCase{"Plain1926", 95, false, "1926", History::Empty, 0},
                      CommandCase{"History2001", 19, true, "2001", History::Text, 2001},
                      CommandCase{"History1989", 31, true, "1989", History::Text, 1989},
                      CommandCase{"History1966", 55, true, "1966", History::Text, 1966},
                      CommandCase{"History1947", 74, true, "1947", History::Text, 1947},
                      CommandCase{"Notice1946", 75, true, "", History::Notice, 0},
                      CommandCase{"Notice1926", 95, true, "", History::Notice, 0}),
    caseName);

// Widgets are given by object name, because the parameter values are built when the suite is set
// up, before a fixture and its window exist. The test looks them up itself.
struct EmptyBoxCase {
    const char* name;
    const char* list;
    const char* box; // the box the command asks
    const char* button;
    bool checked;

    friend void PrintTo(const EmptyBoxCase& row, std::ostream* os) { *os << row.name; }
};

class EmptiedYearBox : public Form2Command, public ::testing::WithParamInterface<EmptyBoxCase> {};

// An empty year box outranks a valid selection: the year of row 10 is still selected at the second
// press, yet nothing is converted.
TEST_P(EmptiedYearBox, EmptiesResultAndHistoryWithoutConverting) {
    const EmptyBoxCase& row = GetParam();
    auto* list = child<QListWidget>(row.list);
    auto* box = child<QLineEdit>(row.box);
    auto* button = child<QPushButton>(row.button);
    // Row 10 is 2010 in both lists, as it lies above the blank item of List2. That year has a
    // school history, so the first press fills the history box as well as the result.
    clickItem(list, 10);
    setHistory(true);
    QTest::mouseClick(button, Qt::LeftButton);
    // These three must hold before the second press, since boxes that were empty all along would
    // let the later checks pass without proving anything.
    ASSERT_FALSE(text1->toPlainText().isEmpty());
    ASSERT_FALSE(text2->text().isEmpty());
    ASSERT_FALSE(text3->text().isEmpty());

    // The check box is set again only now, because the first press needed it checked to fill the
    // history. The false rows show that emptying does not depend on it.
    setHistory(row.checked);
    // Erasing clears only the year box. The other two boxes still hold the first press's output,
    // so it is the command that has to empty them.
    eraseAll(box);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(text1->toPlainText().isEmpty());
    EXPECT_TRUE(text2->text().isEmpty());
    EXPECT_TRUE(text3->text().isEmpty());
    // Erasing the text by hand must not drop the selection either, or the case would no longer
    // tell an empty box from a missing selection.
    EXPECT_EQ(selectedRow(list), 10);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, EmptiedYearBox,
    ::testing::Values(EmptyBoxCase{"WesternPlain", "List1", "Text2", "Command1", false},
                      EmptyBoxCase{"WesternHistory", "List1", "Text2", "Command1", true},
                      EmptyBoxCase{"EraPlain", "List2", "Text3", "Command2", false},
                      EmptyBoxCase{"EraHistory", "List2", "Text3", "Command2", true}),
    caseName);

// Typed text keeps the box non-empty but has no say in the year. Row 20 of List1 is 2000, and 2000
// - 1988 gives 平成12年 whatever the typed digit leaves in Text2.
TEST_F(Form2Command, TypedYearIsNeverConverted) {
    clickItem(list1, 20);
    typeInto(text2, QStringLiteral("5"));
    QTest::mouseClick(command1, Qt::LeftButton);
    EXPECT_EQ(text3->text(), QStringLiteral("平成12年"));

    clickItem(list2, 31);
    // The clicked label is replaced by the valid era year of 1975. The result is still 1989, the
    // year of row 31, so the text is not parsed. Something has to be typed after erasing, or the
    // command would clear the boxes.
    eraseAll(text3);
    typeInto(text3, QStringLiteral("昭和50年"));
    QTest::mouseClick(command2, Qt::LeftButton);
    EXPECT_EQ(text2->text(), QStringLiteral("1989"));
}

// The notice replaces only the history box. Each half first converts 1946 unchecked, which works,
// and then presses again with the box checked, where 1946 is one year too early for a history.
TEST_F(Form2Command, NoticeLeavesAnEarlierResultInRed) {
    clickItem(list1, 74); // 1946
    // Relies on the check box being unchecked at the start of a test. Were it checked, the first
    // press would already give the notice and leave Text3 empty.
    QTest::mouseClick(command1, Qt::LeftButton);
    setHistory(true);
    QTest::mouseClick(command1, Qt::LeftButton);
    EXPECT_EQ(text1->toPlainText(), shown(HistoryNoticeText(ConversionDirection::WesternToEra)));
    EXPECT_EQ(text3->text(), QStringLiteral("昭和21年"));
    EXPECT_EQ(textColour(text3), kRed);

    clickItem(list2, 75); // 昭和21年
    // The first half left the box checked, so it has to be cleared for Text2 to receive 1946
    // before the notice.
    setHistory(false);
    QTest::mouseClick(command2, Qt::LeftButton);
    setHistory(true);
    QTest::mouseClick(command2, Qt::LeftButton);
    EXPECT_EQ(text1->toPlainText(), shown(HistoryNoticeText(ConversionDirection::EraToWestern)));
    EXPECT_EQ(text2->text(), QStringLiteral("1946"));
    EXPECT_EQ(textColour(text2), kRed);
}

// Carries no expected text, since both rows must show the same history.
struct FixedHistoryCase {
    const char* name;
    const char* list;
    const char* button;
    int row;

    friend void PrintTo(const FixedHistoryCase& row, std::ostream* os) { *os << row.name; }
};

class FixedHistory1976 : public Form2Command,
                         public ::testing::WithParamInterface<FixedHistoryCase> {};

// The expected text is written out here instead of being taken from SchoolHistoryText, so a change
// in the model's wording or spacing fails this test. It also pins the line breaks as the box gives
// them back.
TEST_P(FixedHistory1976, ShowsTheFixedRowsLineByLine) {
    const FixedHistoryCase& row = GetParam();
    clickItem(child<QListWidget>(row.list), row.row);
    setHistory(true);
    QTest::mouseClick(child<QPushButton>(row.button), Qt::LeftButton);
    // ASCII space in "平成 4年", ideographic after every "年", an empty sixth line.
    EXPECT_EQ(text1->toPlainText(), QStringLiteral("この年に生まれたあなたは\n"
                                                   "平成元年　小学校卒業\n"
                                                   "平成 4年　中学校卒業\n"
                                                   "平成 7年　高校卒業\n"
                                                   "平成11年　大学卒業\n"
                                                   "\n"
                                                   "早生まれの方は前年をご覧下さい。\n"
                                                   "6・3・3・4で計算しています。"));
}

// Both rows are 1976: 2020 - 44 in List1 and 2021 - 45 in List2, where the blank item adds one.
INSTANTIATE_TEST_SUITE_P(
    Commands, FixedHistory1976,
    ::testing::Values(FixedHistoryCase{"WesternToEra", "List1", "Command1", 44},
                      FixedHistoryCase{"EraToWestern", "List2", "Command2", 45}),
    caseName);

// One command with its own result box and a year that has a history, so that the first press fills
// both boxes.
struct UncheckedAgainCase {
    const char* name;
    const char* list;
    const char* button;
    const char* box; // the result box
    int row;
    const char* result;

    friend void PrintTo(const UncheckedAgainCase& row, std::ostream* os) { *os << row.name; }
};

class HistoryThenUnchecked : public Form2Command,
                             public ::testing::WithParamInterface<UncheckedAgainCase> {};

// Clearing the check box is not enough to remove a history. It stays until the next press, which
// writes an empty history and the year once more.
TEST_P(HistoryThenUnchecked, PressingAgainEmptiesTheHistoryAndWritesTheYearAgain) {
    const UncheckedAgainCase& row = GetParam();
    auto* button = child<QPushButton>(row.button);
    auto* box = child<QLineEdit>(row.box);
    clickItem(child<QListWidget>(row.list), row.row);
    setHistory(true);
    QTest::mouseClick(button, Qt::LeftButton);
    // Without a history here, the empty box at the end would say nothing about the second press.
    ASSERT_FALSE(text1->toPlainText().isEmpty());
    setHistory(false);
    EXPECT_FALSE(text1->toPlainText().isEmpty()); // the check box has no handler
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(text1->toPlainText().isEmpty());
    EXPECT_EQ(box->text(), QString::fromUtf8(row.result));
    EXPECT_EQ(textColour(box), kRed);
}

// Row 31 of List2 is 1989 and row 44 of List1 is 1976, that is 1976 - 1925 = 昭和51年.
INSTANTIATE_TEST_SUITE_P(Commands, HistoryThenUnchecked,
                         ::testing::Values(UncheckedAgainCase{"EraToWestern", "List2", "Command2",
                                                              "Text2", 31, "1989"},
                                           UncheckedAgainCase{"WesternToEra", "List1", "Command1",
                                                              "Text3", 44, "昭和51年"}),
                         caseName);

// The blank item is a selection whose year is 0, which differs from no selection at all: unchecked
// it changes nothing, but checked it gives the notice, as 0 lies before 1947.
TEST_F(Form2Command, BlankEraItemConvertsNothingAndGivesTheNoticeWithHistory) {
    clickItem(list2, 32);
    // Text3 must hold something, or the command would take the empty-box path and clear the boxes.
    // The 1999 typed into Text2 then shows that neither press writes a result.
    typeInto(text3, QStringLiteral("平成"));
    typeInto(text2, QStringLiteral("1999"));
    const Snapshot before = snapshot();
    QTest::mouseClick(command2, Qt::LeftButton);
    EXPECT_EQ(snapshot(), before);

    setHistory(true);
    QTest::mouseClick(command2, Qt::LeftButton);
    EXPECT_EQ(text1->toPlainText(), shown(HistoryNoticeText(ConversionDirection::EraToWestern)));
    EXPECT_EQ(text2->text(), QStringLiteral("1999"));
    // Still black, because the text was typed and no conversion coloured it.
    EXPECT_EQ(textColour(text2), kBlack);
}

TEST_F(Form2Command, GreyCheckBoxChangesNothing) {
    clickItem(list1, 20);
    clickItem(list2, 20);
    clickItem(list1, 20);
    // Keeps the era box non-empty with a text that no conversion writes, so a result from the
    // first command would show up in the comparison.
    typeInto(text3, QStringLiteral("x"));
    check1->setCheckState(Qt::PartiallyChecked); // neither the user nor the program does this
    // Taken after the grey state is set, because the check state is part of the snapshot. The one
    // snapshot serves both presses, so the second check would also catch a late effect of the
    // first.
    const Snapshot before = snapshot();
    QTest::mouseClick(command1, Qt::LeftButton);
    EXPECT_EQ(snapshot(), before);
    QTest::mouseClick(command2, Qt::LeftButton);
    EXPECT_EQ(snapshot(), before);
}

// Only the check box varies, as a missing selection must stop the command in either state.
struct NoSelectionCase {
    const char* name;
    bool checked;

    friend void PrintTo(const NoSelectionCase& row, std::ostream* os) { *os << row.name; }
};

class YearBoxWithoutSelection : public Form2Command,
                                public ::testing::WithParamInterface<NoSelectionCase> {};

// The typed texts are a matching pair for 1976, a year with a history. If either command parsed
// its box, it would have something to write, and the snapshot would differ.
TEST_P(YearBoxWithoutSelection, TypedTextConvertsNothing) {
    setHistory(GetParam().checked);
    typeInto(text2, QStringLiteral("1976"));
    typeInto(text3, QStringLiteral("昭和51年"));
    const Snapshot before = snapshot();
    QTest::mouseClick(command1, Qt::LeftButton);
    EXPECT_EQ(snapshot(), before);
    QTest::mouseClick(command2, Qt::LeftButton);
    EXPECT_EQ(snapshot(), before);
}

// Text2 is filled here by the other command instead of by typing. The box is not empty, but List1
// has no selected row, so the first command finds no year.
TEST_P(YearBoxWithoutSelection, OtherCommandsResultConvertsNothing) {
    setHistory(GetParam().checked);
    clickItem(list2, 31);
    QTest::mouseClick(command2, Qt::LeftButton);
    // 1989 has a school history, so the result is written in the checked case too and both
    // parameters reach the real check.
    ASSERT_EQ(text2->text(), QStringLiteral("1989"));
    const Snapshot before = snapshot();
    QTest::mouseClick(command1, Qt::LeftButton);
    EXPECT_EQ(snapshot(), before);
    // -1 stands for no selected row, which confirms that converting from List2 did not select the
    // matching year in List1.
    EXPECT_EQ(selectedRow(list1), -1);
}

// The mirror case: 2020 - 31 = 1989 puts 平成元年 into Text3, yet List2 has no selection to convert
// back from.
TEST_P(YearBoxWithoutSelection, WesternResultConvertsNothingBack) {
    setHistory(GetParam().checked);
    clickItem(list1, 31);
    QTest::mouseClick(command1, Qt::LeftButton);
    ASSERT_EQ(text3->text(), QStringLiteral("平成元年"));
    const Snapshot before = snapshot();
    QTest::mouseClick(command2, Qt::LeftButton);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(selectedRow(list2), -1);
}

INSTANTIATE_TEST_SUITE_P(CheckBox, YearBoxWithoutSelection,
                         ::testing::Values(NoSelectionCase{"Plain", false},
                                           NoSelectionCase{"History", true}),
                         caseName);

} // namespace
} // namespace moq::test
