// SPDX-License-Identifier: MIT
// The converter window's own handlers: clicks on the two lists and inside
// the two year boxes, and its requests to the program.
#include "ConverterFixture.h"

#include "converter/window/YearList.h"
#include "support/Rows.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QSignalSpy>

namespace moq::test {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

using Form2Click = ConverterFixture;

TEST_F(Form2Click, ListItemGoesIntoItsBoxInBlackAndEmptiesTheOthers) {
    clickListRow(*list1(), 20); // 2000
    EXPECT_EQ(text2()->text(), QStringLiteral("2000"));
    EXPECT_EQ(textColour(text2()), kBlack);
    EXPECT_TRUE(text1()->toPlainText().isEmpty());

    clickListRow(*list2(), 31);
    EXPECT_EQ(text3()->text(), QStringLiteral("平成元年"));
    EXPECT_EQ(textColour(text3()), kBlack);
    EXPECT_TRUE(text2()->text().isEmpty());
    EXPECT_TRUE(text1()->toPlainText().isEmpty());
    EXPECT_EQ(selectedRow(list1()), 20);
    EXPECT_EQ(selectedRow(list2()), 31);

    clickListRow(*list1(), 94);
    EXPECT_EQ(text2()->text(), QStringLiteral("1926"));
    EXPECT_TRUE(text3()->text().isEmpty());
    EXPECT_EQ(selectedRow(list2()), 31);
}

TEST_F(Form2Click, BlankEraItemLeavesTheEraBoxEmpty) {
    clickListRow(*list1(), 0);
    clickListRow(*list2(), 32);
    EXPECT_TRUE(text3()->text().isEmpty());
    EXPECT_TRUE(text2()->text().isEmpty());
    EXPECT_TRUE(text1()->toPlainText().isEmpty());
    EXPECT_EQ(selectedRow(list2()), 32);
}

struct ListAfterResultCase {
    const char* name;
    const char* command; // writes a red result into box
    const char* source;  // the list that command reads
    const char* list;    // the list clicked afterwards, the box's own
    const char* box;
    const char* shown; // the box's text after the click
    int row;
};

class Form2ListAfterResult : public ConverterFixture,
                             public ::testing::WithParamInterface<ListAfterResultCase> {};

TEST_P(Form2ListAfterResult, ResultTurnsBlackAgainOnAClickOnItsOwnList) {
    const ListAfterResultCase& row = GetParam();
    auto* box = child<QLineEdit>(row.box);
    clickListRow(*child<QListWidget>(row.source), 31);
    QTest::mouseClick(child<QPushButton>(row.command), Qt::LeftButton);
    ASSERT_EQ(textColour(box), kRed);
    clickListRow(*child<QListWidget>(row.list), row.row);
    EXPECT_EQ(box->text(), QString::fromUtf8(row.shown));
    EXPECT_EQ(textColour(box), kBlack);
}

INSTANTIATE_TEST_SUITE_P(Columns, Form2ListAfterResult,
                         ::testing::Values(ListAfterResultCase{"Western", "Command2", "List2",
                                                               "List1", "Text2", "1989", 31},
                                           ListAfterResultCase{"Era", "Command1", "List1", "List2",
                                                               "Text3", "平成 9年", 23}),
                         rowName);

TEST_F(Form2Click, ClickOnTheSelectedItemCopiesItAgainOncePerPress) {
    auto* list = qobject_cast<YearList*>(list1());
    ASSERT_NE(list, nullptr);
    QSignalSpy clicks(list, &YearList::listClick);

    clickListRow(*list1(), 20);
    EXPECT_EQ(clicks.count(), 1);
    typeInto(text2(), QStringLiteral("x"));
    ASSERT_EQ(text2()->text(), QStringLiteral("2000x"));

    clickListRow(*list1(), 20);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(text2()->text(), QStringLiteral("2000"));
    EXPECT_EQ(selectedRow(list1()), 20);
}

TEST_F(Form2Click, CtrlClickKeepsTheSelection) {
    clickListRow(*list2(), 5);
    const QRect rect = list2()->visualItemRect(list2()->item(5));
    QTest::mouseClick(list2()->viewport(), Qt::LeftButton, Qt::ControlModifier, rect.center());
    EXPECT_EQ(selectedRow(list2()), 5);
    EXPECT_EQ(text3()->text(), QStringLiteral("平成27年"));
}

TEST_F(Form2Click, KeyboardMovesCountAsClicks) {
    clickListRow(*list2(), 22);
    typeInto(text3(), QStringLiteral("x"));
    QTest::keyClick(list2(), Qt::Key_Down);
    EXPECT_EQ(selectedRow(list2()), 23);
    EXPECT_EQ(text3()->text(), QStringLiteral("平成 9年"));

    QTest::keyClick(list1(), Qt::Key_End);
    EXPECT_EQ(text2()->text(), QStringLiteral("1926"));
    EXPECT_TRUE(text3()->text().isEmpty());
}

TEST_F(Form2Click, FocusAloneChoosesNothing) {
    ASSERT_EQ(QApplication::focusWidget(), list1());
    QTest::keyClick(list1(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list2());
    EXPECT_EQ(selectedRow(list1()), -1);
    EXPECT_EQ(selectedRow(list2()), -1);
    EXPECT_TRUE(text2()->text().isEmpty());
    EXPECT_TRUE(text3()->text().isEmpty());
    EXPECT_EQ(text1()->toPlainText(), startUpNoticeShown());
}

// Entered by Tab (or at start) with nothing chosen, a list's first arrow
// key chooses its first item, which getting the focus made current.
struct FirstArrowCase {
    const char* name;
    const char* list;
    Qt::Key key;
    const char* box;   // the list's year box
    const char* first; // the list's first item
};

class Form2FirstArrow : public Form2Click, public ::testing::WithParamInterface<FirstArrowCase> {};

TEST_P(Form2FirstArrow, ChoosesTheFirstItemThenMovesOn) {
    const FirstArrowCase& row = GetParam();
    auto* list = child<QListWidget>(row.list);
    auto* box = child<QLineEdit>(row.box);
    command2()->setFocus(Qt::TabFocusReason);
    list->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), list);
    ASSERT_EQ(selectedRow(list), -1);
    QTest::keyClick(list, row.key);
    EXPECT_EQ(selectedRow(list), 0);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(box->text(), QString::fromUtf8(row.first));
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(selectedRow(list), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, Form2FirstArrow,
    ::testing::Values(FirstArrowCase{"WesternDown", "List1", Qt::Key_Down, "Text2", "2020"},
                      FirstArrowCase{"WesternUp", "List1", Qt::Key_Up, "Text2", "2020"},
                      FirstArrowCase{"EraDown", "List2", Qt::Key_Down, "Text3", "平成32年"}),
    rowName);

// The converter as it starts: List1 has the focus and nothing is chosen.
TEST_F(Form2Click, FirstDownAtStartChooses2020) {
    ASSERT_EQ(QApplication::focusWidget(), list1());
    QTest::keyClick(list1(), Qt::Key_Down);
    EXPECT_EQ(selectedRow(list1()), 0);
    EXPECT_EQ(text2()->text(), QStringLiteral("2020"));
}

// Down from 平成元年 and Up from 昭和63年 land on the blank item, which a
// screen reader hears as 空白 while the list and the box show nothing.
TEST_F(Form2Click, BlankEraItemIsHeardAsBlankFromEitherSide) {
    list2()->setFocus(Qt::TabFocusReason);
    for (const auto& [from, key] : {std::pair(31, Qt::Key_Down), std::pair(33, Qt::Key_Up)}) {
        clickListRow(*list2(), from);
        QTest::keyClick(list2(), key);
        ASSERT_EQ(list2()->currentRow(), 32);
        EXPECT_TRUE(list2()->currentItem()->text().isEmpty());
        EXPECT_TRUE(text3()->text().isEmpty());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list2());
        QAccessibleInterface* item = iface->child(32);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(QAccessible::Name), QStringLiteral("空白"));
        EXPECT_TRUE(item->state().selected);
    }
}

