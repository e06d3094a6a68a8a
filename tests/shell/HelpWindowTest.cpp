// SPDX-License-Identifier: MIT
// Help contents: F1, typed or sent by 目次, opens one help window of our own.
#include "shell/HelpWindow.h"
#include "ShellFixture.h"
#include "shell/HelpText.h"
#include "support/Events.h"
#include "support/NotificationsHeard.h"
#include "support/Rows.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <string>

namespace moq::test {
namespace {

using moq::test::rowName;

class Help : public ShellFixture {
protected:
    void SetUp() override {
        shell.setHelpFileCandidates(
            {QStringLiteral("/nonexistent/MOQ.hlp"), QStringLiteral(MOQ_SOURCE_HELP_FILE)});
    }
};

TEST_F(Help, F1TypedInTheCalendarOpensTheContents) {
    Form1& calendar = startCalendar();
    QTest::keyClick(calendar.monthButton(3), Qt::Key_F1);
    HelpWindow* help = shell.help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->windowTitle().contains(QStringLiteral("ヘルプ")));
    const QString text = help->browser()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("目次")));
    EXPECT_TRUE(text.contains(QStringLiteral("MOQ-ポムリ-")));
    EXPECT_TRUE(text.contains(QStringLiteral("MOQ-ザビロ-")));
}

TEST_F(Help, IndexMenuSendsF1AndALaterF1RaisesTheSameWindowAtItsContents) {
    startCalendar();
    Form2& converter = openConverter();
    triggerMenu(converter, "indexmenu");
    EXPECT_EQ(shell.help(), nullptr); // the key is sent, not handled in the menu
    QCoreApplication::processEvents();
    HelpWindow* help = shell.help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());

    help->resize(300, 150);
    help->browser()->verticalScrollBar()->setValue(help->browser()->verticalScrollBar()->maximum());
    help->hide();
    QTest::keyClick(&converter, Qt::Key_F1);
    EXPECT_EQ(shell.help(), help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->browser()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(ended.count(), 0);
}

class HelpFromConverterControl : public Help, public ::testing::WithParamInterface<const char*> {};

TEST_P(HelpFromConverterControl, F1OpensTheContents) {
    Form2& converter = openConverter();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&converter));
    auto* control = converter.findChild<QWidget*>(QString::fromLatin1(GetParam()));
    ASSERT_NE(control, nullptr);
    control->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), control);
    QTest::keyClick(control, Qt::Key_F1);
    ASSERT_NE(shell.help(), nullptr);
    EXPECT_TRUE(shell.help()->isVisible());
    EXPECT_TRUE(shell.help()->browser()->toPlainText().contains(QStringLiteral("目次")));
}

INSTANTIATE_TEST_SUITE_P(Controls, HelpFromConverterControl,
                         ::testing::Values("List1", "List2", "Text2", "Text3", "Text1"), rowName);

// Escape closes the help like a dialog: back to the window and the control
// it was opened from.
class HelpEscape : public Help, public ::testing::WithParamInterface<const char*> {};

TEST_P(HelpEscape, ClosesTheHelpAndTheFocusGoesBack) {
    Form2& converter = openConverter();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&converter));
    auto* control = converter.findChild<QWidget*>(QString::fromLatin1(GetParam()));
    ASSERT_NE(control, nullptr);
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, Qt::Key_F1);
    HelpWindow* help = shell.help();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    ASSERT_EQ(QApplication::focusWidget(), help->browser());

    QTest::keyClick(help->browser(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&converter));
    EXPECT_EQ(QApplication::focusWidget(), control);
    EXPECT_EQ(ended.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Controls, HelpEscape, ::testing::Values("List2", "Text3", "Command1"),
                         rowName);

TEST_F(Help, EscapeBackToTheCalendarAfterTheMenu) {
    Form1& calendar = startCalendar();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&calendar));
    calendar.monthButton(5)->setFocus(Qt::TabFocusReason);
    triggerMenu(calendar, "indexmenu");
    QCoreApplication::processEvents();
    HelpWindow* help = shell.help();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help->browser(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&calendar));
    EXPECT_EQ(QApplication::focusWidget(), calendar.monthButton(5));
}

// The caret's line as laid out on the screen, counted from the top.
int visualLine(const QTextEdit& browser) {
    const QTextCursor cursor = browser.textCursor();
    int line = 0;
    for (QTextBlock block = browser.document()->firstBlock(); block != cursor.block();
         block = block.next()) {
        line += block.layout()->lineCount();
    }
    return line +
           cursor.block().layout()->lineForTextPosition(cursor.positionInBlock()).lineNumber();
}

