// SPDX-License-Identifier: MIT
// The converter window: how it first opens, its handlers for the clicks on
// the lists and inside the year boxes, the two conversion commands, what a
// screen reader hears of them, and its requests to the program.
#include "ConverterFixture.h"

#include "converter/window/YearList.h"
#include "support/NotificationsHeard.h"
#include "support/Rows.h"
#include "support/ShownTexts.h"
#include "widgets/Fonts.h"
#include "widgets/Notification.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace moq::test {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

// The converter as it first opens: layout, colours, fonts, contents, focus.
using Form2Layout = ConverterFixture;

// One expected widget position. The name is the Qt object name by which the loop looks the widget
// up, so renaming a control in the window breaks its row here.
struct Placement {
    const char* name;
    QRect pixels;
};

// The design's twips, 15 to a pixel at 96 dots per inch, rounded down.
TEST_F(Form2Layout, PlacesEveryControlAsDesigned) {
    // Each trailing comment gives left, top, width and height in twips. For List1, 120, 960, 1695
    // and 780 divided by 15 give 8, 64, 113 and 52. The same rule turns the client area's 4050 x
    // 4110 twips into 270 x 274 pixels.
    const Placement placements[] = {
        {"Text2", {8, 32, 113, 25}},      // 120, 480, 1695, 375
        {"Text3", {144, 32, 113, 25}},    // 2160, 480, 1695, 375
        {"List1", {8, 64, 113, 52}},      // 120, 960, 1695, 780
        {"List2", {144, 64, 113, 52}},    // 2160, 960, 1695, 780
        {"Command1", {24, 128, 81, 25}},  // 360, 1920, 1215, 375
        {"Command2", {152, 128, 81, 25}}, // 2280, 1920, 1215, 375
        {"Check1", {192, 168, 73, 17}},   // 2880, 2520, 1095, 255
        {"Text1", {24, 192, 225, 73}},    // 360, 2880, 3375, 1095
    };
    for (const Placement& placement : placements) {
        const QWidget* widget = child<QWidget>(placement.name);
        // A missing control ends the test here, before the lines below use the pointer.
        ASSERT_NE(widget, nullptr);
        // A widget's geometry is relative to its parent, so the pixel numbers mean what the table
        // says only while the control sits directly in the client area.
        EXPECT_EQ(widget->parentWidget(), form->clientArea()) << placement.name;
        EXPECT_EQ(widget->geometry(), placement.pixels) << placement.name;
    }
    EXPECT_EQ(form->clientArea()->size(), QSize(270, 274)); // 4050 x 4110 twips
    EXPECT_EQ(form->windowTitle(), QStringLiteral("MOQ-ザビロ-"));
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form->clientArea()->palette().color(QPalette::Window), QColor(255, 128, 128));
}

// The heading sizes come from the text and font through sizeHint, so only their positions are
// fixed in pixels. A change of caption or font moves the expected size with it.
TEST_F(Form2Layout, HeadingsSizeThemselvesInRedOnPink) {
    const std::pair<const char*, QString> headings[] = {{"Label3", QStringLiteral("西暦")},
                                                        {"Label4", QStringLiteral("年号")}};
    // These equal the left edges of the two columns in the placement table, so each heading lines
    // up with its year box and list.
    const int lefts[] = {8, 144}; // 120 and 2160 twips
    for (std::size_t k = 0; k < 2; ++k) {
        const QLabel* label = child<QLabel>(headings[k].first);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), headings[k].second);
        EXPECT_EQ(label->pos(), QPoint(lefts[k], 8));
        EXPECT_EQ(label->size(), label->sizeHint());
        EXPECT_EQ(label->font(), designFont(11.25, true));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), kRed);
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(255, 192, 255));
        // A child label paints the Window colour of its palette only when it fills its own
        // background. Without this flag the pink set above would not be seen.
        EXPECT_TRUE(label->autoFillBackground());
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
    }
}

TEST_F(Form2Layout, GivesTheBoxesTheirFontsAndColours) {
    EXPECT_EQ(text2()->font(), designFont(12, true));
    EXPECT_EQ(text3()->font(), designFont(12, true));
    EXPECT_EQ(textColour(text2()), kBlack);
    // Text2 opens in explicit black, while Text3 opens in whatever text colour the application
    // palette gives it. Text3 turns black only once a click sets it, as the click tests below
    // check.
    EXPECT_EQ(textColour(text3()), QApplication::palette(text3()).color(QPalette::Text));
    EXPECT_EQ(text1()->font(), designFont(9, false, true));
    EXPECT_EQ(textColour(text1()), QColor(0, 0, 255));
    EXPECT_EQ(text1()->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(text1()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The five widgets have three different classes. The casts give the braced list a single
    // element type, without which the loop would not compile. These controls keep the application
    // font, unlike the boxes above.
    for (const QWidget* plain :
         {static_cast<QWidget*>(list1()), static_cast<QWidget*>(list2()),
          static_cast<QWidget*>(command1()), static_cast<QWidget*>(command2()),
          static_cast<QWidget*>(check1())}) {
        EXPECT_EQ(plain->font(), QApplication::font()) << plain->objectName().toStdString();
    }
    EXPECT_EQ(command1()->text(), QStringLiteral("西暦→年号"));
    EXPECT_EQ(command2()->text(), QStringLiteral("年号→西暦"));
    EXPECT_EQ(check1()->text(), QStringLiteral("履歴表示"));
}

TEST_F(Form2Layout, CheckBoxShowsItsPinkBackground) {
    // The widget is rendered and a pixel read back, because a style may paint a check box without
    // using its palette. In a 73 by 17 image the pixel is at (71, 8), two from the right edge and
    // halfway down.
    const QImage image = check1()->grab().toImage();
    // The right end, past the caption.
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() / 2), QColor(255, 192, 255));
}

