// SPDX-License-Identifier: MIT
// Help contents: F1, typed or sent by 目次, opens one help window of our own.
#include "shell/HelpWindow.h"
#include "ShellFixture.h"
#include "shell/HelpText.h"
#include "support/Events.h"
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

// Opens the help by key and by menu from the calendar and the converter, then checks the window,
// its text, its caret and links, and what closing it does to the rest of the program. The help
// window does not exist until F1 has been handled, so tests fetch it from the shell only after the
// key, or after the event loop has run for the menu. Candidates for the help file are set before
// each test; the first does not exist, so finding the real text also shows that the next one is
// tried. Tests that depend on focus wait for the window to become active first.
class Help : public ShellFixture {
protected:
    void SetUp() override {
        shell.setHelpFileCandidates(
            {QStringLiteral("/nonexistent/MOQ.hlp"), QStringLiteral(MOQ_SOURCE_HELP_FILE)});
    }
};

TEST_F(Help, F1TypedInTheCalendarOpensTheContents) {
    Form1& calendar = startCalendar();
    // The key goes to a month button, not to the form, so F1 has to work from a control inside the
    // window.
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
    // The F1 sent by the menu is still waiting in the queue. Without this turn of the event loop
    // there would be no help window to find.
    QCoreApplication::processEvents();
    HelpWindow* help = shell.help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());

    // A small window makes the text longer than the view, which gives the scroll bar somewhere to
    // go. If it stayed at 0, the later check that F1 returns to the top would prove nothing.
    help->resize(300, 150);
    help->browser()->verticalScrollBar()->setValue(help->browser()->verticalScrollBar()->maximum());
    help->hide();
    QTest::keyClick(&converter, Qt::Key_F1);
    // The window was hidden, not closed for good, so the second F1 has to bring back the same
    // object.
    EXPECT_EQ(shell.help(), help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->browser()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(ended.count(), 0);
}

// Takes the parameter through WithParamInterface because the fixture already brings in
// testing::Test. TestWithParam would bring in a second one.
class HelpFromConverterControl : public Help, public ::testing::WithParamInterface<const char*> {};

TEST_P(HelpFromConverterControl, F1OpensTheContents) {
    Form2& converter = openConverter();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&converter));
    // Looks the control up by its object name, so the strings in the parameter list must match
    // those names exactly.
    auto* control = converter.findChild<QWidget*>(QString::fromLatin1(GetParam()));
    ASSERT_NE(control, nullptr);
    control->setFocus();
    // Makes sure the control really took the focus; otherwise the key would not be tested from
    // where the user would type it.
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

// The focus has to move twice: into the help's text when it opens, then back to the very control
// that had it. The check in between matters, since a help window that took no focus would make the
// return look right.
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
    // Activation comes back from the window system some time after the help is hidden, so this
    // waits for it before the focus is read.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&converter));
    EXPECT_EQ(QApplication::focusWidget(), control);
    EXPECT_EQ(ended.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Controls, HelpEscape, ::testing::Values("List2", "Text3", "Command1"),
                         rowName);

TEST_F(Help, EscapeBackToTheCalendarAfterTheMenu) {
    Form1& calendar = startCalendar();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&calendar));
    // Gives the focus a known place before the menu is used, so that the end of the test can tell
    // a return to this button from one to some other control.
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
    // Adds up the laid-out lines of the blocks above the caret, then the caret's line within its
    // own block, counted from 0. With blocks of 1 and 3 lines above and the caret on the second
    // line of its block, the result is 1 + 3 + 1 = 5. Wrapped lines count, so the result depends
    // on the window's width.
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
// reader follows and reads; Tab goes to a link, with the caret at its start.
TEST_F(Help, DownMovesTheCaretALineAtATimeAndTabGoesToALink) {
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
    EXPECT_FALSE(browser->textCursor().hasSelection());
    EXPECT_EQ(browser->textCursor().block().text(), QStringLiteral("カレンダー（MOQ-ポムリ-）"));
    EXPECT_EQ(browser->textCursor().positionInBlock(), 0);
}

