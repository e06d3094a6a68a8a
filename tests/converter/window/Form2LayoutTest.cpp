// SPDX-License-Identifier: MIT
// The converter as it first opens: layout, colours, fonts, contents, focus.
#include "ConverterFixture.h"

#include "widgets/Fonts.h"

#include <QApplication>
#include <QLabel>

#include <iterator>
#include <string>

namespace moq::test {
namespace {

using Form2Layout = ConverterFixture;

// Reads the converter right after it opens and compares it with the design: positions, fonts,
// colours, list contents, starting state and focus. Each test gets a fresh window from the
// fixture, shown and active, and finds the controls by object name. Only the last test acts on the
// window, by walking the Tab order with keys. Expected list items are worked out from the row
// number, so the tests depend on the lists keeping their order.
struct Placement {
    const char* name;
    QRect pixels;
};

// The design's twips, 15 to a pixel at 96 dots per inch, rounded down.
TEST_F(Form2Layout, PlacesEveryControlAsDesigned) {
    // Each number is twips divided by 15: Text1 is 3375 / 15 = 225 wide and 1095 / 15 = 73 high.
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
        ASSERT_NE(widget, nullptr);
        // Geometry is relative to the parent, so the positions mean what the design says only if
        // the parent is the client area.
        EXPECT_EQ(widget->parentWidget(), form->clientArea()) << placement.name;
        EXPECT_EQ(widget->geometry(), placement.pixels) << placement.name;
    }
    EXPECT_EQ(form->clientArea()->size(), QSize(270, 274)); // 4050 x 4110 twips
    EXPECT_EQ(form->windowTitle(), QStringLiteral("MOQ-ザビロ-"));
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form->clientArea()->palette().color(QPalette::Window), QColor(255, 128, 128));
}

TEST_F(Form2Layout, HeadingsSizeThemselvesInRedOnPink) {
    const std::pair<const char*, QString> headings[] = {{"Label3", QStringLiteral("西暦")},
                                                        {"Label4", QStringLiteral("年号")}};
    const int lefts[] = {8, 144}; // 120 and 2160 twips
    for (std::size_t k = 0; k < 2; ++k) {
        const QLabel* label = child<QLabel>(headings[k].first);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), headings[k].second);
        EXPECT_EQ(label->pos(), QPoint(lefts[k], 8));
        // Only the position comes from the design; the size follows from the text and the font.
        EXPECT_EQ(label->size(), label->sizeHint());
        EXPECT_EQ(label->font(), designFont(11.25, true));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), kRed);
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(255, 192, 255));
        // A label does not paint its own Window colour unless this is on, so the palette check
        // alone would not prove the pink shows.
        EXPECT_TRUE(label->autoFillBackground());
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
    }
}

TEST_F(Form2Layout, GivesTheBoxesTheirFontsAndColours) {
    EXPECT_EQ(text2()->font(), designFont(12, true));
    EXPECT_EQ(text3()->font(), designFont(12, true));
    EXPECT_EQ(textColour(text2()), kBlack);
    // Text3 opens with the default colour for its kind, while Text2 is black from the start. Red
    // comes only with a result.
    EXPECT_EQ(textColour(text3()), QApplication::palette(text3()).color(QPalette::Text));
    EXPECT_EQ(text1()->font(), designFont(9, false, true));
    EXPECT_EQ(textColour(text1()), QColor(0, 0, 255));
    EXPECT_EQ(text1()->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(text1()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The casts give the braced list one element type; pointers to different widget classes would
    // not deduce to one.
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
    // Looks at painted pixels, because a palette entry may be set without the style using it. At
    // 73 by 17 pixels the point read is x = 71, y = 8.
    const QImage image = check1()->grab().toImage();
    // The right end, past the caption.
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() / 2), QColor(255, 192, 255));
}

