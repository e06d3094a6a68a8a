// SPDX-License-Identifier: MIT
#include "calendar/window/Form1.h"

#include "calendar/model/Clock.h"
#include "calendar/model/ClockTick.h"
#include "calendar/model/DateTexts.h"
#include "calendar/model/MonthPage.h"
#include "calendar/window/TimeText.h"
#include "widgets/AutoSizeLabel.h"
#include "widgets/CaptionFrame.h"
#include "widgets/DayCell.h"
#include "widgets/Fonts.h"
#include "widgets/Notification.h"

#include <QEvent>
#include <QPushButton>
#include <QTimer>

namespace moq {
namespace {

ToolWindow::Design design() {
    return {QStringLiteral("MOQ-ポムリ-"), QStringLiteral("MOQ-ポムリ-"),
            QRect(6675, 1095, 5250, 4230), QColor(128, 255, 128),
            QStringLiteral("henmenu"),     QStringLiteral("ザビロ")};
}

} // namespace

Form1::Form1(const Clock& clock)
    : ToolWindow(design(), [this] { henmenu_Click(); }), clock_(clock) {
    setObjectName(QStringLiteral("Form1"));
    clientArea()->setFont(designFont(8.25));

    buildCalendarFrame();
    buildMonthFrame();
    notification_ = new Notification(clientArea());
    connectDayCells();

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    // Armed afresh at each tick for just after the next turn of the second.
    timer1_->setSingleShot(true);
    timer1_->setTimerType(Qt::PreciseTimer);
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // Its first tick comes 1000 ms after it is enabled, the later ones with
    // the clock's, so that the two wake the program once a second.
    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setSingleShot(true);
    timer2_->setTimerType(Qt::PreciseTimer);
    connect(timer2_, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    timer1_->start(millisecondsToNextTick(clock_.now()));

    Form_Load();
}

QPushButton* Form1::monthButton(int index) const {
    if (index < 1 || index > 12) {
        return nullptr;
    }
    return cmdMonth_.at(static_cast<std::size_t>(index - 1));
}

void Form1::hideCalendarFrame() {
    frame1_->setVisible(false);
}

void Form1::enableRevealTimer() {
    // Enabling a running timer must not restart it.
    if (!timer2_->isActive()) {
        timer2_->start(1000);
    }
}

void Form1::Form_Load() {
    enableRevealTimer();
    // The date is read once, so title, grid and holidays agree.
    const LocalDateTime now = clock_.now();
    loadTodaysMonth(page_, now.date);
    labelTime_->setCaption(timeText(now));
    showPage();
}

void Form1::showPage() {
    labelDate1_->setCaption(QString::fromStdString(page_.title));
    cells_->show(page_.grid, page_.first, page_.holidayCaption);
    label8_->setCaption(QString::fromStdString(page_.holidayCaption));
    placeGridTabStop();
}

void Form1::Form_Resize() {
    if (isMinimized()) {
        setWindowTitle(QString::fromStdString(minimisedCaption(clock_.now().date)));
    } else {
        setWindowTitle(QStringLiteral("MOQ-ポムリ-"));
    }
}

void Form1::Timer1_Timer() {
    const LocalDateTime now = clock_.now();
    labelTime_->setCaption(timeText(now));
    timer1_->start(millisecondsToNextTick(now));
}

void Form1::Timer2_Timer() {
    frame1_->setVisible(true);
    timer2_->start(millisecondsToNextTick(clock_.now()));
}

void Form1::henmenu_Click() {
    emit converterRequested();
}

void Form1::Command1_Click() {
    emit endRequested();
}

void Form1::changeEvent(QEvent* event) {
    ToolWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        Form_Resize();
    }
}

void Form1::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    Form_Resize();
    // Back where the user was, unless that lies in the calendar frame,
    // hidden until the reveal: then on the first month button.
    const QWidget* last = focusWidget();
    if (!last || !last->isVisibleTo(this)) {
        cmdMonth_.front()->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace moq
