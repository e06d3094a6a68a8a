// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/model/MonthPage.h"
#include "calendar/window/CellLabels.h"
#include "widgets/ToolWindow.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QTimer;

namespace moq {

class AutoSizeLabel;
class CaptionFrame;
class Clock;

// The calendar window "MOQ-ポムリ-": today's title, a clock, one month in 37
// day cells, its holidays, and twelve month buttons.
class Form1 : public ToolWindow {
    Q_OBJECT

public:
    Form1(Shell& shell, const Clock& clock);

    CaptionFrame* calendarFrame() const { return frame1_; }
    QTimer* revealTimer() const { return timer2_; }
    QTimer* clockTimer() const { return timer1_; }
    QPushButton* monthButton(int index) const;

    // Used by the shell when the converter hands back.
    void hideCalendarFrame();
    void enableRevealTimer();

    void Form_Load();
    void Form_Resize();
    void Timer1_Timer();
    void Timer2_Timer();
    void cmdMonth_Click(int Index);
    void henmenu_Click();
    void Command1_Click();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildCalendarFrame();
    void buildMonthFrame();
    void showPage();

    const Clock& clock_;
    MonthPage page_;

    CaptionFrame* frame1_ = nullptr;
    CaptionFrame* frame2_ = nullptr;
    AutoSizeLabel* labelDate1_ = nullptr;
    AutoSizeLabel* labelTime_ = nullptr;
    AutoSizeLabel* label8_ = nullptr;
    std::unique_ptr<CellLabels> cells_;
    std::array<QPushButton*, 12> cmdMonth_{};
    QPushButton* command1_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
};

} // namespace moq
