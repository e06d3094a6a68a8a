// SPDX-License-Identifier: MIT
// What a keyboard user and a screen reader get: the converter's tab order,
// every text of both windows exposed as the text it shows, names taken from
// the headings, and the day cells' full dates.
#include "calendar/window/CaptionFrame.h"
#include "calendar/window/Form1.h"
#include "converter/window/Form2.h"
#include "shell/Shell.h"
#include "support/ConverterProbe.h"
#include "support/FakeClock.h"
#include "support/Tick.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace moq::test {
namespace {

QString focusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// What the widget shows as its text, if it shows one.
std::optional<QString> shownText(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
        return box->text();
    }
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget)) {
        return box->toPlainText();
    }
    return std::nullopt;
}

// Every text the window shows on its labels, buttons and check box.
QStringList textsShownIn(const QWidget& window) {
    QStringList texts;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget)) {
            texts << QString(*shownText(widget)).remove(QLatin1Char('&'));
        }
    }
    return texts;
}

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

class ScreenReader : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QAccessible::setActive(true); }

    FakeClock clock{{{2000, 5, 5}, 10, 0, 0}};
    Shell shell{clock};

    Form1& calendar() {
        if (!shell.calendar()) {
            shell.start();
            tick(shell.calendar()->revealTimer());
        }
        return *shell.calendar();
    }

    Form2& converter() {
        calendar();
        shell.showConverter();
        return *shell.converter();
    }

    // The interface's name, or for an editable box its value, is exactly
    // what the widget shows; and whatever a widget is named by is a text the
    // window shows, never one of its own invention.
    static void expectExposesWhatItShows(QWidget* widget) {
        SCOPED_TRACE(widget->objectName().toStdString());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(iface, nullptr);
        const QString name = iface->text(QAccessible::Name);
        // A notification says what the window shows in a few words of its own.
        if (iface->role() == QAccessible::Notification) {
            return;
        }
        EXPECT_TRUE(name.isEmpty() || textsShownIn(*widget->window()).contains(name))
            << name.toStdString();
        const std::optional<QString> text = shownText(widget);
        if (!text) {
            return;
        }
        const bool editable =
            qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget);
        const QString exposed =
            editable ? iface->text(QAccessible::Value) : iface->text(QAccessible::Name);
        EXPECT_EQ(exposed, QString(*text).remove(QLatin1Char('&')));
    }

    static void expectWholeWindowExposesWhatItShows(QWidget& window) {
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (!widget->objectName().isEmpty() || shownText(widget)) {
                expectExposesWhatItShows(widget);
            }
        }
    }
};

TEST_F(ScreenReader, TabFromList1VisitsTheConverterInItsDesignedOrder) {
    Form2& form = converter();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_EQ(focusName(), QStringLiteral("List1"));

    const QStringList forward{QStringLiteral("List2"),    QStringLiteral("Command1"),
                              QStringLiteral("Text1"),    QStringLiteral("Check1"),
                              QStringLiteral("Text2"),    QStringLiteral("Text3"),
                              QStringLiteral("Command2"), QStringLiteral("List1")};
    for (const QString& next : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(focusName(), next);
        QAccessibleInterface* iface =
            QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        EXPECT_TRUE(iface->state().focused) << next.toStdString();
    }
    // Shift+Tab walks the same way back.
    for (qsizetype k = forward.size() - 2; k >= 0; --k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(focusName(), forward[k]);
    }
}

TEST_F(ScreenReader, Text1LetsTabGoOnEvenWithTextInIt) {
    Form2& form = converter();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* text1 = form.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    text1->setFocus(Qt::TabFocusReason);
    const QString before = text1->toPlainText();
    QTest::keyClick(text1, Qt::Key_Tab);
    EXPECT_EQ(focusName(), QStringLiteral("Check1"));
    EXPECT_EQ(text1->toPlainText(), before);
}

