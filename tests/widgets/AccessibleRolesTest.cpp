// SPDX-License-Identifier: MIT
// Our widgets as a screen reader finds them: a described button still acts
// as a button, and a notification says only what it is given.
#include "support/DisplayWaits.h"
#include "support/NotificationsHeard.h"
#include "widgets/DescribedButton.h"
#include "widgets/Notification.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace moq::test {
namespace {

TEST(DescribedButtonRole, IsAPushButtonNamedByItsTextThatPressesAndDescribesWhenRead) {
    QWidget window;
    auto* button = new DescribedButton(QStringLiteral("&5"), &window);
    int reads = 0;
    button->setDescriber([&reads] { return QStringLiteral("read %1").arg(++reads); });
    window.show();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("5"));
    EXPECT_EQ(iface->text(QAccessible::Description), QStringLiteral("read 1"));
    EXPECT_EQ(iface->text(QAccessible::Description), QStringLiteral("read 2"));

    QAccessibleActionInterface* actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QSignalSpy clicked(button, &QPushButton::clicked);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(clicked.wait(displayWaitMs));
}

TEST(NotificationRole, SaysEachTextOnceAndNothingForAnEmptyOne) {
    QWidget window;
    auto* note = new Notification(&window);
    window.show();
    NotificationsHeard heard(note);
    note->announce(QStringLiteral("一"));
    note->announce(QString());
    note->announce(QStringLiteral("二"));
    EXPECT_EQ(heard.said(), (std::vector<QString>{QStringLiteral("一"), QStringLiteral("二")}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(note)->role(), QAccessible::Notification);
    EXPECT_EQ(note->size(), QSize(1, 1));
    EXPECT_EQ(note->focusPolicy(), Qt::NoFocus);
}

} // namespace
} // namespace moq::test
