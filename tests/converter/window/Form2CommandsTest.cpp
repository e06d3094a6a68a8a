// SPDX-License-Identifier: MIT
// 西暦→年号 and 年号→西暦: the year comes from the list, the box is only
// asked whether it is empty.
#include "ConverterFixture.h"

#include "converter/model/SchoolHistory.h"

namespace moq::test {
namespace {

enum class History { Empty, Text, Notice };

struct CommandCase {
    const char* name;
    ConversionDirection direction;
    int row; // of the list the command reads
    bool checked;
    const char* result; // in the result box; "" when it stays empty
    History history;
    int birthYear; // for History::Text

    friend void PrintTo(const CommandCase& row, std::ostream* os) { *os << row.name; }
};

class Form2Command : public ConverterFixture {
protected:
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

auto caseName = [](const auto& info) { return std::string(info.param.name); };

class Conversion : public Form2Command, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(Conversion, ConvertsTheSelectedYearIntoTheOtherBox) {
    const CommandCase& row = GetParam();
    const bool western = row.direction == ConversionDirection::WesternToEra;
    QListWidget* list = western ? list1 : list2;
    QLineEdit* asked = western ? text2 : text3;
    QLineEdit* result = western ? text3 : text2;
    clickItem(list, row.row);
    setHistory(row.checked);
    QTest::mouseClick(western ? command1 : command2, Qt::LeftButton);

    EXPECT_EQ(result->text(), QString::fromUtf8(row.result));
    if (row.history != History::Notice) {
        EXPECT_EQ(textColour(result), kRed);
    }
    expectHistory(row, row.direction);
    EXPECT_EQ(textColour(asked), kBlack);
    EXPECT_EQ(selectedRow(list), row.row);
}

constexpr auto kWestern = ConversionDirection::WesternToEra;
constexpr auto kEra = ConversionDirection::EraToWestern;

// 西暦→年号 reads List1, whose row i is the year 2020 - i. 年号→西暦 reads
// List2: rows 0 to 31 are 2020 - j, row 32 is blank, rows 33 to 95 are 2021 - j.
INSTANTIATE_TEST_SUITE_P(
    Years, Conversion,
    ::testing::Values(
        CommandCase{"WesternPlain2020", kWestern, 0, false, "平成32年", History::Empty, 0},
        CommandCase{"WesternPlain1990NoSpace", kWestern, 30, false, "平成2年", History::Empty, 0},
        CommandCase{"WesternPlain1989", kWestern, 31, false, "平成元年", History::Empty, 0},
        CommandCase{"WesternPlain1988", kWestern, 32, false, "昭和63年", History::Empty, 0},
        CommandCase{"WesternPlain1934NoSpace", kWestern, 86, false, "昭和9年", History::Empty, 0},
        CommandCase{"WesternPlain1926", kWestern, 94, false, "昭和元年", History::Empty, 0},
        CommandCase{"WesternHistory2020", kWestern, 0, true, "平成32年", History::Text, 2020},
        CommandCase{"WesternHistory1989", kWestern, 31, true, "平成元年", History::Text, 1989},
        CommandCase{"WesternHistory1976", kWestern, 44, true, "昭和51年", History::Text, 1976},
        CommandCase{"WesternHistory1947", kWestern, 73, true, "昭和22年", History::Text, 1947},
        CommandCase{"WesternNotice1946", kWestern, 74, true, "", History::Notice, 0},
        CommandCase{"WesternNotice1926", kWestern, 94, true, "", History::Notice, 0},
        CommandCase{"EraPlain2020", kEra, 0, false, "2020", History::Empty, 0},
        CommandCase{"EraPlain1990", kEra, 30, false, "1990", History::Empty, 0},
        CommandCase{"EraPlain1989", kEra, 31, false, "1989", History::Empty, 0},
        CommandCase{"EraPlain1988", kEra, 33, false, "1988", History::Empty, 0},
        CommandCase{"EraPlain1926", kEra, 95, false, "1926", History::Empty, 0},
        CommandCase{"EraHistory2001", kEra, 19, true, "2001", History::Text, 2001},
        CommandCase{"EraHistory1989", kEra, 31, true, "1989", History::Text, 1989},
        CommandCase{"EraHistory1966", kEra, 55, true, "1966", History::Text, 1966},
        CommandCase{"EraHistory1947", kEra, 74, true, "1947", History::Text, 1947},
        CommandCase{"EraNotice1946", kEra, 75, true, "", History::Notice, 0},
        CommandCase{"EraNotice1926", kEra, 95, true, "", History::Notice, 0}),
    caseName);

struct EmptyBoxCase {
    const char* name;
    const char* list;
    const char* box; // the box the command asks
    const char* button;
    bool checked;