TEST_F(Form2Layout, StartsWithNothingChosenAndTheNoticeShowing) {
    // In both lists -1 stands for no selected row. The focus is on List1 all the same: having the
    // focus, or a current item, is kept apart from having a selection, and the conversions depend
    // on the selection.
    EXPECT_EQ(selectedRow(list1()), -1);
    EXPECT_EQ(selectedRow(list2()), -1);
    EXPECT_TRUE(text2()->text().isEmpty());
    EXPECT_TRUE(text3()->text().isEmpty());
    EXPECT_EQ(check1()->checkState(), Qt::Unchecked);
    EXPECT_FALSE(check1()->isTristate());
    EXPECT_EQ(text1()->toPlainText(), startUpNoticeShown());
    EXPECT_EQ(form->focusWidget(), list1());
}

// The list form of an era year by the era table: one ASCII space before a
// single digit, "元" for the first year.
QString listLabel(const char* era, int eraYear) {
    // The first year has to be tested before the single digits, or year 1 would come out as " 1".
    // Era year 9 gives "昭和 9年", year 1 gives "平成元年" and year 27 gives "平成27年" with no space.
    const QString number = eraYear == 1   ? QStringLiteral("元")
                           : eraYear < 10 ? QStringLiteral(" %1").arg(eraYear)
                                          : QString::number(eraYear);
    return QString::fromUtf8(era) + number + QStringLiteral("年");
}

TEST_F(Form2Layout, ListsHoldTheYearItemsUnsorted) {
    for (QListWidget* list : {list1(), list2()}) {
        EXPECT_FALSE(list->isSortingEnabled());
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    }
    ASSERT_EQ(list1()->count(), 95);
    for (int row = 0; row < 95; ++row) {
        EXPECT_EQ(list1()->item(row)->text(), QString::number(2020 - row));
        // The items of List1 read as 0 in the user role, which is also what an unset value
        // converts to. Their year is found from the text or the row. In List2 the user role does
        // hold the western year, as the second loop checks.
        EXPECT_EQ(list1()->item(row)->data(Qt::UserRole).toInt(), 0);
    }
    ASSERT_EQ(list2()->count(), 96);
    for (int row = 0; row < 96; ++row) {
        SCOPED_TRACE("List2 row " + std::to_string(row));
        // The blank item at row 32 pushes the later rows down by one, hence 2021 instead of 2020.
        // Row 31 is 1989, row 32 holds 0, row 33 is 1988 and row 95 is 1926. 1989 appears only
        // under 平成, not again as a 昭和 year.
        const int year = row < 32 ? 2020 - row : row == 32 ? 0 : 2021 - row;
        // The era year is the western year less 1988 or 1925. So 2020 is 平成32年, 1989 is 平成元年, 1988
        // is 昭和63年 and 1926 is 昭和元年.
        const QString label = row < 32    ? listLabel("平成", year - 1988)
                              : row == 32 ? QString()
                                          : listLabel("昭和", year - 1925);
        EXPECT_EQ(list2()->item(row)->text(), label);
        EXPECT_EQ(list2()->item(row)->data(Qt::UserRole).toInt(), year);
    }
    // Two labels are written out in full so that a mistake in listLabel cannot hide the same
    // mistake in the list. Row 87 is 2021 - 87 = 1934, the ninth year of 昭和.
    EXPECT_EQ(list2()->item(31)->text(), QStringLiteral("平成元年"));
    EXPECT_EQ(list2()->item(87)->text(), QStringLiteral("昭和 9年"));
}