struct BoxCase {
    const char* name;
    const char* box;    // the box clicked
    const char* other;  // the box of the other column
    const char* button; // the command that writes a result into the clicked box
    const char* list;   // the list that command reads
};

class Form2BoxClick : public ConverterFixture, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(Form2BoxClick, TurnsItsTextBlackAndEmptiesTheOthersEvenWithTheFocus) {
    QLineEdit* box = child<QLineEdit>(GetParam().box);
    QLineEdit* other = child<QLineEdit>(GetParam().other);
    auto* list = child<QListWidget>(GetParam().list);
    clickListRow(*list1(), 19);
    clickListRow(*list2(), 19);
    clickListRow(*list, 19);
    setHistory(true);
    QTest::mouseClick(child<QPushButton>(GetParam().button), Qt::LeftButton);
    const QString result = box->text();
    ASSERT_EQ(textColour(box), kRed);
    ASSERT_FALSE(text1()->toPlainText().isEmpty());
    typeInto(other, QStringLiteral("typed"));

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(box->text(), result);
    EXPECT_EQ(textColour(box), kBlack);
    EXPECT_TRUE(other->text().isEmpty());
    EXPECT_TRUE(text1()->toPlainText().isEmpty());
    EXPECT_EQ(selectedRow(list1()), 19);
    EXPECT_EQ(selectedRow(list2()), 19);
    EXPECT_TRUE(check1()->isChecked());

