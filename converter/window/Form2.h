// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/ToolWindow.h"

#include <string>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace moq {

class AutoSizeLabel;
class Notification;
struct ConversionOutcome;
class YearBox;
class YearList;

// The converter window "MOQ-ザビロ-": a Western-year column and an era-year
// column, each with a year box, a year list and a conversion button, and the
// school history below. The year always comes from a list selection; a year
// box is only asked whether it is empty.
class Form2 : public ToolWindow {
    Q_OBJECT

public:
    Form2();

    Notification* notification() const { return notification_; }

signals:
    void calendarRequested(); // ポムリ

private:
    void List1_Click();
    void List2_Click();
    void Text2_Click();
    void Text3_Click();
    void Command1_Click();
    void Command2_Click();
    void mainmenu_Click();

    void buildColumns();
    void buildHistory();
    void chainTabOrder();
    void setText1(const std::string& text);
    void writeConversion(const ConversionOutcome& outcome, YearBox& resultBox,
                         const AutoSizeLabel& heading);

    AutoSizeLabel* label3_ = nullptr;      // the heading 西暦
    AutoSizeLabel* label4_ = nullptr;      // the heading 年号
    YearBox* text2_ = nullptr;             // the Western year: chosen (black) or converted (red)
    YearBox* text3_ = nullptr;             // the era year: chosen (black) or converted (red)
    YearList* list1_ = nullptr;            // the Western years 2020 to 1926
    YearList* list2_ = nullptr;            // the era years, ItemData their Western year
    QPushButton* command1_ = nullptr;      // 西暦→年号
    QPushButton* command2_ = nullptr;      // 年号→西暦
    QCheckBox* check1_ = nullptr;          // 履歴表示: convert with the school history
    QPlainTextEdit* text1_ = nullptr;      // the history box
    Notification* notification_ = nullptr; // says a conversion's result
};

} // namespace moq
