// SPDX-License-Identifier: MIT
// A described button as a screen reader finds it: still a button, named
// afresh each time it is read, or by its text without the mnemonic.
#include "calendar/window/DescribedButton.h"
#include "support/DisplayWaits.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace moq::test {
namespace {

TEST(DescribedButtonRole, IsAPushButtonThatPressesAndIsNamedWhenRead) {
    QWidget window;
    auto* button = new DescribedButton(QStringLiteral("&5"), &window);
    window.show();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("5"));
    int reads = 0;
    button->setNamer([&reads] { return QStringLiteral("read %1").arg(++reads); });
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("read 1"));
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("read 2"));
    // Said once: nothing more in the description.
    EXPECT_EQ(iface->text(QAccessible::Description), QString());

    QAccessibleActionInterface* actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QSignalSpy clicked(button, &QPushButton::clicked);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(clicked.wait(displayWaitMs));
}

} // namespace
} // namespace moq::test