// The whole cycle by the keys, from List1 round to it, and back the same way.
TEST_F(Form2Layout, TabWalksTheDesignedOrderThroughTheHistoryBoxBothWays) {
    const char* order[] = {"List1",  "List2", "Command1", "Text1",
                           "Check1", "Text2", "Text3",    "Command2"};
    // The name is read afresh on each call. When no widget has the focus it returns "(none)", so
    // the comparison fails with a readable message instead of using a null pointer.
    const auto focusName = [] {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    };
    ASSERT_EQ(focusName(), QString::fromLatin1(order[0]));
    const std::size_t n = std::size(order);
    // The remainder closes the circle: the eighth Tab gives index 8 % 8 = 0, which is List1 again.
    for (std::size_t k = 1; k <= n; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focusName(), QString::fromLatin1(order[k % n])) << "Tab " << k;
    }
    // The counter is unsigned, so it is tested before it is lowered. The body sees 7 down to 0,
    // that is from Command2 back to List1, and the loop ends without wrapping round.
    for (std::size_t k = n; k-- > 0;) {
        // Qt reports Shift+Tab as the key Backtab with the Shift modifier, so the test sends that
        // pair and not Tab with Shift.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focusName(), QString::fromLatin1(order[k])) << "Shift+Tab to " << k;
    }
    EXPECT_EQ(text1()->toPlainText(), startUpNoticeShown()); // no tab typed into it
}

// Clicks on the two lists and inside the two year boxes.
using Form2Click = ConverterFixture;

// A click on either list fills that column's box and clears the other box and the history box.
// Three clicks, on List1, List2 and List1 again, show it in both directions.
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
    // Emptying a box leaves its list's selection alone. Text2 is blank here while row 20 of List1
    // is still selected, so a box and its list can disagree. The commands therefore have to look
    // at both.
    EXPECT_EQ(selectedRow(list1()), 20);
    EXPECT_EQ(selectedRow(list2()), 31);

    clickListRow(*list1(), 94);
    EXPECT_EQ(text2()->text(), QStringLiteral("1926"));
    EXPECT_TRUE(text3()->text().isEmpty());
    EXPECT_EQ(selectedRow(list2()), 31);
}

TEST_F(Form2Click, BlankEraItemLeavesTheEraBoxEmpty) {
    // Row 0 is clicked first so that Text2 holds 2020 and there is something to clear. The blank
    // item then acts like any other: its empty text is copied and the other boxes are emptied.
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

// The fixture is itself a test class, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second test base.
class Form2ListAfterResult : public ConverterFixture,
                             public ::testing::WithParamInterface<ListAfterResultCase> {};

// The command writes a red result into the box, then the box's own list writes over it. In the
// Western row both texts are "1989", since row 31 is 1989 in either list, so only the colour shows
// that the click was handled.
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
    // The listClick signal belongs to YearList, so the plain list pointer is cast first. A null
    // result would mean the window was built with another list class.
    auto* list = qobject_cast<YearList*>(list1());
    ASSERT_NE(list, nullptr);
    QSignalSpy clicks(list, &YearList::listClick);

    // The first click both presses the item and changes the selection, yet it has to count once. A
    // handler tied to each of the two events would give 2 here.
    clickListRow(*list1(), 20);
    EXPECT_EQ(clicks.count(), 1);
    typeInto(text2(), QStringLiteral("x"));
    ASSERT_EQ(text2()->text(), QStringLiteral("2000x"));

    // This click changes no selection, so a signal sent only on selection changes would miss it.
    // The typed "x" makes the second copy visible, as "2000x" goes back to "2000".
    clickListRow(*list1(), 20);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(text2()->text(), QStringLiteral("2000"));
    EXPECT_EQ(selectedRow(list1()), 20);
}

TEST_F(Form2Click, CtrlClickKeepsTheSelection) {
    clickListRow(*list2(), 5);
    // The item's rectangle is in viewport coordinates, so the event goes to the viewport and not
    // to the list itself. In a plain single-selection list Ctrl+click on the selected item would
    // deselect it. Row 5 is 2015, which is 平成27年.
    const QRect rect = list2()->visualItemRect(list2()->item(5));
    QTest::mouseClick(list2()->viewport(), Qt::LeftButton, Qt::ControlModifier, rect.center());
    EXPECT_EQ(selectedRow(list2()), 5);
    EXPECT_EQ(text3()->text(), QStringLiteral("平成27年"));
}

// An arrow key or End has the same effects as a click. Moving from row 22 to 23 replaces the typed
// text with that of 1997, and End in List1 picks its last row, 1926, and empties the era box.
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

