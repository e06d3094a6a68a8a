// SPDX-License-Identifier: MIT
#include "calendar/window/Form1.h"

#include "calendar/model/Clock.h"
#include "calendar/model/ClockTick.h"
#include "calendar/model/DateTexts.h"
#include "calendar/model/MonthPage.h"
#include "calendar/model/SpokenTexts.h"
#include "calendar/window/CaptionFrame.h"
#include "calendar/window/DayGrid.h"
#include "calendar/window/DescribedButton.h"
#include "calendar/window/HolidayCaption.h"
#include "calendar/window/TimeText.h"
#include "widgets/AutoSizeLabel.h"
#include "widgets/Fonts.h"
#include "widgets/Notification.h"
#include "widgets/PaletteColours.h"
#include "widgets/StatusLabel.h"
#include "widgets/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace moq {
namespace {

ToolWindow::Design design() {
    return {QStringLiteral("MOQ-ポムリ-"), QStringLiteral("MOQ-ポムリ-"),
            QRect(6675, 1095, 5250, 4230), QColor(128, 255, 128),
            QStringLiteral("henmenu"),     QStringLiteral("ザビロ")};
}

// Filled flat with `back`; `text`, when valid, for its text.
void fill(QWidget* widget, const QColor& back, const QColor& text = QColor()) {
    setPaletteColours(*widget, {{QPalette::Window, back}});
    if (text.isValid()) {
        setPaletteColours(*widget, {{QPalette::WindowText, text}});
    }
    widget->setAutoFillBackground(true);
}

CaptionFrame* frame(const QString& name, const QString& title, const QRect& rect,
                    const QColor& back, QWidget* parent) {
    auto* box = new CaptionFrame(title, back, designFont(9), parent);
    box->setObjectName(name);
    box->setGeometry(rect);
    return box;
}

struct Heading {
    const char* name;
    const char* caption;
    QColor back;
    QColor text; // invalid: the default text colour
};

struct GridLine {
    int x1, y1, x2, y2;
};

// Line1 to Line12, in order.
constexpr GridLine kLines[] = {
    {4080, 720, 4080, 2760}, {3480, 720, 3480, 2760}, {4680, 1320, 480, 1320},
    {480, 960, 4680, 960},   {2880, 720, 2880, 2760}, {1680, 2760, 480, 2760},
    {1080, 720, 1080, 3120}, {1680, 720, 1680, 2760}, {2280, 720, 2280, 2760},
    {480, 1680, 4680, 1680}, {480, 2040, 4680, 2040}, {480, 2400, 4680, 2400},
};

void addLine(int number, const GridLine& line, QWidget* parent) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(QStringLiteral("Line%1").arg(number));
    const QPoint a = twipsPoint(line.x1, line.y1);
    const QPoint b = twipsPoint(line.x2, line.y2);
    // Both end pixels belong to the line, whichever way it is written;
    // QRect::normalized() would drop them for a line given right to left.
    widget->setGeometry(QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                              QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))));
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    fill(widget, widget->palette().color(QPalette::WindowText));
}

} // namespace

