// SPDX-License-Identifier: MIT
// The calendar window's controls, placed as designed (twips).
#include "calendar/model/Clock.h"
#include "calendar/model/SpokenTexts.h"
#include "calendar/window/Form1.h"
#include "widgets/AutoSizeLabel.h"
#include "widgets/CaptionFrame.h"
#include "widgets/DescribedButton.h"
#include "widgets/Fonts.h"
#include "widgets/Twips.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace moq {
namespace {

void setColours(QWidget* widget, const QColor& back, const QColor& text = QColor()) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, back);
    if (text.isValid()) {
        palette.setColor(QPalette::WindowText, text);
    }
    widget->setPalette(palette);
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
    setColours(widget, widget->palette().color(QPalette::WindowText));
}

} // namespace

void Form1::buildCalendarFrame() {
    frame1_ = frame(QStringLiteral("Frame1_1"), QStringLiteral("カレンダー"),
                    twipsRect(0, 0, 5295, 3375), QColor(192, 255, 192), clientArea());
    frame1_->setVisible(false);

    labelDate1_ = new AutoSizeLabel(QStringLiteral("Date"), twipsRect(2160, 240, 735, 315),
                                    Qt::AlignHCenter, designFont(15.75, true), frame1_);
    labelDate1_->setObjectName(QStringLiteral("LabelDate1"));
    labelTime_ = new AutoSizeLabel(QStringLiteral("Time"), twipsRect(4440, 480, 465, 225),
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
        setColours(label, headings[k].back, headings[k].text);
    }

    cells_ = std::make_unique<CellLabels>(frame1_);

    int number = 1;
    for (const GridLine& line : kLines) {
        addLine(number++, line, frame1_);
    }

    label8_ = new AutoSizeLabel(QString::fromStdString(page_.holidayCaption),
                                twipsRect(2400, 3120, 495, 225), Qt::AlignHCenter,
                                designFont(11.25, true, true), frame1_);
    label8_->setObjectName(QStringLiteral("Label8"));
    QPalette palette = label8_->palette();
    palette.setColor(QPalette::WindowText, QColor(128, 128, 128));
    label8_->setPalette(palette);
}

void Form1::buildMonthFrame() {
    frame2_ = frame(QStringLiteral("Frame2"), QStringLiteral("月選択"),
                    twipsRect(0, 3480, 4335, 495), QColor(128, 255, 128), clientArea());
    const QFont font = designFont(9);
    for (int k = 1; k <= 12; ++k) {
        auto* button = new DescribedButton(QString::number(k), frame2_);
        // What it would show now, asked for each time it is read.
        button->setDescriber([this, k] {
            return QString::fromStdString(monthButtonDescription(clock_.now().date, k));
        });
        button->setObjectName(QStringLiteral("cmdMonth_%1").arg(k));
        button->setGeometry(twipsRect(360 * (k - 1), 240, 375, 255));
        button->setFont(font);
        connect(button, &QPushButton::clicked, this, [this, k] { cmdMonth_Click(k); });
        cmdMonth_.at(static_cast<std::size_t>(k - 1)) = button;
    }

    command1_ = new QPushButton(QStringLiteral("終了"), clientArea());
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(twipsRect(4440, 3960, 735, 255));
    command1_->setFont(font);
    connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

} // namespace moq