// The help has a caret that Down moves a line at a time, which a screen
// reader follows and reads; Tab goes from link to link.
TEST_F(Help, DownMovesTheCaretALineAtATimeAndTabSelectsALink) {
    Form1& calendar = startCalendar();
    QTest::keyClick(&calendar, Qt::Key_F1);
    HelpWindow* help = shell.help();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTextEdit* browser = help->browser();
    ASSERT_EQ(QApplication::focusWidget(), browser);
    ASSERT_EQ(browser->textCursor().position(), 0);
    for (int line = 1; line <= 12; ++line) {
        QTest::keyClick(browser, Qt::Key_Down);
        ASSERT_EQ(visualLine(*browser), line);
        EXPECT_FALSE(browser->textCursor().hasSelection());
    }
    QTest::keyClick(browser, Qt::Key_Up);
    EXPECT_EQ(visualLine(*browser), 11);

    browser->moveCursor(QTextCursor::Start);
    QTest::keyClick(browser, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), browser);
    EXPECT_EQ(browser->textCursor().selectedText(), QStringLiteral("カレンダー（MOQ-ポムリ-）"));
}

// A screen reader takes the help for a read-only text with a caret, whose
// lines it reads one by one, not for one label that it reads whole.
TEST_F(Help, IsReadAsANamedReadOnlyTextWithACaret) {
    Form1& calendar = startCalendar();
    QTest::keyClick(&calendar, Qt::Key_F1);
    ASSERT_NE(shell.help(), nullptr);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(shell.help()->browser());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_TRUE(iface->state().readOnly);
    EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->cursorPosition(), 0);
}

// Tab and Shift+Tab go round the links, each selected, which a screen
// reader says, and from Qt 6.8 announced; Enter follows one to its section,
// where the caret then stands.
TEST_F(Help, TabSelectsEachLinkAndEnterFollowsIt) {
    Form1& calendar = startCalendar();
    QTest::keyClick(&calendar, Qt::Key_F1);
    HelpWindow* help = shell.help();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTextEdit* browser = help->browser();
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(browser)->textInterface();
    ASSERT_NE(text, nullptr);
    const auto selected = [text] {
        int start = 0;
        int end = 0;
        text->selection(0, &start, &end);
        return text->text(start, end);
    };

    NotificationsHeard heard(browser);
    QTest::keyClick(browser, Qt::Key_Tab);
    EXPECT_EQ(selected(), QStringLiteral("カレンダー（MOQ-ポムリ-）"));
    QTest::keyClick(browser, Qt::Key_Tab);
    EXPECT_EQ(selected(), QStringLiteral("月選択ボタン"));
    QTest::keyClick(browser, Qt::Key_Backtab);
    EXPECT_EQ(selected(), QStringLiteral("カレンダー（MOQ-ポムリ-）"));
    // Qt 6.8 announces each link as well.
    std::vector<QString> announced;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    announced = {QStringLiteral("カレンダー（MOQ-ポムリ-）"), QStringLiteral("月選択ボタン"),
                 QStringLiteral("カレンダー（MOQ-ポムリ-）")};
#endif
    EXPECT_EQ(heard.said(), announced);
    QTest::keyClick(browser, Qt::Key_Backtab); // round to the last link
    EXPECT_EQ(selected(), QStringLiteral("目次へ戻る"));
    EXPECT_EQ(QApplication::focusWidget(), browser);

    browser->moveCursor(QTextCursor::Start);
    for (int k = 0; k < 7; ++k) { // the seventh link: キーボードとスクリーンリーダー
        QTest::keyClick(browser, Qt::Key_Tab);
    }
    ASSERT_EQ(browser->textCursor().selectedText(),
              QStringLiteral("キーボードとスクリーンリーダー"));
    QTest::keyClick(browser, Qt::Key_Return);
    EXPECT_FALSE(browser->textCursor().hasSelection());
    EXPECT_EQ(browser->textCursor().block().text(),
              QStringLiteral("キーボードとスクリーンリーダー"));
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
}

// The section on the keyboard and the screen reader names the keys that work.
TEST_F(Help, TellsHowToUseTheProgramByKeyboardAndScreenReader) {
    Form1& calendar = startCalendar();
    QTest::keyClick(&calendar, Qt::Key_F1);
    ASSERT_NE(shell.help(), nullptr);
    const QString text = shell.help()->browser()->toPlainText();
    for (const char* words : {"キーボードとスクリーンリーダー", "Shift+Tab", "Home", "End",
                              "スペースキー", "F10", "F1", "Esc", "空白"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
    }
}

TEST_F(Help, AMissingHelpFileIsSaidInJapaneseInTheHelpWindow) {
    shell.setHelpFileCandidates({QStringLiteral("/nonexistent/MOQ.hlp")});
    Form1& calendar = startCalendar();
    QTest::keyClick(&calendar, Qt::Key_F1);
    ASSERT_NE(shell.help(), nullptr);
    EXPECT_TRUE(shell.help()->isVisible());
    EXPECT_TRUE(shell.help()->browser()->toPlainText().contains(QStringLiteral("見つかりません")));
}

TEST_F(Help, ClosingTheHelpWindowLeavesTheProgramRunning) {
    Form1& calendar = startCalendar();
    QTest::keyClick(&calendar, Qt::Key_F1);
    ASSERT_NE(shell.help(), nullptr);
    shell.help()->close();
    EXPECT_EQ(ended.count(), 0);
    EXPECT_EQ(calendarUnloads, 0);
    EXPECT_TRUE(calendar.isVisible());
}

} // namespace
} // namespace moq::test
