// SPDX-License-Identifier: MIT
// A described button as a screen reader finds it: still a button, named by
// its text without the mnemonic, described afresh each time it is read.
#include "calendar/window/DescribedButton.h"
#include "support/DisplayWaits.h"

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

} // namespace
} // namespace moq::test