    friend void PrintTo(const EmptyBoxCase& row, std::ostream* os) { *os << row.name; }
};

class EmptiedYearBox : public Form2Command, public ::testing::WithParamInterface<EmptyBoxCase> {};

TEST_P(EmptiedYearBox, EmptiesResultAndHistoryWithoutConverting) {
    const EmptyBoxCase& row = GetParam();
    auto* list = child<QListWidget>(row.list);
    auto* box = child<QLineEdit>(row.box);
    auto* button = child<QPushButton>(row.button);
    clickItem(list, 10);
    setHistory(true);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_FALSE(text1->toPlainText().isEmpty());
    ASSERT_FALSE(text2->text().isEmpty());
    ASSERT_FALSE(text3->text().isEmpty());

    setHistory(row.checked);
    eraseAll(box);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(text1->toPlainText().isEmpty());
    EXPECT_TRUE(text2->text().isEmpty());
    EXPECT_TRUE(text3->text().isEmpty());
    EXPECT_EQ(selectedRow(list), 10);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, EmptiedYearBox,
    ::testing::Values(EmptyBoxCase{"WesternPlain", "List1", "Text2", "Command1", false},
                      EmptyBoxCase{"WesternHistory", "List1", "Text2", "Command1", true},
                      EmptyBoxCase{"EraPlain", "List2", "Text3", "Command2", false},
                      EmptyBoxCase{"EraHistory", "List2", "Text3", "Command2", true}),
    caseName);

TEST_F(Form2Command, TypedYearIsNeverConverted) {
    clickItem(list1, 20);
    typeInto(text2, QStringLiteral("5"));
    QTest::mouseClick(command1, Qt::LeftButton);
    EXPECT_EQ(text3->text(), QStringLiteral("平成12年"));

    clickItem(list2, 31);
    eraseAll(text3);
    typeInto(text3, QStringLiteral("昭和50年"));
    QTest::mouseClick(command2, Qt::LeftButton);
    EXPECT_EQ(text2->text(), QStringLiteral("1989"));
}

TEST_F(Form2Command, NoticeLeavesAnEarlierResultInRed) {
    clickItem(list1, 74); // 1946
    QTest::mouseClick(command1, Qt::LeftButton);
    setHistory(true);
    QTest::mouseClick(command1, Qt::LeftButton);
    EXPECT_EQ(text1->toPlainText(), shown(HistoryNoticeText(ConversionDirection::WesternToEra)));
    EXPECT_EQ(text3->text(), QStringLiteral("昭和21年"));
    EXPECT_EQ(textColour(text3), kRed);

    clickItem(list2, 75); // 昭和21年
    setHistory(false);
    QTest::mouseClick(command2, Qt::LeftButton);
    setHistory(true);
    QTest::mouseClick(command2, Qt::LeftButton);
    EXPECT_EQ(text1->toPlainText(), shown(HistoryNoticeText(ConversionDirection::EraToWestern)));
    EXPECT_EQ(text2->text(), QStringLiteral("1946"));
    EXPECT_EQ(textColour(text2), kRed);
}

struct FixedHistoryCase {
    const char* name;
    const char* list;
    const char* button;
    int row;

