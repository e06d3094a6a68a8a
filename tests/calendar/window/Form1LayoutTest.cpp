// SPDX-License-Identifier: MIT
// Where the calendar's controls stand, in logical pixels (15 twips each),
// and the font they are drawn with.
#include "CalendarWindowFixture.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace moq::test {
namespace {

using CalendarLayout = CalendarWindow;

// One expected widget: `name` finds it, `parent` is the object name its direct parent must have,
// and `geometry` is relative to that parent, which is how QWidget::geometry() reports it.
struct Placement {
    const char* name;
    const char* parent;
    QRect geometry;
};

TEST_F(CalendarLayout, ControlsStandWhereDesigned) {
    startOn(2000, 2, 19);
    tick(form->revealTimer());
    EXPECT_EQ(form->centralWidget()->size(), QSize(350, 282));

    // The day cells step by 40 across and 24 down from (32, 64): cell 37 is in column (37 - 1) % 7
    // = 1 and row 36 / 7 = 5, so it stands at 32 + 40 = 72 and 64 + 120 = 184. The month buttons
    // step by 24 but are 25 wide, so neighbours share a pixel column.
    const Placement placements[] = {
        {"Frame1_1", "client", QRect(0, 0, 353, 225)},
        {"Frame2", "client", QRect(0, 232, 289, 33)},
        {"LabelDate2_1", "Frame1_1", QRect(32, 64, 41, 25)},
        {"LabelDate2_7", "Frame1_1", QRect(272, 64, 41, 25)},
        {"LabelDate2_37", "Frame1_1", QRect(72, 184, 41, 25)},
        {"cmdMonth_1", "Frame2", QRect(0, 16, 25, 17)},
        {"cmdMonth_12", "Frame2", QRect(264, 16, 25, 17)},
        {"Command1", "client", QRect(296, 264, 49, 17)},
    };
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        const QWidget* widget = child(QString::fromLatin1(p.name));
        // A missing widget ends the test here, before the pointer is used below.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(p.parent));
        EXPECT_EQ(widget->geometry(), p.geometry);
    }
}

TEST_F(CalendarLayout, EveryGridLineCoversThePixelsOfItsEndPoints) {
    startOn(2000, 2, 19);
    // In frame pixels, ends included: vertical lines at x = 32 + 40 k from
    // y = 48 to 184 (Line7 to 208); horizontal ones at y = 64 + 24 r from
    // x = 32 to 312, Line6 under the first two columns only. Line3 and Line6
    // are written right to left.
    const Placement lines[] = {
        {"Line1", "Frame1_1", QRect(QPoint(272, 48), QPoint(272, 184))},
        {"Line2", "Frame1_1", QRect(QPoint(232, 48), QPoint(232, 184))},
        {"Line3", "Frame1_1", QRect(QPoint(32, 88), QPoint(312, 88))},
        {"Line4", "Frame1_1", QRect(QPoint(32, 64), QPoint(312, 64))},
        {"Line5", "Frame1_1", QRect(QPoint(192, 48), QPoint(192, 184))},
        {"Line6", "Frame1_1", QRect(QPoint(32, 184), QPoint(112, 184))},
        {"Line7", "Frame1_1", QRect(QPoint(72, 48), QPoint(72, 208))},
        {"Line8", "Frame1_1", QRect(QPoint(112, 48), QPoint(112, 184))},
        {"Line9", "Frame1_1", QRect(QPoint(152, 48), QPoint(152, 184))},
        {"Line10", "Frame1_1", QRect(QPoint(32, 112), QPoint(312, 112))},
        {"Line11", "Frame1_1", QRect(QPoint(32, 136), QPoint(312, 136))},
        {"Line12", "Frame1_1", QRect(QPoint(32, 160), QPoint(312, 160))},
    };
    for (const Placement& p : lines) {
        SCOPED_TRACE(p.name);
        const QWidget* line = child(QString::fromLatin1(p.name));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->parentWidget()->objectName(), QString::fromLatin1(p.parent));
        // A QRect made from two points includes both, so Line1 must be 272 - 272 + 1 = 1 pixel
        // wide and 184 - 48 + 1 = 137 high.
        EXPECT_EQ(line->geometry(), p.geometry);
    }
}