// A screen reader takes the help for a read-only text with a caret, whose
// lines it reads one by one, not for one label that it reads whole.
TEST_F(Help, IsReadAsANamedReadOnlyTextWithACaret) {
    Form1& calendar = startCalendar();
    QTest::keyClick(&calendar, Qt::Key_F1);
    ASSERT_NE(shell.help(), nullptr);
    // Asks for the same interface that assistive technology is given, so the checks are on what a
    // screen reader is told and not on the widget's own properties.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(shell.help()->browser());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_TRUE(iface->state().readOnly);
    EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->cursorPosition(), 0);
}

// Every accessible object under `iface` with the role Link, in tree order.
std::vector<QAccessibleInterface*> linksUnder(QAccessibleInterface* iface) {
    std::vector<QAccessibleInterface*> found;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child) {
            continue;
        }
        if (child->role() == QAccessible::Link) {
            found.push_back(child);
        }
        for (QAccessibleInterface* below : linksUnder(child)) {
            found.push_back(below);
        }
    }
    return found;
}

const std::vector<QString> kLinks = {QStringLiteral("カレンダー（MOQ-ポムリ-）"),
                                     QStringLiteral("月選択ボタン"),
                                     QStringLiteral("西暦・年号変換（MOQ-ザビロ-）"),
                                     QStringLiteral("履歴表示"),
                                     QStringLiteral("メニュー"),
                                     QStringLiteral("終了のしかた"),
                                     QStringLiteral("キーボードとスクリーンリーダー"),
                                     QStringLiteral("目次へ戻る")};