    // Again, now that the box has the focus.
    ASSERT_EQ(QApplication::focusWidget(), box);
    typeInto(other, QStringLiteral("again"));
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(other->text().isEmpty());
    EXPECT_EQ(box->text(), result);
}

INSTANTIATE_TEST_SUITE_P(YearBoxes, Form2BoxClick,
                         ::testing::Values(BoxCase{"Text2", "Text2", "Text3", "Command2", "List2"},
                                           BoxCase{"Text3", "Text3", "Text2", "Command1", "List1"}),
                         rowName);

TEST_F(Form2Click, TypedTextStaysThroughAClickInsideItsOwnBox) {
    clickListRow(*list1(), 20);
    typeInto(text2(), QStringLiteral("5"));
    QTest::mouseClick(text2(), Qt::LeftButton);
    EXPECT_EQ(text2()->text(), QStringLiteral("20005"));
    QTest::mouseClick(text3(), Qt::LeftButton);
    EXPECT_TRUE(text2()->text().isEmpty());
}

// What the converter adds to a tool window: its command ポムリ, a request to
// the program, and its name in the version box.
// A screen reader names the window by its title, minimised or not.
TEST_F(ConverterFixture, AMinimisedWindowIsNamedByItsTitle) {
    form->showMinimized();
    ASSERT_TRUE(form->isMinimized());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form)->text(QAccessible::Name),
              QStringLiteral("MOQ-ザビロ-"));
    form->showNormal();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form)->text(QAccessible::Name),
              QStringLiteral("MOQ-ザビロ-"));
}

using Form2Requests = ConverterFixture;

TEST_F(Form2Requests, PomuriOnTheMenuBarAsksForTheCalendarOnly) {
    const QList<QAction*> bar = form->menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[1]->objectName(), QStringLiteral("mainmenu"));
    EXPECT_EQ(bar[1]->text(), QStringLiteral("ポムリ"));
    EXPECT_EQ(bar[1]->menu(), nullptr) << "a command on the bar itself";
    QSignalSpy calendar(form, &Form2::calendarRequested);
    QSignalSpy end(form, &ToolWindow::endRequested);
    clickMenuCommand(*form, "mainmenu");
    EXPECT_EQ(calendar.count(), 1);
    EXPECT_EQ(end.count(), 0);
    EXPECT_TRUE(form->isVisible()) << "the program hides it";
}

TEST_F(Form2Requests, VersionBoxIsAskedForInTheConvertersName) {
    QSignalSpy version(form, &ToolWindow::versionRequested);
    triggerMenu(*form, "vermenu");
    ASSERT_EQ(version.count(), 1);
    EXPECT_EQ(version.at(0).at(0).toString(), QStringLiteral("MOQ-ザビロ-"));
}

} // namespace
} // namespace moq::test