TEST_F(Form2Layout, StartsWithNothingChosenAndTheNoticeShowing) {
    EXPECT_EQ(selectedRow(list1()), -1);
    EXPECT_EQ(selectedRow(list2()), -1);
    EXPECT_TRUE(text2()->text().isEmpty());
    EXPECT_TRUE(text3()->text().isEmpty());
    EXPECT_EQ(check1()->checkState(), Qt::Unchecked);
    EXPECT_FALSE(check1()->isTristate());
    EXPECT_EQ(text1()->toPlainText(), startUpNoticeShown());
    // The Tab walk further down starts from this focus.
    EXPECT_EQ(form->focusWidget(), list1());
}

// The list form of an era year by the era table: one ASCII space before a
// single digit, "元" for the first year.
QString listLabel(const char* era, int eraYear) {
    // 1997 is 1997 - 1988 = 9 and gives "平成 9年". The padding belongs to the lists only: the result
    // box shows 平成2年 without the space.
    const QString number = eraYear == 1   ? QStringLiteral("元")
                           : eraYear < 10 ? QStringLiteral(" %1").arg(eraYear)
                                          : QString::number(eraYear);
    return QString::fromUtf8(era) + number + QStringLiteral("年");
}

TEST_F(Form2Layout, ListsHoldTheYearItemsUnsorted) {
    for (QListWidget* list : {list1(), list2()}) {
        // Sorting would break the link between row number and year on which the lists and these
        // tests rest.
        EXPECT_FALSE(list->isSortingEnabled());
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    }
    // Must hold before the loop, as item() returns null for a row outside the list.
    ASSERT_EQ(list1()->count(), 95);
    for (int row = 0; row < 95; ++row) {
        EXPECT_EQ(list1()->item(row)->text(), QString::number(2020 - row));
        EXPECT_EQ(list1()->item(row)->data(Qt::UserRole).toInt(), 0);
    }
    ASSERT_EQ(list2()->count(), 96);
    for (int row = 0; row < 96; ++row) {
        SCOPED_TRACE("List2 row " + std::to_string(row));
        // The blank at row 32 shifts what follows: row 31 is 1989, row 33 is 2021 - 33 = 1988, and
        // 1988 - 1925 = 63 makes it 昭和63年.
        const int year = row < 32 ? 2020 - row : row == 32 ? 0 : 2021 - row;
        const QString label = row < 32    ? listLabel("平成", year - 1988)
                              : row == 32 ? QString()
                                          : listLabel("昭和", year - 1925);
        EXPECT_EQ(list2()->item(row)->text(), label);
        EXPECT_EQ(list2()->item(row)->data(Qt::UserRole).toInt(), year);
    }
    // Written out in full, so a mistake in listLabel cannot hide a wrong label.
    EXPECT_EQ(list2()->item(31)->text(), QStringLiteral("平成元年"));
    EXPECT_EQ(list2()->item(87)->text(), QStringLiteral("昭和 9年"));
}

// The whole cycle by the keys, from List1 round to it, and back the same way.
TEST_F(Form2Layout, TabWalksTheDesignedOrderThroughTheHistoryBoxBothWays) {
    const char* order[] = {"List1",  "List2", "Command1", "Text1",
                           "Check1", "Text2", "Text3",    "Command2"};
    const auto focusName = [] {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    };
    ASSERT_EQ(focusName(), QString::fromLatin1(order[0]));
    const std::size_t n = std::size(order);
    for (std::size_t k = 1; k <= n; ++k) {
        // Sent to whichever widget holds the focus now, since each Tab moves it. At k = 8 the
        // index wraps to 0, List1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focusName(), QString::fromLatin1(order[k % n])) << "Tab " << k;
    }
    // Tests before it decrements, so the unsigned k runs from 7 to 0: the first step back from
    // List1 is Command2, the last is List1 again.
    for (std::size_t k = n; k-- > 0;) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focusName(), QString::fromLatin1(order[k])) << "Shift+Tab to " << k;
    }
    // A plain text edit takes Tab as input unless told to pass the focus on.
    EXPECT_EQ(text1()->toPlainText(), startUpNoticeShown()); // no tab typed into it
}

} // namespace
} // namespace moq::test