Form1::Form1(const Clock& clock)
    : ToolWindow(design(), [this] { henmenu_Click(); }), clock_(clock) {
    setObjectName(QStringLiteral("Form1"));
    clientArea()->setFont(designFont(8.25));

    buildCalendarFrame();
    buildMonthFrame();
    notification_ = new Notification(clientArea());
    // The grid's stop lies between 終了 and the first month button.
    days_->placeInTabOrder(command1_, cmdMonth_.front());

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

// The controls, placed as designed (twips).
void Form1::buildCalendarFrame() {
    frame1_ = frame(QStringLiteral("Frame1_1"), QStringLiteral("カレンダー"),
                    twipsRect(0, 0, 5295, 3375), QColor(192, 255, 192), clientArea());
    frame1_->setVisible(false);

    labelDate1_ = new AutoSizeLabel(QStringLiteral("Date"), twipsRect(2160, 240, 735, 315),
                                    Qt::AlignHCenter, designFont(15.75, true), frame1_);
    labelDate1_->setObjectName(QStringLiteral("LabelDate1"));
    // The clock: no tab stop, never announced, read when the user asks.
    labelTime_ = new StatusLabel(QStringLiteral("Time"), twipsRect(4440, 480, 465, 225),
                                 Qt::AlignRight, designFont(11.25), frame1_);
    labelTime_->setObjectName(QStringLiteral("labelTime"));

    const Heading headings[] = {
        {"Label1", "Sun", QColor(255, 192, 192), QColor(255, 0, 0)},
        {"Label2", "Mon", Qt::white, {}},
        {"Label3", "Tue", Qt::white, {}},
        {"Label4", "Wed", Qt::white, {}},
        {"Label5", "Thu", Qt::white, {}},
        {"Label6", "Fri", Qt::white, {}},
        {"Label7", "Sat", QColor(192, 255, 255), QColor(0, 0, 255)},
    };
    const QFont headingFont = designFont(11.25, false, true);
    for (int k = 0; k < 7; ++k) {
        auto* label = new QLabel(QString::fromLatin1(headings[k].caption), frame1_);
        label->setObjectName(QString::fromLatin1(headings[k].name));
        label->setGeometry(twipsRect(480 + 600 * k, 720, 615, 255));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(headingFont);
        fill(label, headings[k].back, headings[k].text);
    }

    days_ = new DayGrid(frame1_);

    int number = 1;
    for (const GridLine& line : kLines) {
        addLine(number++, line, frame1_);
    }

    label8_ =
        new HolidayCaption(QString::fromStdString(page_.holidayCaption),
                           twipsRect(2400, 3120, 495, 225), designFont(11.25, true, true), frame1_);
    label8_->setObjectName(QStringLiteral("Label8"));
    setPaletteColours(*label8_, {{QPalette::WindowText, QColor(128, 128, 128)}});
}

void Form1::buildMonthFrame() {
    frame2_ = frame(QStringLiteral("Frame2"), QStringLiteral("月選択"),
                    twipsRect(0, 3480, 4335, 495), QColor(128, 255, 128), clientArea());
    const QFont font = designFont(9);
    for (int k = 1; k <= 12; ++k) {
        auto* button = new DescribedButton(QString::number(k), frame2_);
        // Named by what it would show now, asked for each time it is read.
        button->setNamer(
            [this, k] { return QString::fromStdString(monthButtonName(clock_.now().date, k)); });
        button->setObjectName(QStringLiteral("cmdMonth_%1").arg(k));
        button->setGeometry(twipsRect(360 * (k - 1), 240, 375, 255));
        button->setFont(font);
        button->setAutoDefault(true); // Enter presses it, as Space does
        connect(button, &QPushButton::clicked, this, [this, k] { cmdMonth_Click(k); });
        cmdMonth_.at(static_cast<std::size_t>(k - 1)) = button;
    }

    command1_ = new QPushButton(QStringLiteral("終了"), clientArea());
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(twipsRect(4440, 3960, 735, 255));
    command1_->setFont(font);
    command1_->setAutoDefault(true);
    connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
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
    days_->showPage(page_);
    label8_->setCaption(QString::fromStdString(page_.holidayCaption));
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

// A click on a month button: the calendar hides while it is rebuilt, the
// month is read from the button's caption and the page the model makes of
// it is written to the labels; Timer2's next tick shows it again.
void Form1::cmdMonth_Click(int Index) {
    const QPushButton* button = monthButton(Index);
    if (!button) {
        return;
    }
    // A caption that is no month (0 when no number) changes nothing.
    const int m = button->text().toInt();
    showButtonMonth(page_, clock_.now().date, m);
    // The grid is hidden until the reveal and the focus stays here: said
    // aloud, and before the widgets change, so that a screen reader comes
    // to it ahead of the rebuild's many changes. Nothing is painted within
    // the handler: the order is not seen.
    notification_->announce(QString::fromStdString(monthShownAnnouncement(page_)));

    hideCalendarFrame();
    enableRevealTimer();
    showPage();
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
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        sayMonthIfBack();
    }
}

void Form1::sayMonthIfBack() {
    if (!monthToSayOnActive_) {
        return;
    }
    monthToSayOnActive_ = false;
    // Said after the focus the activation brings, which Qt tells once this
    // event is done: a screen reader then says the window, the control and
    // the month shown, in that order.
    QMetaObject::invokeMethod(
        this,
        [this] { notification_->announce(QString::fromStdString(monthShownOnReturn(page_))); },
        Qt::QueuedConnection);
}

void Form1::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    Form_Resize();
    monthToSayOnActive_ = shownBefore_;
    shownBefore_ = true;
    if (isActiveWindow()) {
        sayMonthIfBack();
    }
    // Back where the user was, unless that lies in the calendar frame,
    // hidden until the reveal: then on the first month button.
    const QWidget* last = focusWidget();
    if (!last || !last->isVisibleTo(this)) {
        cmdMonth_.front()->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace moq