// What a keyboard user and a screen reader get of the converter: each stop
// focused as a reader hears it, every text exposed as the text it shows,
// names taken from the headings, and a result read on focus.
#include "support/ShownTexts.h"

namespace moq::test {
namespace {

using ConverterRead = ConverterFixture;

TEST_F(ConverterRead, EachTabStopIsFocusedAsAScreenReaderHearsIt) {
    ASSERT_EQ(QApplication::focusWidget(), list1());
    for (int k = 0; k < 8; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(focus)->state().focused)
            << focus->objectName().toStdString();
    }
}

TEST_F(ConverterRead, EveryControlExposesWhatItShowsAfterUse) {
    QTest::keyClick(list1(), Qt::Key_Down);
    QTest::mouseClick(command1(), Qt::LeftButton);
    expectWholeWindowExposesWhatItShows(*form);
    EXPECT_FALSE(text3()->text().isEmpty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(text3())->text(QAccessible::Value),
              text3()->text());
}

// The blank item of List2 (row 32) is read as 空白 and shown empty.
TEST_F(ConverterRead, ListItemsAreReadAsTheyAreShownTheBlankOneAsBlank) {
    for (QListWidget* list : {list1(), list2()}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
        ASSERT_EQ(iface->childCount(), list->count());
        for (int row = 0; row < list->count(); ++row) {
            const bool blank = list == list2() && row == 32;
            const QString shown = list->item(row)->text();
            ASSERT_EQ(shown.isEmpty(), blank) << list->objectName().toStdString() << " row " << row;
            ASSERT_EQ(iface->child(row)->text(QAccessible::Name),
                      blank ? QStringLiteral("空白") : shown)
                << list->objectName().toStdString() << " row " << row;
        }
    }
}

// Each list and year box is named by the heading above it, the history box
// by the check box above it, and the boxes' headings are their labels.
TEST_F(ConverterRead, ControlsAreNamedByTheHeadingsAboveThem) {
    const auto widget = [this](const char* name) {
        QWidget* found = form->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    };
    const auto accessible = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w); };
    struct Named {
        const char* control;
        const char* namedBy;
        const char* name;
    };
    for (const Named& n : {Named{"List1", "Label3", "西暦"}, Named{"Text2", "Label3", "西暦"},
                           Named{"List2", "Label4", "年号"}, Named{"Text3", "Label4", "年号"},
                           Named{"Text1", "Check1", "履歴表示"}}) {
        SCOPED_TRACE(n.control);
        EXPECT_EQ(accessible(widget(n.control))->text(QAccessible::Name),
                  QString::fromUtf8(n.name));
        EXPECT_EQ(*shownText(widget(n.namedBy)), QString::fromUtf8(n.name));
    }
    for (const auto& [box, heading] :
         {std::pair{"Text2", "Label3"}, std::pair{"Text3", "Label4"}}) {
        SCOPED_TRACE(box);
        const auto labels = accessible(widget(box))->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front().first, accessible(widget(heading)));
        const auto labelled = accessible(widget(heading))->relations(QAccessible::Labelled);
        ASSERT_EQ(labelled.size(), 1);
        EXPECT_EQ(labelled.front().first, accessible(widget(box)));
    }
    // A list has no label relation in Qt; its name is all it gets.
    EXPECT_TRUE(accessible(widget("List1"))->relations(QAccessible::Label).isEmpty());
}

// After a conversion the box a user moves to reads its heading and the new
// result.
TEST_F(ConverterRead, TheResultBoxReadsTheConversionOnFocus) {
    list1()->setCurrentItem(list1()->findItems(QStringLiteral("1976"), Qt::MatchExactly)[0]);
    QTest::mouseClick(command1(), Qt::LeftButton);
    command1()->setFocus(Qt::MouseFocusReason);
    for (int k = 0; k < 4; ++k) { // Text1, Check1, Text2, Text3
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), text3());
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(text3());
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("年号"));
    EXPECT_EQ(focused->text(QAccessible::Value), QStringLiteral("昭和51年"));
    EXPECT_EQ(focused->textInterface()->text(0, focused->textInterface()->characterCount()),
              QStringLiteral("昭和51年"));
}

} // namespace
} // namespace moq::test
