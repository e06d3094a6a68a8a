// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QMainWindow;

// User input as events on the real widgets, for what QTest has no one-liner.
namespace moq::test {

class ConverterProbe;

// A click on a command entry of the window's menu bar.
void clickMenuCommand(QMainWindow& window, const char* name);

// Scrolls the row into view and clicks it.
void clickListRow(QListWidget& list, int row);

// A click on the check box's indicator.
void clickCheckBox(QCheckBox& box);

// The converter showing the school history of 1976: its List1 row chosen,
// 履歴表示 checked and 西暦→年号 pressed.
void showHistoryOf1976(const ConverterProbe& probe);

// Text as the user enters it: ASCII keys one by one, anything else committed
// by the input method, as a Japanese IME does.
void enterText(QLineEdit& box, const QString& text);

} // namespace moq::test