TEST_F(ScreenReader, CalendarCellsHeadingsAndCaptionsExposeTheirText) {
    Form1& form = calendar();
    QStringList names{QStringLiteral("LabelDate1"), QStringLiteral("labelTime"),
                      QStringLiteral("Label8")};
    for (int k = 1; k <= 7; ++k) {
        names << QStringLiteral("Label%1").arg(k);
    }
    for (int i = 1; i <= 37; ++i) {
        names << QStringLiteral("LabelDate2_%1").arg(i);
    }
    for (const QString& name : names) {
        auto* label = form.findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name.toStdString();
        expectExposesWhatItShows(label);
    }
    // The holiday caption of May, the title and a day cell, as shown.
    auto name = [&](const char* object) {
        return QAccessible::queryAccessibleInterface(form.findChild<QLabel*>(object))
            ->text(QAccessible::Name);
    };
    EXPECT_EQ(name("LabelDate1"), QStringLiteral("2000年5月5日"));
    EXPECT_EQ(name("Label8"), QStringLiteral("3日 憲法記念日　4日 国民の休日　5日 こどもの日"));
    EXPECT_EQ(name("LabelDate2_6"), QStringLiteral("5"));

    // The frame captions are labels of their own.
    for (const char* frame : {"Frame1_1", "Frame2"}) {
        QLabel* caption = form.findChild<CaptionFrame*>(frame)->captionLabel();
        expectExposesWhatItShows(caption);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.calendarFrame()->captionLabel())
                  ->text(QAccessible::Name),
              QStringLiteral("カレンダー"));
}

TEST_F(ScreenReader, EveryControlOfBothWindowsExposesWhatItShowsAfterUse) {
    Form1& form1 = calendar();
    QTest::mouseClick(form1.monthButton(1), Qt::LeftButton);
    tick(form1.clockTimer());
    expectWholeWindowExposesWhatItShows(form1);

    Form2& form2 = converter();
    ConverterProbe probe(form2);
    QTest::keyClick(probe.list1(), Qt::Key_Down);
    QTest::mouseClick(probe.command1(), Qt::LeftButton);
    expectWholeWindowExposesWhatItShows(form2);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(probe.text3())->text(QAccessible::Value),
              probe.text3()->text());
    EXPECT_FALSE(probe.text3()->text().isEmpty());
}