    friend void PrintTo(const FixedHistoryCase& row, std::ostream* os) { *os << row.name; }
};

class FixedHistory1976 : public Form2Command,
                         public ::testing::WithParamInterface<FixedHistoryCase> {};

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

INSTANTIATE_TEST_SUITE_P(
    Commands, FixedHistory1976,
    ::testing::Values(FixedHistoryCase{"WesternToEra", "List1", "Command1", 44},
                      FixedHistoryCase{"EraToWestern", "List2", "Command2", 45}),
    caseName);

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

TEST_P(HistoryThenUnchecked, PressingAgainEmptiesTheHistoryAndWritesTheYearAgain) {
    const UncheckedAgainCase& row = GetParam();
    auto* button = child<QPushButton>(row.button);
    auto* box = child<QLineEdit>(row.box);
    clickItem(child<QListWidget>(row.list), row.row);
    setHistory(true);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_FALSE(text1->toPlainText().isEmpty());
    setHistory(false);
    EXPECT_FALSE(text1->toPlainText().isEmpty()); // the check box has no handler
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(text1->toPlainText().isEmpty());
    EXPECT_EQ(box->text(), QString::fromUtf8(row.result));
    EXPECT_EQ(textColour(box), kRed);
}

INSTANTIATE_TEST_SUITE_P(Commands, HistoryThenUnchecked,
                         ::testing::Values(UncheckedAgainCase{"EraToWestern", "List2", "Command2",
                                                              "Text2", 31, "1989"},
                                           UncheckedAgainCase{"WesternToEra", "List1", "Command1",
                                                              "Text3", 44, "昭和51年"}),
                         caseName);

TEST_F(Form2Command, BlankEraItemConvertsNothingAndGivesTheNoticeWithHistory) {
    clickItem(list2, 32);
    typeInto(text3, QStringLiteral("平成"));
    typeInto(text2, QStringLiteral("1999"));
    const ConverterProbe::State before = state();
    QTest::mouseClick(command2, Qt::LeftButton);
    EXPECT_EQ(state(), before);

    setHistory(true);
    QTest::mouseClick(command2, Qt::LeftButton);
    EXPECT_EQ(text1->toPlainText(), shown(HistoryNoticeText(ConversionDirection::EraToWestern)));
    EXPECT_EQ(text2->text(), QStringLiteral("1999"));
    EXPECT_EQ(textColour(text2), kBlack);
}

TEST_F(Form2Command, GreyCheckBoxChangesNothing) {
    clickItem(list1, 20);
    clickItem(list2, 20);
    clickItem(list1, 20);
    typeInto(text3, QStringLiteral("x"));
    check1->setCheckState(Qt::PartiallyChecked); // neither the user nor the program does this
    const ConverterProbe::State before = state();
    QTest::mouseClick(command1, Qt::LeftButton);
    EXPECT_EQ(state(), before);
    QTest::mouseClick(command2, Qt::LeftButton);
    EXPECT_EQ(state(), before);
}

struct NoSelectionCase {
    const char* name;
    bool checked;

    friend void PrintTo(const NoSelectionCase& row, std::ostream* os) { *os << row.name; }
};

class YearBoxWithoutSelection : public Form2Command,
                                public ::testing::WithParamInterface<NoSelectionCase> {};

TEST_P(YearBoxWithoutSelection, TypedTextConvertsNothing) {
    setHistory(GetParam().checked);
    typeInto(text2, QStringLiteral("1976"));
    typeInto(text3, QStringLiteral("昭和51年"));
    const ConverterProbe::State before = state();
    QTest::mouseClick(command1, Qt::LeftButton);
    EXPECT_EQ(state(), before);
    QTest::mouseClick(command2, Qt::LeftButton);
    EXPECT_EQ(state(), before);
}

TEST_P(YearBoxWithoutSelection, OtherCommandsResultConvertsNothing) {
    setHistory(GetParam().checked);
    clickItem(list2, 31);
    QTest::mouseClick(command2, Qt::LeftButton);
    ASSERT_EQ(text2->text(), QStringLiteral("1989"));
    const ConverterProbe::State before = state();
    QTest::mouseClick(command1, Qt::LeftButton);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(selectedRow(list1), -1);
}

TEST_P(YearBoxWithoutSelection, WesternResultConvertsNothingBack) {
    setHistory(GetParam().checked);
    clickItem(list1, 31);
    QTest::mouseClick(command1, Qt::LeftButton);
    ASSERT_EQ(text3->text(), QStringLiteral("平成元年"));
    const ConverterProbe::State before = state();
    QTest::mouseClick(command2, Qt::LeftButton);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(selectedRow(list2), -1);
}

INSTANTIATE_TEST_SUITE_P(CheckBox, YearBoxWithoutSelection,
                         ::testing::Values(NoSelectionCase{"Plain", false},
                                           NoSelectionCase{"History", true}),
                         caseName);

} // namespace
} // namespace moq::test
