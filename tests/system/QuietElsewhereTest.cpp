// SPDX-License-Identifier: MIT
// What a screen reader is told as the user works: the focused control's
// changes, each step's focus and choice once, quick steps once they rest.
// On a real X display with an AT-SPI bus of its own, where Qt's bridge is on.
#include "widgets/QuietElsewhere.h"
#include "AccessibilityBridge.h"
#include "support/DisplayWaits.h"
#include "widgets/SettledFocus.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace moq::test {
namespace {

using Told = std::pair<QAccessible::Event, QObject*>;

std::vector<Told>& heard() {
    static std::vector<Told> told;
    return told;
}

// The items focused, by their place in their view.
std::vector<int>& focusedItems() {
    static std::vector<int> items;
    return items;
}

void listen(QAccessibleEvent* event) {
    heard().emplace_back(event->type(), event->object());
    if (event->type() == QAccessible::Focus && event->child() >= 0) {
        focusedItems().push_back(event->child());
    }
}

// The application's QuietElsewhere, made again over a listener that hears
// what it hands on.
class QuietElsewhereTold : public ::testing::Test {
protected:
    void SetUp() override {
        const QString failed = startAccessibilityBridge();
        ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
        delete qApp->findChild<QuietElsewhere*>(QString(), Qt::FindDirectChildrenOnly);
        before = QAccessible::installUpdateHandler(listen);
        installQuietElsewhere();
        // The buttons a row of their own, as a panel's.
        auto* panel = new QWidget;
        auto* buttons = new QHBoxLayout(panel);
        buttons->addWidget(first);
        buttons->addWidget(second);
        auto* row = new QHBoxLayout(&window);
        for (QWidget* widget : {static_cast<QWidget*>(box), static_cast<QWidget*>(other),
                                static_cast<QWidget*>(list), panel}) {
            row->addWidget(widget);
        }
        for (int year = 2020; year > 1990; --year) {
            list->addItem(QString::number(year));
        }
        window.show();
        window.activateWindow();
        ASSERT_TRUE(waitActive(&window));
        heard().clear();
        focusedItems().clear();
    }

    void TearDown() override {
        delete qApp->findChild<QuietElsewhere*>(QString(), Qt::FindDirectChildrenOnly);
        QAccessible::installUpdateHandler(before);
        installQuietElsewhere();
    }

    std::vector<QAccessible::Event> kindsOf(const QObject* object) const {
        std::vector<QAccessible::Event> kinds;
        for (const auto& [kind, source] : heard()) {
            if (source == object) {
                kinds.push_back(kind);
            }
        }
        return kinds;
    }

    // Waits until the focus held has been told.
    void rest() { QTest::qWait(SettledFocus::kRestMs * 3); }