// The blank item of List2 (row 32) is read as 空白 and shown empty.
TEST_F(ScreenReader, ListItemsAreReadAsTheyAreShownTheBlankOneAsBlank) {
    ConverterProbe probe(converter());
    for (QListWidget* list : {probe.list1(), probe.list2()}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
        ASSERT_EQ(iface->childCount(), list->count());
        for (int row = 0; row < list->count(); ++row) {
            const bool blank = list == probe.list2() && row == 32;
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
TEST_F(ScreenReader, ConverterControlsAreNamedByTheHeadingsAboveThem) {
    Form2& form = converter();
    const auto widget = [&form](const char* name) {
        QWidget* found = form.findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    };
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
TEST_F(ScreenReader, TheResultBoxReadsTheConversionOnFocus) {
    Form2& form = converter();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ConverterProbe probe(form);
    probe.list1()->setCurrentItem(
        probe.list1()->findItems(QStringLiteral("1976"), Qt::MatchExactly)[0]);
    QTest::mouseClick(probe.command1(), Qt::LeftButton);
    probe.command1()->setFocus(Qt::MouseFocusReason);
    for (int k = 0; k < 4; ++k) { // Text1, Check1, Text2, Text3
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_EQ(focusName(), QStringLiteral("Text3"));
    QAccessibleInterface* focused = accessible(QApplication::focusWidget());
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("年号"));
    EXPECT_EQ(focused->text(QAccessible::Value), QStringLiteral("昭和51年"));
    EXPECT_EQ(focused->textInterface()->text(0, focused->textInterface()->characterCount()),
              QStringLiteral("昭和51年"));
}

class DayCells : public ScreenReader {
protected:
    QLabel* cell(int i) {
        return calendar().findChild<QLabel*>(QStringLiteral("LabelDate2_%1").arg(i));
    }
    QString heard(int i, QAccessible::Text what = QAccessible::Description) {
        return accessible(cell(i))->text(what);
    }
    void press(int month) { QTest::mouseClick(calendar().monthButton(month), Qt::LeftButton); }
};

// Start-up on Friday 5 May 2000: today is a holiday; the number stays the
// name, the date goes to the description, and empty cells say nothing.
TEST_F(DayCells, StartUpDescribesTodayAndTheHolidays) {
    EXPECT_EQ(heard(6, QAccessible::Name), QStringLiteral("5"));
    EXPECT_EQ(heard(6), QStringLiteral("2000年5月5日 金曜日 今日 祝日 こどもの日"));
    EXPECT_EQ(heard(4), QStringLiteral("2000年5月3日 水曜日 祝日 憲法記念日"));
    EXPECT_EQ(heard(7), QStringLiteral("2000年5月6日 土曜日"));
    EXPECT_EQ(heard(8), QStringLiteral("2000年5月7日 日曜日"));
    for (int empty : {1, 33, 37}) {
        EXPECT_TRUE(heard(empty).isEmpty()) << empty;
        EXPECT_TRUE(heard(empty, QAccessible::Name).isEmpty()) << empty;
    }
}

// Each month button rewrites every description, in the year it shows.
TEST_F(DayCells, MonthButtonsDescribeTheMonthShown) {
    struct Heard {
        int cell;
        const char* description;
    };
    struct Page {
        int button;
        CivilDate today;
        const char* title;
        std::vector<Heard> heard;
    };
    const Page pages[] = {
        // A weekday holiday.
        {11,
         {2000, 5, 5},
         "2000年11月",
         {{6, "2000年11月3日 金曜日 祝日 文化の日"},
          {26, "2000年11月23日 木曜日 祝日 勤労感謝の日"},
          {7, "2000年11月4日 土曜日"}}},
        // A Saturday holiday, and no substitute after it.
        {12,
         {2000, 5, 5},
         "2000年12月",
         {{28, "2000年12月23日 土曜日 祝日 天皇誕生日"},
          {29, "2000年12月24日 日曜日"},
          {30, "2000年12月25日 月曜日"}}},
        // An earlier month is next year's: 11 February 2001 is a Sunday and
        // the Monday after it a holiday.
        {2,
         {2000, 5, 5},
         "2001年2月",
         {{15, "2001年2月11日 日曜日 祝日 建国記念日"},
          {16, "2001年2月12日 月曜日 祝日 振替休日"},
          {13, "2001年2月9日 金曜日"},
          {4, ""}}},
        // The 1st on a Tuesday: the second Monday is cell 16, cell 9 is black.
        {10,
         {2002, 3, 1},
         "2002年10月",
         {{9, "2002年10月7日 月曜日"}, {16, "2002年10月14日 月曜日 祝日 体育の日"}}},
        // Today's month again: today's cell says so.
        {5,
         {2000, 5, 5},
         "2000年5月5日",
         {{6, "2000年5月5日 金曜日 今日 祝日 こどもの日"}, {16, "2000年5月15日 月曜日"}}},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.title);
        clock.set(page.today.year, page.today.month, page.today.day);
        press(page.button);
        QLabel* title = calendar().findChild<QLabel*>(QStringLiteral("LabelDate1"));
        EXPECT_EQ(accessible(title)->text(QAccessible::Name), QString::fromUtf8(page.title));
        for (const Heard& h : page.heard) {
            EXPECT_EQ(heard(h.cell), QString::fromUtf8(h.description)) << "cell " << h.cell;
        }
    }
}

} // namespace
} // namespace moq::test
