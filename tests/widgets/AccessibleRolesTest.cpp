// SPDX-License-Identifier: MIT
// Our widgets as a screen reader finds them: a notification says only what
// it is given.
#include "support/NotificationsHeard.h"
#include "support/Tick.h"
#include "widgets/Notification.h"

#include <QAccessible>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>

namespace moq::test {
namespace {

TEST(NotificationRole, SaysEachTextOnceAndNothingForAnEmptyOne) {
    QWidget window;
    auto* note = new Notification(&window);
    window.show();
    NotificationsHeard heard(note);
    note->announce(QStringLiteral("一"));
    note->announce(QString());
    note->announce(QStringLiteral("二"));
    EXPECT_EQ(heard.said(), (std::vector<QString>{QStringLiteral("一"), QStringLiteral("二")}));
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// Qt's announcement leaves nothing behind for a reader to come across.
TEST(NotificationRole, LeavesNothingToRead) {
    QWidget window;
    auto* note = new Notification(&window);
    window.show();
    note->announce(QStringLiteral("一"));
    EXPECT_TRUE(note->children().isEmpty());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(note);
    EXPECT_NE(iface->role(), QAccessible::Notification);
    EXPECT_EQ(iface->childCount(), 0);
    EXPECT_TRUE(iface->text(QAccessible::Name).isEmpty());
}

#else

// A reader that comes late to the first text still finds it, in its own
// label: the second text is another object. The text is a label, not the
// name, so that a reader brailles it as well, and says it once.
TEST(NotificationRole, EachTextIsANotificationOfItsOwnThatKeepsItsLabel) {
    QWidget window;
    auto* note = new Notification(&window);
    window.show();
    note->announce(QStringLiteral("一"));
    note->announce(QStringLiteral("二"));
    const QList<QWidget*> said = note->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(said.size(), 2);
    QStringList names;
    for (QWidget* one : said) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(one);
        EXPECT_EQ(iface->role(), QAccessible::Notification);
        EXPECT_TRUE(one->isVisible());
        EXPECT_TRUE(iface->text(QAccessible::Name).isEmpty());
        ASSERT_EQ(iface->childCount(), 1);
        EXPECT_EQ(iface->child(0)->role(), QAccessible::StaticText);
        names << iface->child(0)->text(QAccessible::Name);
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("一"), QStringLiteral("二")}));
    EXPECT_NE(QAccessible::queryAccessibleInterface(note)->role(), QAccessible::Notification);
}

TEST(NotificationRole, ATextHidesAfterItsTimeAndAllGoWithTheWindow) {
    QWidget window;
    auto* note = new Notification(&window);
    window.show();
    note->announce(QStringLiteral("一"));
    QWidget* said = note->findChild<QWidget*>(QStringLiteral("announcement"));
    ASSERT_NE(said, nullptr);
    auto* hideTimer = said->findChild<QTimer*>(QStringLiteral("hideTimer"));
    ASSERT_NE(hideTimer, nullptr);
    EXPECT_EQ(std::chrono::milliseconds(hideTimer->interval()), Notification::kShownFor);
    tick(hideTimer);
    EXPECT_FALSE(said->isVisible());
    // Hidden, it still answers a reader that comes to it late, whose label
    // still counts as showing: a reader reads only the labels that show.
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(said)->child(0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(QAccessible::Name), QStringLiteral("一"));
    EXPECT_FALSE(text->state().invisible);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(said)->state().invisible);

    note->announce(QStringLiteral("二"));
    window.hide();
    EXPECT_TRUE(note->findChildren<QWidget*>().isEmpty());
    NotificationsHeard heard(note);
    window.show();
    EXPECT_TRUE(heard.said().empty());
}

#endif

} // namespace
} // namespace moq::test