    QWidget window;
    QLineEdit* box = new QLineEdit;
    QLineEdit* other = new QLineEdit;
    QListWidget* list = new QListWidget;
    QPushButton* first = new QPushButton(QStringLiteral("1"));
    QPushButton* second = new QPushButton(QStringLiteral("2"));
    QAccessible::UpdateHandler before = nullptr;
};

TEST_F(QuietElsewhereTold, TheTextOfTheFocusedBoxOnly) {
    box->setFocus();
    ASSERT_TRUE(waitUntil([this] { return box->hasFocus(); }));
    heard().clear();
    box->setText(QStringLiteral("1976"));
    other->setText(QStringLiteral("昭和51年"));
    EXPECT_FALSE(kindsOf(box).empty()) << "the focused box's new text";
    EXPECT_TRUE(kindsOf(other).empty()) << "a box without the focus";
    EXPECT_EQ(other->text(), QStringLiteral("昭和51年")) << "shown all the same";
}

TEST_F(QuietElsewhereTold, NoScrollBarsValue) {
    list->setFocus();
    list->setCurrentRow(29);
    list->scrollToItem(list->item(29));
    ASSERT_GT(list->verticalScrollBar()->value(), 0);
    for (const auto& [kind, source] : heard()) {
        EXPECT_FALSE(kind == QAccessible::ValueChanged && qobject_cast<QScrollBar*>(source));
    }
}

// The first key of a run told at once, with its choice and not the old
// item's end; the quick keys after it once they rest, for the item they
// rest on; a step as slow as a user's at once, alone. A list's items are
// its children by row.
TEST_F(QuietElsewhereTold, QuickStepsInAListTheFirstAtOnceTheRestWhereTheyRest) {
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Down); // from the list to its items
    rest();
    heard().clear();
    focusedItems().clear();
    for (int key = 0; key < 10; ++key) {
        QTest::keyClick(list, Qt::Key_Down);
    }
    using Kinds = std::vector<QAccessible::Event>;
    EXPECT_EQ(kindsOf(list), (Kinds{QAccessible::SelectionAdd, QAccessible::Focus}))
        << "only the first while the keys come";
    rest();
    EXPECT_EQ(kindsOf(list), (Kinds{QAccessible::SelectionAdd, QAccessible::Focus,
                                    QAccessible::SelectionAdd, QAccessible::Focus}));
    EXPECT_EQ(focusedItems(), (std::vector<int>{2, 11}));
    rest();
    heard().clear();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(kindsOf(list), (Kinds{QAccessible::SelectionAdd, QAccessible::Focus}));
    EXPECT_EQ(list->currentRow(), 12);
}

// Into another control at once, and a quick step passed by before it
// rests is not told; what comes after a held step comes after it.
TEST_F(QuietElsewhereTold, AnotherControlAtOnceAndInOrder) {
    first->setFocus();
    rest();
    heard().clear();
    QTest::keyClick(first, Qt::Key_Tab);
    QTest::keyClick(second, Qt::Key_Backtab);
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_TRUE(second->hasFocus());
    EXPECT_EQ(heard(), (std::vector<Told>{{QAccessible::Focus, second}}))
        << "the first step only, the quick ones held";
    box->setFocus();
    EXPECT_EQ(heard(), (std::vector<Told>{{QAccessible::Focus, second}, {QAccessible::Focus, box}}))
        << "the held step gone with the focus";
    heard().clear();
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    QTest::keyClick(second, Qt::Key_Backtab);
    first->setText(QStringLiteral("一"));
    ASSERT_GE(heard().size(), 4U);
    EXPECT_EQ(heard()[0], Told(QAccessible::Focus, first));
    EXPECT_EQ(heard()[1], Told(QAccessible::Focus, second));
    EXPECT_EQ(heard()[2], Told(QAccessible::Focus, first)) << "the held step first";
    EXPECT_EQ(heard()[3].second, first);
}

// Quick keys that come back to where they began: a screen reader says
// nothing of a focus on the place it stands on, and checks that a place
// has the focus before it says it, so the first step is what says that
// the keys moved at all.
TEST_F(QuietElsewhereTold, QuickStepsBackToTheStartAreHeard) {
    first->setFocus();
    rest();
    heard().clear();
    QTest::keyClick(first, Qt::Key_Tab);
    QTest::keyClick(second, Qt::Key_Backtab);
    ASSERT_TRUE(first->hasFocus());
    rest();
    EXPECT_EQ(heard(),
              (std::vector<Told>{{QAccessible::Focus, second}, {QAccessible::Focus, first}}));

    list->setFocus();
    list->setCurrentRow(5);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Up);
    rest();
    focusedItems().clear();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}) {
        QTest::keyClick(list, key);
    }
    ASSERT_EQ(list->currentRow(), 5);
    rest();
    EXPECT_EQ(focusedItems(), (std::vector<int>{6, 5}));
}

// A step whose focus has gone elsewhere by its rest is not told.
TEST_F(QuietElsewhereTold, NothingOfAFocusGoneMeanwhile) {
    first->setFocus();
    rest();
    heard().clear();
    second->setFocus();
    window.hide();
    heard().clear();
    rest();
    EXPECT_TRUE(kindsOf(second).empty());
}

} // namespace
} // namespace moq::test
