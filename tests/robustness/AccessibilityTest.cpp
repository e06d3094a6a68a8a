// SPDX-License-Identifier: MIT
// What a keyboard user and a screen reader get: the converter's tab order,
// and every text of both windows exposed as the text it shows.
#include "FakeClock.h"
#include "Tick.h"
#include "calendar/window/Form1.h"
#include "converter/window/Form2.h"
#include "shell/Shell.h"
#include "support/ConverterProbe.h"
#include "widgets/CaptionFrame.h"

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
    // what the widget shows; a widget without text of its own names nothing
    // of its own invention either.
    static void expectExposesWhatItShows(QWidget* widget) {
        SCOPED_TRACE(widget->objectName().toStdString());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(iface, nullptr);
        EXPECT_TRUE(widget->accessibleName().isEmpty());
        const std::optional<QString> text = shownText(widget);
        if (!text) {
            EXPECT_TRUE(iface->text(QAccessible::Name).isEmpty())
                << iface->text(QAccessible::Name).toStdString();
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
    QTest::keyClick(probe.list1, Qt::Key_Down);
    QTest::mouseClick(probe.command1, Qt::LeftButton);
    expectWholeWindowExposesWhatItShows(form2);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(probe.text3)->text(QAccessible::Value),
              probe.text3->text());
    EXPECT_FALSE(probe.text3->text().isEmpty());
}

TEST_F(ScreenReader, ListItemsAreReadAsTheyAreShown) {
    ConverterProbe probe(converter());
    for (QListWidget* list : {probe.list1, probe.list2}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
        ASSERT_EQ(iface->childCount(), list->count());
        for (int row = 0; row < list->count(); ++row) {
            ASSERT_EQ(iface->child(row)->text(QAccessible::Name), list->item(row)->text())
                << list->objectName().toStdString() << " row " << row;
        }
    }
}

} // namespace
} // namespace moq::test
