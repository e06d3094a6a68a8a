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

void listen(QAccessibleEvent* event) {
    heard().emplace_back(event->type(), event->object());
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

// Each key told once it rests, for the item it rests on, with its choice
// and not the old one's end; a step as slow as a user's is told alone.
TEST_F(QuietElsewhereTold, QuickStepsInAListOnceWhereTheyRest) {
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Down); // from the list to its items
    rest();
    heard().clear();
    for (int key = 0; key < 10; ++key) {
        QTest::keyClick(list, Qt::Key_Down);
    }
    EXPECT_TRUE(kindsOf(list).empty()) << "told while the keys come";
    rest();
    EXPECT_EQ(kindsOf(list),
              (std::vector<QAccessible::Event>{QAccessible::SelectionAdd, QAccessible::Focus}));
    heard().clear();
    QTest::keyClick(list, Qt::Key_Down);
    rest();
    EXPECT_EQ(kindsOf(list),
              (std::vector<QAccessible::Event>{QAccessible::SelectionAdd, QAccessible::Focus}));
    EXPECT_EQ(list->currentRow(), 12);
}

// Into another control at once, and a step passed by before it rests is
// not told; what comes after a held step comes after it.
TEST_F(QuietElsewhereTold, AnotherControlAtOnceAndInOrder) {
    first->setFocus();
    rest();
    heard().clear();
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_TRUE(second->hasFocus());
    EXPECT_TRUE(kindsOf(second).empty()) << "a step along the row of buttons, held";
    box->setFocus();
    EXPECT_EQ(heard(), (std::vector<Told>{{QAccessible::Focus, box}}));
    heard().clear();
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    second->setText(QStringLiteral("二"));
    ASSERT_GE(heard().size(), 3U);
    EXPECT_EQ(heard()[0], Told(QAccessible::Focus, first));
    EXPECT_EQ(heard()[1], Told(QAccessible::Focus, second)) << "the held step first";
    EXPECT_EQ(heard()[2].second, second);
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
