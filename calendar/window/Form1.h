// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/model/MonthPage.h"
#include "widgets/ToolWindow.h"

#include <array>

class QLabel;
class QPushButton;
class QTimer;

namespace moq {

class AutoSizeLabel;
class StatusLabel;
class CaptionFrame;
class Clock;
class DayGrid;
class HolidayCaption;
class Notification;

// The calendar window "MOQ-ポムリ-": today's title, a clock, one month in 37
// day cells, its holidays, and twelve month buttons.
class Form1 : public ToolWindow {
    Q_OBJECT

public:
    explicit Form1(const Clock& clock);

    CaptionFrame* calendarFrame() const { return frame1_; }
    QTimer* revealTimer() const { return timer2_; }
    QTimer* clockTimer() const { return timer1_; }
    QPushButton* monthButton(int index) const;
    Notification* notification() const { return notification_; }

    // Used by the shell when the converter hands back.
    void hideCalendarFrame();
    void enableRevealTimer();

signals:
    void converterRequested(); // ザビロ

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void sayMonthIfBack();
    void Form_Load();
    void Form_Resize();
    void Timer1_Timer();
    void Timer2_Timer();
    void cmdMonth_Click(int Index);
    void henmenu_Click();
    void Command1_Click();

    void buildCalendarFrame();
    void buildMonthFrame();
    void showPage();

    const Clock& clock_;
    MonthPage page_;                  // the month shown: title, day cells, holiday caption
    bool shownBefore_ = false;        // the window has been shown
    bool monthToSayOnActive_ = false; // shown again: say the month once it is active

    CaptionFrame* frame1_ = nullptr;          // Frame1(1), the calendar: hidden while rebuilt
    CaptionFrame* frame2_ = nullptr;          // 月選択, around the month buttons
    AutoSizeLabel* labelDate1_ = nullptr;     // the title: today's date or the month shown
    StatusLabel* labelTime_ = nullptr;        // the clock
    HolidayCaption* label8_ = nullptr;        // the month's holidays
    DayGrid* days_ = nullptr;                 // LabelDate2(1) to LabelDate2(37), the day cells
    std::array<QPushButton*, 12> cmdMonth_{}; // the month buttons "1" to "12"
    QPushButton* command1_ = nullptr;         // 終了
    QTimer* timer1_ = nullptr;                // moves the clock every second
    QTimer* timer2_ = nullptr;                // the reveal: shows Frame1(1) at each tick
    Notification* notification_ = nullptr;    // says what a month button did
};

} // namespace moq