TEST_F(CalendarLayout, HolidayCaptionStaysCentredAndInsideTheWindow) {
    startOn(2000, 2, 19);
    tick(form->revealTimer());
    QLabel* label8 = label("Label8");
    // In 2000 these months give a long caption, an empty one, one holiday and two, so the label is
    // checked both as it grows and as it shrinks.
    for (int k : {5, 6, 2, 9}) {
        clickMonth(k);
        tick(form->revealTimer());
        SCOPED_TRACE(label8->text().toStdString());
        const QRect shown = label8->geometry();
        // 176.5 is half of the 353 pixels of Frame1_1. The tolerance of 1 leaves room for
        // whole-pixel positions, since a label of even width cannot be centred exactly on a half
        // pixel.
        EXPECT_NEAR(shown.x() + shown.width() / 2.0, 176.5, 1.0);
        // geometry() is relative to the label's parent, so the rectangle is mapped to the central
        // widget before the bounds check.
        const QRect inWindow(label8->mapTo(form->centralWidget(), QPoint(0, 0)), shown.size());
        EXPECT_TRUE(form->centralWidget()->rect().contains(inWindow));
        if (k == 5) {
            EXPECT_EQ(label8->text(),
                      QStringLiteral("3日 憲法記念日　4日 国民の休日　5日 こどもの日"));
            EXPECT_GE(shown.width(), label8->fontMetrics().horizontalAdvance(label8->text()))
                << "the whole caption shows";
        }
    }
}

TEST_F(CalendarLayout, TitleStaysCentredAndClockKeepsItsRightEdge) {
    startOn(2000, 2, 19, 9, 5, 7);
    const QLabel* title = label("LabelDate1");
    const QLabel* time = label("labelTime");
    const auto expectPlaced = [&] {
        tick(form->revealTimer()); // labels size themselves when the calendar shows
        SCOPED_TRACE(title->text().toStdString() + " " + time->text().toStdString());
        EXPECT_NEAR(title->x() + title->width() / 2.0, 168.5, 1.0);
        EXPECT_GE(title->width(), title->fontMetrics().horizontalAdvance(title->text()));
        // x + width is one past the last pixel column, so a longer time has to grow to the left
        // while column 326 stays its last.
        EXPECT_EQ(time->x() + time->width(), 327);
        EXPECT_GE(time->width(), time->fontMetrics().horizontalAdvance(time->text()));
    };
    expectPlaced();
    clickMonth(12); // 2000年12月, a longer title
    clock.set(2000, 2, 19, 23, 59, 58);
    tick(form->clockTimer()); // a longer time
    expectPlaced();
}

using CalendarFonts = CalendarWindow;

TEST_F(CalendarFonts, CellsAndTextsUseAJapaneseGothicThatHasTheirCharacters) {
    startOn(2000, 2, 19);
    for (const char* name : {"LabelDate2_1", "LabelDate2_37", "LabelDate1", "Label8", "labelTime",
                             "Label1", "cmdMonth_1", "Command1"}) {
        SCOPED_TRACE(name);
        const QWidget* widget = child(QString::fromLatin1(name));
        ASSERT_NE(widget, nullptr);
        // QFontInfo reports the font really matched, where font() alone would only repeat the
        // family asked for.
        const QString family = QFontInfo(widget->font()).family();
        EXPECT_TRUE(family == QStringLiteral("Monapo") || family == QStringLiteral("IPAPGothic"))
            << family.toStdString();
        const QFontMetrics metrics(widget->font());
        for (char32_t c : {U'年', U'月', U'日', U'祝'}) {
            EXPECT_TRUE(metrics.inFontUcs4(c)) << static_cast<unsigned>(c);
        }
    }
    // A point is 1/72 inch, so 18 points take 18 * 96 / 72 = 24 pixels.
    EXPECT_EQ(QFontInfo(cell(1)->font()).pixelSize(), 24) << "18 point at 96 DPI";
    EXPECT_FALSE(QFontInfo(cell(1)->font()).bold());
    EXPECT_FALSE(QFontInfo(cell(1)->font()).italic());
}

} // namespace
} // namespace moq::test
