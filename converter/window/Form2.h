// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/ToolWindow.h"

#include <string>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace moq {

class AutoSizeLabel;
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
    explicit Form2(Shell& shell);

    void List1_Click();
    void List2_Click();
    void Text2_Click();
    void Text3_Click();
    void Command1_Click();
    void Command2_Click();
    void mainmenu_Click();

private:
    void buildColumns();
    void buildHistory();
    void chainTabOrder();
    void setText1(const std::string& text);
    void writeConversion(const ConversionOutcome& outcome, YearBox& resultBox);

    AutoSizeLabel* label3_ = nullptr;
    AutoSizeLabel* label4_ = nullptr;
    YearBox* text2_ = nullptr;
    YearBox* text3_ = nullptr;
    YearList* list1_ = nullptr;
    YearList* list2_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
};

} // namespace moq
