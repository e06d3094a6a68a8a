// SPDX-License-Identifier: MIT
// The modal version box of each window.
#include "ShellFixture.h"
#include "support/Events.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <utility>

namespace moq::test {
namespace {

struct SeenBox {
    bool found = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Information;
    int buttons = 0;
    QString buttonText;
    bool modal = false;
    QAccessible::Role role = QAccessible::NoRole;
    QString spokenName;
    const QWidget* box = nullptr;
    qint64 buttonPalette = 0; // what the style's pixmap cache keys the OK button by
    bool openedOnOk = false;
    QStringList labelsShowing; // texts of labels beside the text
};

// The text the box shows, as the user reads it.
QTextBrowser* shownText(const QWidget& box) {
    return box.findChild<QTextBrowser*>();
}

// Opens the version box from the window's menu and reads it while it waits;
// `use` then acts on it (by default, OK is clicked).
SeenBox openVersionBox(QMainWindow& window, const std::function<void(QMessageBox&)>& use = {}) {
    SeenBox seen;
    QTimer::singleShot(0, [&seen, &use] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        seen.found = true;
        seen.title = box->windowTitle();
        const QTextBrowser* text = shownText(*box);
        seen.text = text ? text->toPlainText() : QString();
        seen.openedOnOk = box->focusWidget() == box->button(QMessageBox::Ok);
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (label->isVisible() && !label->text().isEmpty()) {
                seen.labelsShowing << label->text();
            }
        }
        seen.icon = box->icon();
        seen.buttons = static_cast<int>(box->buttons().size());
        seen.buttonText = box->buttons().value(0)->text();
        seen.modal = box->isModal();
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(box);
        seen.role = spoken->role();
        seen.spokenName = spoken->text(QAccessible::Name);
        seen.box = box;
        seen.buttonPalette = box->button(QMessageBox::Ok)->palette().cacheKey();
        if (use) {
            use(*box);
        } else {
            box->button(QMessageBox::Ok)->click();
        }
    });
    triggerMenu(window, "vermenu");
    return seen;
}

using VersionBox = ShellFixture;

TEST_F(VersionBox, EachWindowShowsItsOwnFiveLinesUnderOneOkButton) {
    Form1& calendar = startCalendar();
    Form2& converter = openConverter();
    const std::pair<QMainWindow*, QString> windows[] = {{&calendar, "MOQ-ポムリ-"},
                                                        {&converter, "MOQ-ザビロ-"}};
    for (const auto& [window, name] : windows) {
        SCOPED_TRACE(name.toStdString());
        const SeenBox seen = openVersionBox(*window);
        ASSERT_TRUE(seen.found);
        EXPECT_TRUE(seen.modal);
        EXPECT_EQ(seen.title, QStringLiteral("バージョン情報"));
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
        EXPECT_EQ(seen.buttons, 1);
        EXPECT_EQ(seen.buttonText, QStringLiteral("OK"));
        const QStringList lines = seen.text.split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 5);
        EXPECT_EQ(lines[0], name + QStringLiteral("　　Version 1.30"));
        // The package and the AppStream entry carry the same number.
        EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" " MOQ_PROJECT_VERSION)));
        EXPECT_TRUE(lines[1].isEmpty());
        EXPECT_TRUE(lines[2].startsWith(QStringLiteral("制作者　")));
        EXPECT_GT(lines[2].size(), 4);
        EXPECT_TRUE(lines[3].isEmpty());
        EXPECT_TRUE(lines[4].startsWith(QStringLiteral("HomePage  ")));
        EXPECT_GT(lines[4].size(), 10);
        EXPECT_FALSE(seen.text.contains(QLatin1Char('\r')));
        EXPECT_TRUE(seen.labelsShowing.isEmpty()) << seen.labelsShowing.join('|').toStdString();
        EXPECT_TRUE(seen.openedOnOk);
    }
    EXPECT_EQ(ended.count(), 0);
}

