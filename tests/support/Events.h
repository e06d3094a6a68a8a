// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QAction;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QMainWindow;

// User input as events on the real widgets, for what QTest has no one-liner.
// A helper that cannot find what it is to use fails the test and does nothing.
namespace moq::test {

// The entry of the window's menu bar, or of one of its menus, by its object
// name; null, and the test failed, when there is none.
QAction* menuAction(const QMainWindow& window, const char* name);

// That entry chosen, as a click on it in its menu does.
void triggerMenu(const QMainWindow& window, const char* name);

// A click on a command entry of the window's menu bar itself.
void clickMenuCommand(QMainWindow& window, const char* name);

// Scrolls the row into view and clicks it.
void clickListRow(QListWidget& list, int row);

// A click on the check box's indicator.
void clickCheckBox(QCheckBox& box);

// Text as the user enters it: ASCII keys one by one, anything else committed
// by the input method, as a Japanese IME does.
void enterText(QLineEdit& box, const QString& text);

} // namespace moq::test