// Tab moves the focus from one list to the next without a selection or a copy. Were taking the
// focus counted as a click, walking through the window by keyboard would wipe the notice.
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
// key chooses its first item, which getting the focus made current; Home and
// End choose the first and the last item. Until then a screen reader is told
// that nothing is chosen.
struct FirstArrowCase {
    const char* name;
    const char* list;
    Qt::Key key;
    const char* box;    // the list's year box
    int row;            // chosen by the key
    const char* chosen; // that item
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
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(list);
    EXPECT_EQ(read->text(QAccessible::Description), QStringLiteral("未選択"));
    QTest::keyClick(list, row.key);
    EXPECT_EQ(selectedRow(list), row.row);
    EXPECT_EQ(list->currentRow(), row.row);
    EXPECT_EQ(box->text(), QString::fromUtf8(row.chosen));
    EXPECT_EQ(read->text(QAccessible::Description), QString());
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(selectedRow(list), std::max(row.row - 1, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, Form2FirstArrow,
    ::testing::Values(FirstArrowCase{"WesternDown", "List1", Qt::Key_Down, "Text2", 0, "2020"},
                      FirstArrowCase{"WesternUp", "List1", Qt::Key_Up, "Text2", 0, "2020"},
                      FirstArrowCase{"WesternHome", "List1", Qt::Key_Home, "Text2", 0, "2020"},
                      FirstArrowCase{"WesternEnd", "List1", Qt::Key_End, "Text2", 94, "1926"},
                      FirstArrowCase{"EraDown", "List2", Qt::Key_Down, "Text3", 0, "平成32年"},
                      FirstArrowCase{"EraHome", "List2", Qt::Key_Home, "Text3", 0, "平成32年"},
                      FirstArrowCase{"EraEnd", "List2", Qt::Key_End, "Text3", 95, "昭和元年"}),
    rowName);

// A step in a list is handled once the current row has moved, which is
// what a screen reader follows: the year box is written after it, once, and
// a box that is empty already is not emptied again.
TEST_F(Form2Click, AStepWritesItsBoxOnceTheRowHasMovedAndLeavesEmptyBoxesBe) {
    clickListRow(*list1(), 3);
    list1()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(text1()->toPlainText().isEmpty());
    std::vector<int> rowsWhenWritten;
    QObject::connect(text2(), &QLineEdit::textChanged,
                     [&] { rowsWhenWritten.push_back(list1()->currentRow()); });
    int historyChanges = 0;
    QObject::connect(text1()->document(), &QTextDocument::contentsChange,
                     [&] { ++historyChanges; });
    int eraChanges = 0;
    QObject::connect(text3(), &QLineEdit::textChanged, [&] { ++eraChanges; });
    QTest::keyClick(list1(), Qt::Key_Down);
    QTest::keyClick(list1(), Qt::Key_End);
    EXPECT_EQ(rowsWhenWritten, (std::vector<int>{4, 94}));
    EXPECT_EQ(historyChanges, 0);
    EXPECT_EQ(eraChanges, 0);
    EXPECT_EQ(text2()->text(), QStringLiteral("1926"));
}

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
    // The blank row is reached from both neighbours, 31 + 1 and 33 - 1. Each pass starts with a
    // click on a row with text, so the era box is filled before the key empties it.
    for (const auto& [from, key] : {std::pair(31, Qt::Key_Down), std::pair(33, Qt::Key_Up)}) {
        clickListRow(*list2(), from);
        QTest::keyClick(list2(), key);
        ASSERT_EQ(list2()->currentRow(), 32);
        EXPECT_TRUE(list2()->currentItem()->text().isEmpty());
        EXPECT_TRUE(text3()->text().isEmpty());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list2());
        QAccessibleInterface* item = iface->child(32);
        // Accessible children are numbered as the rows are, so child 32 is the blank item. Its
        // accessible name differs from the empty text it shows, and the item must also be reported
        // as selected.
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

// A click inside a year box keeps that box's own text and makes it black, while the other box and
// the history are emptied. Selections and the check box are left as they were.
TEST_P(Form2BoxClick, TurnsItsTextBlackAndEmptiesTheOthersEvenWithTheFocus) {
    QLineEdit* box = child<QLineEdit>(GetParam().box);
    QLineEdit* other = child<QLineEdit>(GetParam().other);
    auto* list = child<QListWidget>(GetParam().list);
    clickListRow(*list1(), 19);
    clickListRow(*list2(), 19);
    // The command's own list is clicked last. The click on the other list may have emptied the box
    // this command asks, and with that box empty nothing would be converted. Both lists still end
    // up with row 19 selected.
    clickListRow(*list, 19);
    setHistory(true);
    QTest::mouseClick(child<QPushButton>(GetParam().button), Qt::LeftButton);
    // The result is kept from the box itself instead of being written in the table, so one test
    // body serves both directions.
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
    // The first click also gave the box the focus, so a handler run on taking the focus would have
    // passed so far. Here the box had it already, and only a handler for the click itself empties
    // the other box again.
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
    // The digit is added after the copied year, giving "20005". The box's own click accepts this
    // text without checking or restoring it; it is the click in the other box that removes it.
    typeInto(text2(), QStringLiteral("5"));
    QTest::mouseClick(text2(), Qt::LeftButton);
    EXPECT_EQ(text2()->text(), QStringLiteral("20005"));
    QTest::mouseClick(text3(), Qt::LeftButton);
    EXPECT_TRUE(text2()->text().isEmpty());
}

// 西暦→年号 and 年号→西暦: the year comes from the list, the box is only
// asked whether it is empty.

// The history box's texts as the box shows them, each CR LF a line break.
const char kHistory1976[] = "この年に生まれたあなたは\n"
                            "平成元年　小学校卒業\n"
                            "平成 4年　中学校卒業\n"
                            "平成 7年　高校卒業\n"
                            "平成11年　大学卒業\n"
                            "\n"
                            "早生まれの方は前年をご覧下さい。\n"
                            "6・3・3・4で計算しています。";
// The two notices differ only in their third line, which names the conversion the user wanted.
// Comparing the whole text therefore also shows which command wrote it.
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
    // In the result box an era year below 10 has no padding space: 1990 gives "平成2年" here, while
    // the list shows its single-digit years with a space, as in "平成 9年".
    const char* result;  // in the result box; "" when it stays empty
    const char* history; // in Text1
};

using Form2Command = ConverterFixture;

class Conversion : public Form2Command, public ::testing::WithParamInterface<CommandCase> {};

// The western flag picks the list, the box asked, the result box and the button together, so they
// always belong to one direction. For example, row 44 of List1 and row 45 of List2 both mean 1976,
// and both rows expect the same history.
TEST_P(Conversion, ConvertsTheSelectedYearIntoTheOtherBox) {
    const CommandCase& row = GetParam();
    QListWidget* list = row.western ? list1() : list2();
    QLineEdit* asked = row.western ? text2() : text3();
    QLineEdit* result = row.western ? text3() : text2();
    clickListRow(*list, row.row);
    setHistory(row.checked);
    QTest::mouseClick(row.western ? command1() : command2(), Qt::LeftButton);

    // In the notice rows the result box is expected to be empty because the click on the list
    // emptied it beforehand. The notice itself does not clear it, as
    // NoticeLeavesAnEarlierResultInRed shows.
    EXPECT_EQ(result->text(), QString::fromUtf8(row.result));
    // With no result written there is no red to expect, so the colour is checked only for rows
    // that have one.
    if (*row.result != '\0') {
        EXPECT_EQ(textColour(result), kRed);
    }
    EXPECT_EQ(text1()->toPlainText(), QString::fromUtf8(row.history));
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

struct EmptyBoxCase {
    const char* name;
    const char* list;
    const char* box; // the box the command asks
    const char* button;
    bool checked;
};

class EmptiedYearBox : public Form2Command, public ::testing::WithParamInterface<EmptyBoxCase> {};

// A first conversion fills all three boxes, so that the second press has something to empty. The
// year box is then erased while its list keeps row 10 selected, which shows that the empty box
// alone is enough to stop the conversion.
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

    // The check box is set before the second press because both of its states have to end the same
    // way: no result, no history and no notice.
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

// The text in the year box only has to be non-empty. List1 row 20 is 2000, so "20005" still gives
// 平成12年 (2000 - 1988). In the other direction 昭和50年 is typed, but the selected row 31 still gives
// 1989.
TEST_F(Form2Command, TypedYearIsNeverConverted) {
    clickListRow(*list1(), 20);
    typeInto(text2(), QStringLiteral("5"));
    QTest::mouseClick(command1(), Qt::LeftButton);
    EXPECT_EQ(text3()->text(), QStringLiteral("平成12年"));

    clickListRow(*list2(), 31);
    eraseAll(text3());
    typeInto(text3(), QStringLiteral("昭和50年"));
    QTest::mouseClick(command2(), Qt::LeftButton);
    EXPECT_EQ(text2()->text(), QStringLiteral("1989"));
}

// Enter and Return press a focused command button, as Space does.
class CommandKey : public Form2Command, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(CommandKey, PressesTheFocusedButton) {
    clickListRow(*list1(), 44);
    command1()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(command1(), GetParam());
    EXPECT_EQ(text3()->text(), QStringLiteral("昭和51年"));
    clickListRow(*list2(), 31);
    command2()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(command2(), GetParam());
    EXPECT_EQ(text2()->text(), QStringLiteral("1989"));
    EXPECT_EQ(QApplication::focusWidget(), command2());
}

INSTANTIATE_TEST_SUITE_P(Keys, CommandKey,
                         ::testing::Values(Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter));

// A letter with Alt or Ctrl means nothing in the window and types nothing
// into any box; the box's own commands with Ctrl still work, and the same
// letter alone is typed.
struct ModifiedKeyCase {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    std::vector<Qt::Key> keys; // none a command of a box
};

class ModifiedKeys : public Form2Command, public ::testing::WithParamInterface<ModifiedKeyCase> {
protected:
    // Every box with a text in it, that text, and the box's text read back.
    void expectNothingTyped(QWidget* box, const std::function<QString()>& shown) {
        const QString before = shown();
        box->setFocus(Qt::TabFocusReason);
        for (const Qt::Key key : GetParam().keys) {
            QTest::keyClick(box, key, GetParam().modifiers);
        }
        EXPECT_EQ(shown(), before) << "in " << box->objectName().toStdString();
    }
};

TEST_P(ModifiedKeys, TypeNothingIntoAnyBox) {
    clickListRow(*list1(), 44);
    setHistory(true);
    QTest::mouseClick(command1(), Qt::LeftButton);
    ASSERT_FALSE(text1()->toPlainText().isEmpty());
    expectNothingTyped(text2(), [this] { return text2()->text(); });
    expectNothingTyped(text3(), [this] { return text3()->text(); });
    expectNothingTyped(text1(), [this] { return text1()->toPlainText(); });
    text2()->clear();
    expectNothingTyped(text2(), [this] { return text2()->text(); });
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ModifiedKeys,
    ::testing::Values(
        ModifiedKeyCase{
            "Alt", Qt::AltModifier, {Qt::Key_F, Qt::Key_H, Qt::Key_X, Qt::Key_P, Qt::Key_7}},
        ModifiedKeyCase{"Ctrl", Qt::ControlModifier, {Qt::Key_G, Qt::Key_Q, Qt::Key_7}},
        ModifiedKeyCase{
            "CtrlAlt", Qt::ControlModifier | Qt::AltModifier, {Qt::Key_F, Qt::Key_X, Qt::Key_7}},
        ModifiedKeyCase{"ShiftAlt", Qt::ShiftModifier | Qt::AltModifier, {Qt::Key_F, Qt::Key_P}}),
    rowName);

TEST_F(Form2Command, BoxesKeepTheirCtrlCommandsAndTypeLettersAlone) {
    clickListRow(*list1(), 44);
    text2()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(text2(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(text2()->selectedText(), QStringLiteral("1976"));
    QTest::keyClick(text2(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(text2()->text(), QString());
    QTest::keyClick(text2(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text2()->text(), QStringLiteral("1976"));
    QTest::keyClick(text2(), Qt::Key_End);
    QTest::keyClick(text2(), Qt::Key_F);
    EXPECT_EQ(text2()->text(), QStringLiteral("1976f"));
    text1()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(text1(), Qt::Key_F);
    EXPECT_TRUE(text1()->toPlainText().contains(QLatin1Char('f')));
}

TEST_F(Form2Command, NoticeLeavesAnEarlierResultInRed) {
    // The first press, with the history off, writes 昭和21年 (1946 - 1925) in red. The second, with
    // it on, has only the notice to give for 1946 and must leave both the text and its colour as
    // they are.
    clickListRow(*list1(), 74); // 1946
    QTest::mouseClick(command1(), Qt::LeftButton);
    setHistory(true);
    QTest::mouseClick(command1(), Qt::LeftButton);
    EXPECT_EQ(text1()->toPlainText(), QString::fromUtf8(kWesternNotice));
    EXPECT_EQ(text3()->text(), QStringLiteral("昭和21年"));
    EXPECT_EQ(textColour(text3()), kRed);

    clickListRow(*list2(), 75); // 昭和21年
    // The click on List2 has emptied Text2, and with the history still on the press would write
    // only the notice. It is turned off so that there is an earlier result to keep.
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

class HistoryThenUnchecked : public Form2Command,
                             public ::testing::WithParamInterface<UncheckedAgainCase> {};

// The check box is read when the button is pressed, not when it changes. The history therefore
// stays after unticking, and the next press removes it and writes the same year again.
TEST_P(HistoryThenUnchecked, PressingAgainEmptiesTheHistoryAndWritesTheYearAgain) {
    const UncheckedAgainCase& row = GetParam();
    auto* button = child<QPushButton>(row.button);
    auto* box = child<QLineEdit>(row.box);
    clickListRow(*child<QListWidget>(row.list), row.row);
    setHistory(true);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_FALSE(text1()->toPlainText().isEmpty());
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

TEST_F(Form2Command, BlankEraItemConvertsNothingAndGivesTheNoticeWithHistory) {
    clickListRow(*list2(), 32);
    // The blank item has just put an empty text into the era box, which alone would stop the
    // command. Typed text gets past that test, so the outcome depends on the blank item, whose
    // stored year is 0.
    typeInto(text3(), QStringLiteral("平成"));
    typeInto(text2(), QStringLiteral("1999"));
    const ConverterProbe::State before = state();
    QTest::mouseClick(command2(), Qt::LeftButton);
    // With the history off the press leaves the whole recorded state alone, including the typed
    // 1999. With it on, only the notice is added, as the lines below check.
    EXPECT_EQ(state(), before);

    setHistory(true);
    QTest::mouseClick(command2(), Qt::LeftButton);
    EXPECT_EQ(text1()->toPlainText(), QString::fromUtf8(kEraNotice));
    EXPECT_EQ(text2()->text(), QStringLiteral("1999"));
    EXPECT_EQ(textColour(text2()), kBlack);
}

TEST_F(Form2Command, GreyCheckBoxChangesNothing) {
    clickListRow(*list1(), 20);
    clickListRow(*list2(), 20);
    // List1 is clicked a second time because the click on List2 emptied Text2. Both lists now have
    // a selection, and typing into Text3 leaves both year boxes filled, so only the grey check box
    // can account for nothing happening.
    clickListRow(*list1(), 20);
    typeInto(text3(), QStringLiteral("x"));
    check1()->setCheckState(Qt::PartiallyChecked); // neither the user nor the program does this
    // The snapshot is taken after all the preparation, so that a difference can come only from the
    // presses. It is compared after each command on its own.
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

// These tests cover a filled year box whose list has no selection. In that state a press changes
// nothing, with the history on or off. An empty year box is handled differently: it makes the
// command empty the result box.
class YearBoxWithoutSelection : public Form2Command,
                                public ::testing::WithParamInterface<NoSelectionCase> {};

TEST_P(YearBoxWithoutSelection, TypedTextConvertsNothing) {
    setHistory(GetParam().checked);
    typeInto(text2(), QStringLiteral("1976"));
    typeInto(text3(), QStringLiteral("昭和51年"));
    const ConverterProbe::State before = state();
    QTest::mouseClick(command1(), Qt::LeftButton);
    EXPECT_EQ(state(), before);
    QTest::mouseClick(command2(), Qt::LeftButton);
    EXPECT_EQ(state(), before);
}

TEST_P(YearBoxWithoutSelection, OtherCommandsResultConvertsNothing) {
    setHistory(GetParam().checked);
    // Here Text2 is filled by a command and not by a user, while List1 has no selection. A result
    // cannot be converted back by pressing the other button, because its year is not chosen in the
    // list that button reads.
    clickListRow(*list2(), 31);
    QTest::mouseClick(command2(), Qt::LeftButton);
    ASSERT_EQ(text2()->text(), QStringLiteral("1989"));
    const ConverterProbe::State before = state();
    QTest::mouseClick(command1(), Qt::LeftButton);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(selectedRow(list1()), -1);
}

// The same in the other direction: Text3 holds 平成元年 from Command1 and List2 has nothing selected,
// so Command2 has no year to read.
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

// After a conversion the focus stays on its button and a screen reader
// hears the result once, or the notice when there is no result.
class ConversionSpoken : public ConverterFixture {
protected:
    // This member is initialised while the test object is being constructed, before SetUp would
    // run. The form has to exist by then, so the base fixture must create it in its constructor.
    NotificationsHeard heard{form->notification()};

    // A button is clicked when the space bar is released, and keyClick sends both press and
    // release. The focus is checked afterwards because moving it would make a screen reader speak
    // the new control as well as the result.
    void press(QPushButton* button) {
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        EXPECT_EQ(QApplication::focusWidget(), button);
    }
};

TEST_F(ConversionSpoken, WesternToEraSaysTheEraYear) {
    // The row number is checked against its text first, so a change in the list shows up here and
    // not as a wrong spoken year.
    ASSERT_EQ(list1()->item(44)->text(), QStringLiteral("1976"));
    clickListRow(*list1(), 44);
    press(command1());
    // Comparing the whole list of announcements checks the count too: a second notification, even
    // with the same words, would fail.
    EXPECT_EQ(heard.said(), std::vector<QString>{QStringLiteral("昭和51年")});
}

TEST_F(ConversionSpoken, EraToWesternSaysTheWesternYear) {
    const QList<QListWidgetItem*> heisei1 =
        list2()->findItems(QStringLiteral("平成元年"), Qt::MatchExactly);
    // The item is looked up by its text instead of its row number. Exactly one match is required
    // before the first is used.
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
    // The notice's line breaks become single spaces, so four lines on the screen are heard as one
    // announcement.
    EXPECT_EQ(heard.said(), std::vector<QString>{QStringLiteral(
                                "履歴表示できるのは 1947(昭和22)年～2000(平成12)年までです。 "
                                "年号に変換したい場合は チェックボタンをOFFにして下さい。")});
}

// The result comes first, then the history, in one announcement. The empty line before 早生まれ adds
// no second space. The years heard, 1989, 1992, 1995 and 1999, are 13, 16, 19 and 23 years after
// 1976.
TEST_F(ConversionSpoken, WithTheHistorySaysTheResultThenTheHistoryLines) {
    setHistory(true);
    clickListRow(*list1(), 44); // 1976
    press(command1());
    EXPECT_EQ(heard.said(), std::vector<QString>{QStringLiteral(
                                "昭和51年 この年に生まれたあなたは 平成元年　小学校卒業 "
                                "平成 4年　中学校卒業 平成 7年　高校卒業 平成11年　大学卒業 "
                                "早生まれの方は前年をご覧下さい。 6・3・3・4で計算しています。")});
}

// Nothing chosen, or the year box emptied: the result box is emptied, and
// heard so by the heading that names it.
TEST_F(ConversionSpoken, NothingChosenSaysTheResultBoxIsBlank) {
    // Each command names its result box, not the box it asks: 西暦→年号 speaks of 年号, and 年号→西暦 of 西暦.
    press(command1());
    press(command2());
    // The outer parentheses keep the comma between the two strings from being taken as a separator
    // of macro arguments.
    EXPECT_EQ(heard.said(),
              (std::vector<QString>{QStringLiteral("年号 空白"), QStringLiteral("西暦 空白")}));
}

TEST_F(ConversionSpoken, AnEmptiedBoxSaysTheResultBoxIsBlank) {
    setHistory(true);
    clickListRow(*list2(), 45); // 昭和51年
    press(command2());
    ASSERT_EQ(text2()->text(), QStringLiteral("1976"));
    eraseAll(text3());
    // The first conversion has already been announced. Clearing it leaves only what the second
    // press says.
    heard.clear();
    press(command2());
    ASSERT_TRUE(text2()->text().isEmpty());
    EXPECT_EQ(heard.said(), std::vector<QString>{QStringLiteral("西暦 空白")});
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
    // The command is the middle one of three entries and has no submenu, so choosing it on the bar
    // triggers it at once.
    const QList<QAction*> bar = form->menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[1]->objectName(), QStringLiteral("mainmenu"));
    EXPECT_EQ(bar[1]->text(), QStringLiteral("ポムリ"));
    EXPECT_EQ(bar[1]->menu(), nullptr) << "a command on the bar itself";
    // Both spies are set up before the click, since a spy records only what is emitted after its
    // creation. The window just sends the request: it stays visible, and no request to end goes
    // out with it.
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
    // The first index picks the emission and the second its argument, so this is the name passed
    // along with the request.
    EXPECT_EQ(version.at(0).at(0).toString(), QStringLiteral("MOQ-ザビロ-"));
}

// What a keyboard user and a screen reader get of the converter: each stop
// focused as a reader hears it, every text exposed as the text it shows,
// names taken from the headings, and a result read on focus.

using ConverterRead = ConverterFixture;

TEST_F(ConverterRead, EachTabStopIsFocusedAsAScreenReaderHearsIt) {
    ASSERT_EQ(QApplication::focusWidget(), list1());
    // Eight Tabs visit every stop and come back to List1, so the control that had the focus at
    // start is checked as well. Keyboard focus and the focused state that assistive tools read are
    // separate reports and have to agree.
    for (int k = 0; k < 8; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(focus)->state().focused)
            << focus->objectName().toStdString();
    }
}

TEST_F(ConverterRead, EveryControlExposesWhatItShowsAfterUse) {
    // Down selects 2020 and fills Text2, after which the click converts it. The window is thus
    // checked with a result in it, not just as it opens.
    QTest::keyClick(list1(), Qt::Key_Down);
    QTest::mouseClick(command1(), Qt::LeftButton);
    expectWholeWindowExposesWhatItShows(*form);
    // Were the result box empty, the comparison below could pass with two empty strings.
    EXPECT_FALSE(text3()->text().isEmpty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(text3())->text(QAccessible::Value),
              text3()->text());
}

// The blank item of List2 (row 32) is read as 空白 and shown empty.
TEST_F(ConverterRead, ListItemsAreReadAsTheyAreShownTheBlankOneAsBlank) {
    for (QListWidget* list : {list1(), list2()}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
        // The numbers must match before children are compared with rows by index, since an extra
        // child would shift every name after it.
        ASSERT_EQ(iface->childCount(), list->count());
        for (int row = 0; row < list->count(); ++row) {
            const bool blank = list == list2() && row == 32;
            const QString shown = list->item(row)->text();
            // A failure stops the test at the first wrong row instead of repeating itself for up
            // to 191 items.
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
    // A braille display shows a list's label, never its name: each list is
    // labelled by its heading too, though the heading labels only its box.
    for (const auto& [list, heading] :
         {std::pair{"List1", "Label3"}, std::pair{"List2", "Label4"}}) {
        SCOPED_TRACE(list);
        const auto labels = accessible(widget(list))->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front().first, accessible(widget(heading)));
    }
}

// After a conversion the box a user moves to reads its heading and the new
// result.
TEST_F(ConverterRead, TheResultBoxReadsTheConversionOnFocus) {
    // The item is made current from code, with no mouse or key event. The result below shows that
    // this also fills Text2, because an empty year box would have stopped the conversion.
    list1()->setCurrentItem(list1()->findItems(QStringLiteral("1976"), Qt::MatchExactly)[0]);
    QTest::mouseClick(command1(), Qt::LeftButton);
    // A mouse click does not give a button the focus on every platform, so it is set here to make
    // the four Tabs start from Command1.
    command1()->setFocus(Qt::MouseFocusReason);
    for (int k = 0; k < 4; ++k) { // Text1, Check1, Text2, Text3
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), text3());
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(text3());
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("年号"));
    EXPECT_EQ(focused->text(QAccessible::Value), QStringLiteral("昭和51年"));
    // Some screen readers read the value and others go through the text interface, so both have to
    // give the new result. The range from 0 to the character count covers the whole text.
    EXPECT_EQ(focused->textInterface()->text(0, focused->textInterface()->characterCount()),
              QStringLiteral("昭和51年"));
}

} // namespace
} // namespace moq::test