class HelpLinks : public Help {
protected:
    void SetUp() override {
        Help::SetUp();
        Form1& calendar = startCalendar();
        QTest::keyClick(&calendar, Qt::Key_F1);
        help = shell.help();
        ASSERT_NE(help, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
        browser = help->browser();
        links = linksUnder(QAccessible::queryAccessibleInterface(browser));
        ASSERT_EQ(links.size(), kLinks.size());
    }

    // The names of the links whose state is focused.
    std::vector<QString> focusedLinks() const {
        std::vector<QString> names;
        for (QAccessibleInterface* link : links) {
            if (link->state().focused) {
                names.push_back(link->text(QAccessible::Name));
            }
        }
        return names;
    }

    HelpWindow* help = nullptr;
    QTextEdit* browser = nullptr;
    std::vector<QAccessibleInterface*> links;
};

// A screen reader finds each link of the page in the text as an object of
// its own, a link by role, named by its text, in the page's order, where it
// is drawn, and each found again from its parent.
TEST_F(HelpLinks, AreLinksInTheTextInThePagesOrder) {
    QRect viewport(browser->viewport()->mapToGlobal(QPoint(0, 0)), browser->viewport()->size());
    for (std::size_t i = 0; i < links.size(); ++i) {
        SCOPED_TRACE(kLinks[i].toStdString());
        EXPECT_EQ(links[i]->text(QAccessible::Name), kLinks[i]);
        EXPECT_TRUE(links[i]->state().focusable);
        QAccessibleInterface* parent = links[i]->parent();
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(parent->child(parent->indexOfChild(links[i])), links[i]);
    }
    // The contents are on the first screen: their links are where they show.
    const QRect first = links.front()->rect();
    EXPECT_TRUE(viewport.contains(first)) << "link at " << first.x() << "," << first.y();
    EXPECT_FALSE(links.front()->state().offscreen);
    EXPECT_TRUE(links.back()->state().offscreen); // 目次へ戻る, at the page's end
}

// Tab and Shift+Tab go round the links, each with the screen reader's focus
// as a link, with the caret at its start and no selection to say; Enter
// follows one to its section, where the caret then stands, the focus back
// on the text, whose line there the reader says.
TEST_F(HelpLinks, TabGivesEachLinkTheFocusAndEnterFollowsIt) {
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(browser)->textInterface();
    const std::vector<std::pair<Qt::Key, std::size_t>> keys = {
        {Qt::Key_Tab, 0}, {Qt::Key_Tab, 1}, {Qt::Key_Backtab, 0}, {Qt::Key_Backtab, 7}};
    for (const auto& [key, link] : keys) { // the last round to the last link
        QTest::keyClick(browser, key);
        EXPECT_EQ(focusedLinks(), std::vector<QString>{kLinks[link]});
        EXPECT_EQ(text->selectionCount(), 0);
        EXPECT_EQ(text->cursorPosition(), browser->textCursor().position());
    }
    EXPECT_EQ(QApplication::focusWidget(), browser);

    browser->moveCursor(QTextCursor::Start);
    EXPECT_TRUE(focusedLinks().empty()); // the caret moved away from it
    for (int k = 0; k < 7; ++k) {
        QTest::keyClick(browser, Qt::Key_Tab);
    }
    ASSERT_EQ(focusedLinks(), std::vector<QString>{kLinks[6]});
    QTest::keyClick(browser, Qt::Key_Return);
    EXPECT_FALSE(browser->textCursor().hasSelection());
    EXPECT_EQ(browser->textCursor().block().text(), kLinks[6]);
    EXPECT_EQ(browser->textCursor().positionInBlock(), 0);
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(focusedLinks().empty());
}

// A link's press action follows it as Enter does; Enter on a link the caret
// was moved to follows it too.
TEST_F(HelpLinks, PressingALinkOrEnterInOneFollowsIt) {
    links[3]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(browser->textCursor().block().text(), kLinks[3]);

    browser->moveCursor(QTextCursor::Start);
    QTest::keyClick(browser, Qt::Key_Down);
    QTest::keyClick(browser, Qt::Key_Down);
    QTest::keyClick(browser, Qt::Key_Down);
    ASSERT_EQ(browser->textCursor().block().text(), kLinks[0]);
    const int contentsLine = browser->textCursor().blockNumber();
    QTest::keyClick(browser, Qt::Key_Return);
    EXPECT_EQ(browser->textCursor().block().text(), kLinks[0]);
    EXPECT_GT(browser->textCursor().blockNumber(), contentsLine); // the section, not the contents
}

// The section on the keyboard and the screen reader names the keys that work.
TEST_F(Help, TellsHowToUseTheProgramByKeyboardAndScreenReader) {
    Form1& calendar = startCalendar();
    QTest::keyClick(&calendar, Qt::Key_F1);
    ASSERT_NE(shell.help(), nullptr);
    const QString text = shell.help()->browser()->toPlainText();
    for (const char* words : {"キーボードとスクリーンリーダー", "Shift+Tab", "Home", "End",
                              "スペースキー", "F10", "F1", "Esc", "空白"}) {
        // A missing word does not end the loop, and each failure prints the word it was looking
        // for.
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
    }
}

TEST_F(Help, AMissingHelpFileIsSaidInJapaneseInTheHelpWindow) {
    // Replaces the list set up by the fixture, leaving only a path that does not exist. It has to
    // happen before F1 opens the help.
    shell.setHelpFileCandidates({QStringLiteral("/nonexistent/MOQ.hlp")});
    Form1& calendar = startCalendar();
    QTest::keyClick(&calendar, Qt::Key_F1);
    ASSERT_NE(shell.help(), nullptr);
    EXPECT_TRUE(shell.help()->isVisible());
    // A missing file still opens the window, and the message takes the place of the contents.
    EXPECT_TRUE(shell.help()->browser()->toPlainText().contains(QStringLiteral("見つかりません")));
}

TEST_F(Help, ClosingTheHelpWindowLeavesTheProgramRunning) {
    Form1& calendar = startCalendar();
    QTest::keyClick(&calendar, Qt::Key_F1);
    ASSERT_NE(shell.help(), nullptr);
    shell.help()->close();
    // The calendar is still open, so closing the help must count neither as the end of the program
    // nor as an unload of the calendar.
    EXPECT_EQ(ended.count(), 0);
    EXPECT_EQ(calendarUnloads, 0);
    EXPECT_TRUE(calendar.isVisible());
}

} // namespace
} // namespace moq::test