TEST_F(VersionBox, IsHeardAsADialogByItsTitle) {
    Form1& calendar = startCalendar();
    const SeenBox seen = openVersionBox(calendar);
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.role, QAccessible::Dialog);
    EXPECT_EQ(seen.spokenName, QStringLiteral("バージョン情報"));
}

// A screen reader reads a label whole; the text here is one to move in by
// the caret, line by line, as a braille display shows it: the line alone,
// with no name before it.
TEST_F(VersionBox, TabReachesTheTextAndDownReadsItLineByLine) {
    Form1& calendar = startCalendar();
    QStringList caretLines;
    QString name;
    QString nameAtCaret;
    bool leftOnOk = false;
    const SeenBox seen = openVersionBox(calendar, [&](QMessageBox& box) {
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        QTextBrowser* text = shownText(box);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(text);
        name = read->text(QAccessible::Name);
        QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(box.focusWidget(), text);
        ASSERT_NE(read->textInterface(), nullptr);
        nameAtCaret = read->text(QAccessible::Name);
        for (int line = 0; line < 5; ++line) {
            int start = 0;
            int end = 0;
            caretLines << read->textInterface()->textAtOffset(
                read->textInterface()->cursorPosition(), QAccessible::LineBoundary, &start, &end);
            QTest::keyClick(text, Qt::Key_Down);
        }
        QTest::keyClick(text, Qt::Key_Tab);
        leftOnOk = box.focusWidget() == box.button(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->click();
    });
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(caretLines, seen.text.split(QLatin1Char('\n')));
    EXPECT_TRUE(leftOnOk);
    EXPECT_TRUE(nameAtCaret.isEmpty()) << nameAtCaret.toStdString();
    // Said as the box opens, all of it and on one braille line.
    EXPECT_FALSE(name.contains(QLatin1Char('\n')));
    for (const QString& line : seen.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        EXPECT_TRUE(name.contains(line)) << line.toStdString();
    }
}

// Return presses OK and Escape closes, from the text as from the button, and
// the box opens on OK again.
TEST_F(VersionBox, ReturnAndEscapeCloseItFromTheTextToo) {
    Form1& calendar = startCalendar();
    const std::pair<Qt::Key, const char*> keys[] = {{Qt::Key_Return, "Return"},
                                                    {Qt::Key_Escape, "Escape"}};
    for (const auto& [key, name] : keys) {
        SCOPED_TRACE(name);
        bool closed = false;
        const SeenBox seen = openVersionBox(calendar, [&](QMessageBox& box) {
            QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
            QTest::keyClick(shownText(box), Qt::Key_Down);
            QTest::keyClick(box.focusWidget(), key);
            closed = !box.isVisible() && box.clickedButton() == box.button(QMessageBox::Ok);
            if (box.isVisible()) {
                box.button(QMessageBox::Ok)->click();
            }
        });
        ASSERT_TRUE(seen.found);
        EXPECT_TRUE(seen.openedOnOk);
        EXPECT_TRUE(closed);
    }
    const SeenBox again = openVersionBox(calendar);
    EXPECT_TRUE(again.openedOnOk);
}

// A new box each time would bring a new palette to its OK button, and with it
// a new set of pixmaps in the style's cache that outlive the box.
TEST_F(VersionBox, OpenedAgainPaintsItsButtonWithThePaletteItPaintedBefore) {
    Form1& calendar = startCalendar();
    const SeenBox first = openVersionBox(calendar);
    const SeenBox second = openVersionBox(calendar);
    ASSERT_TRUE(first.found);
    ASSERT_TRUE(second.found);
    EXPECT_EQ(second.buttonPalette, first.buttonPalette);
    Form2& converter = openConverter();
    const SeenBox converters = openVersionBox(converter);
    ASSERT_TRUE(converters.found);
    EXPECT_TRUE(converters.text.startsWith(QStringLiteral("MOQ-ザビロ-")));
    const SeenBox calendars = openVersionBox(calendar);
    EXPECT_TRUE(calendars.text.startsWith(QStringLiteral("MOQ-ポムリ-")));
    EXPECT_EQ(calendars.buttonPalette, first.buttonPalette);
}

} // namespace
} // namespace moq::test
