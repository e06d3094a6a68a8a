// SPDX-License-Identifier: MIT
#include "converter/window/Form2.h"

#include "converter/model/ConversionAnnouncement.h"
#include "converter/model/StartUpNotice.h"
#include "converter/model/YearConversion.h"
#include "converter/model/YearLists.h"
#include "converter/window/HistoryBox.h"
#include "converter/window/YearBox.h"
#include "converter/window/YearList.h"
#include "widgets/AutoSizeLabel.h"
#include "widgets/CrLfAsLineFeeds.h"
#include "widgets/Fonts.h"
#include "widgets/Notification.h"
#include "widgets/PaletteColours.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace moq {
namespace {

ToolWindow::Design design() {
    return {QStringLiteral("MOQ-ザビロ-"), QStringLiteral("MOQ-ザビロ-"),
            QRect(3345, 2460, 4050, 4110), QColor(255, 128, 128),
            QStringLiteral("mainmenu"),    QStringLiteral("ポムリ")};
}

constexpr QColor kPink(255, 192, 255);
constexpr QColor kResultColour(255, 0, 0);

// The controls, placed as designed (twips).

AutoSizeLabel* heading(const char* name, const QString& caption, int left, QWidget* parent) {
    auto* label = new AutoSizeLabel(caption, twipsRect(left, 120, 495, 225), Qt::AlignLeft,
                                    designFont(11.25, true), parent);
    label->setObjectName(QString::fromLatin1(name));
    setPaletteColours(*label,
                      {{QPalette::WindowText, QColor(255, 0, 0)}, {QPalette::Window, kPink}});
    label->setAutoFillBackground(true);
    return label;
}

YearBox* yearBox(const char* name, int left, QWidget* parent) {
    auto* box = new YearBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(twipsRect(left, 480, 1695, 375));
    box->setFont(designFont(12, true));
    return box;
}

YearList* yearList(const char* name, const std::vector<YearListItem>& items, int left,
                   QWidget* parent) {
    auto* list = new YearList(items, parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(twipsRect(left, 960, 1695, 780));
    return list;
}

QPushButton* button(const char* name, const QString& caption, int left, QWidget* parent) {
    auto* command = new QPushButton(caption, parent);
    command->setObjectName(QString::fromLatin1(name));
    command->setGeometry(twipsRect(left, 1920, 1215, 375));
    command->setAutoDefault(true); // Enter presses it, as Space does
    return command;
}

// Emptied only when it shows something: an empty box emptied again still
// tells a screen reader of a change, at each step in a list.
void clearShown(QPlainTextEdit& box) {
    if (!box.document()->isEmpty()) {
        box.clear();
    }
}
void clearShown(QLineEdit& box) {
    if (!box.text().isEmpty()) {
        box.clear();
    }
}

HistoryCheck historyCheck(const QCheckBox& box) {
    switch (box.checkState()) {
    case Qt::Unchecked:
        return HistoryCheck::Unchecked;
    case Qt::Checked:
        return HistoryCheck::Checked;
    case Qt::PartiallyChecked:
        break;
    }
    return HistoryCheck::Grey;
}

} // namespace

Form2::Form2() : ToolWindow(design(), [this] { mainmenu_Click(); }) {
    setObjectName(QStringLiteral("Form2"));
    buildColumns();
    buildHistory();
    notification_ = new Notification(clientArea());
    chainTabOrder();
    list1_->setFocus();

    connect(list1_, &YearList::listClick, this, [this] { List1_Click(); });
    connect(list2_, &YearList::listClick, this, [this] { List2_Click(); });
    connect(text2_, &YearBox::boxClick, this, [this] { Text2_Click(); });
    connect(text3_, &YearBox::boxClick, this, [this] { Text3_Click(); });
}

void Form2::buildColumns() {
    QWidget* client = clientArea();
    label3_ = heading("Label3", QStringLiteral("西暦"), 120, client);
    label4_ = heading("Label4", QStringLiteral("年号"), 2160, client);

    text2_ = yearBox("Text2", 120, client);
    text2_->setForeColor(QColor(0, 0, 0));
    text3_ = yearBox("Text3", 2160, client);

    list1_ = yearList("List1", list1Items(), 120, client);
    list2_ = yearList("List2", list2Items(), 2160, client);

    // A screen reader names each box and list by the heading above it. A
    // label names one buddy only, the box; each list is labelled by it too.
    label3_->setBuddy(text2_);
    label4_->setBuddy(text3_);
    list1_->setHeading(label3_);
    list2_->setHeading(label4_);

    command1_ = button("Command1", QStringLiteral("西暦→年号"), 360, client);
    command2_ = button("Command2", QStringLiteral("年号→西暦"), 2280, client);
    connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void Form2::buildHistory() {
    QWidget* client = clientArea();
    check1_ = new QCheckBox(QStringLiteral("履歴表示"), client);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setGeometry(twipsRect(2880, 2520, 1095, 255));
    // A button fills with its Button colour unless told otherwise.
    check1_->setBackgroundRole(QPalette::Window);
    check1_->setAutoFillBackground(true);
    setPaletteColour(*check1_, QPalette::Window, kPink);

    text1_ = new HistoryBox(client);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(twipsRect(360, 2880, 3375, 1095));
    text1_->setFont(designFont(9, false, true));
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes on to the next control, as from every other control.
    text1_->setTabChangesFocus(true);
    setPaletteColours(
        *text1_, {{QPalette::Text, QColor(0, 0, 255)}, {QPalette::Base, QColor(255, 255, 255)}});
    // The history box is named by the switch above it.
    text1_->setAccessibleName(check1_->text());
    setText1(startUpNoticeText());
}

void Form2::chainTabOrder() {
    QWidget* const order[] = {list1_,  list2_, command1_, text1_,
                              check1_, text2_, text3_,    command2_};
    for (std::size_t k = 0; k + 1 < std::size(order); ++k) {
        QWidget::setTabOrder(order[k], order[k + 1]);
    }
}

void Form2::setText1(const std::string& text) {
    text1_->setPlainText(crLfAsLineFeeds(QString::fromStdString(text)));
}

void Form2::List1_Click() {
    const QListWidgetItem* item = list1_->item(list1_->listIndex());
    text2_->setText(item ? item->text() : QString());
    text2_->setForeColor(Qt::black);
    clearShown(*text1_);
    clearShown(*text3_);
}

void Form2::List2_Click() {
    const QListWidgetItem* item = list2_->item(list2_->listIndex());
    text3_->setText(item ? item->text() : QString());
    text3_->setForeColor(Qt::black);
    clearShown(*text1_);
    clearShown(*text2_);
}

void Form2::Text2_Click() {
    clearShown(*text1_);
    clearShown(*text3_);
    text2_->setForeColor(Qt::black);
}

void Form2::Text3_Click() {
    clearShown(*text1_);
    clearShown(*text2_);
    text3_->setForeColor(Qt::black);
}

void Form2::mainmenu_Click() {
    emit calendarRequested();
}

// Each command reads its check box, its year box and its list, lets the model
// decide and writes what it decided.
void Form2::Command1_Click() {
    ConversionRequest request{historyCheck(*check1_), text2_->text().isEmpty(), std::nullopt};
    if (const QListWidgetItem* item = list1_->item(list1_->listIndex())) {
        bool isNumber = false;
        const int year = item->text().toInt(&isNumber);
        if (isNumber) {
            request.selectedYear = year;
        }
    }
    writeConversion(convertYear(ConversionDirection::WesternToEra, request), *text3_, *label4_);
}

void Form2::Command2_Click() {
    ConversionRequest request{historyCheck(*check1_), text3_->text().isEmpty(), std::nullopt};
    if (const QListWidgetItem* item = list2_->item(list2_->listIndex())) {
        request.selectedYear = item->data(Qt::UserRole).toInt();
    }
    writeConversion(convertYear(ConversionDirection::EraToWestern, request), *text2_, *label3_);
}

void Form2::writeConversion(const ConversionOutcome& outcome, YearBox& resultBox,
                            const AutoSizeLabel& heading) {
    const ResultBox before{heading.text().toStdString(), resultBox.text().toStdString()};
    if (outcome.text1) {
        if (outcome.text1->empty()) {
            text1_->clear();
        } else {
            setText1(*outcome.text1);
        }
    }
    if (outcome.resultInRed) {
        resultBox.setForeColor(kResultColour);
    }
    // clear(), not setText(): the box keeps its undo steps.
    if (outcome.resultText && outcome.resultText->empty()) {
        resultBox.clear();
    } else if (outcome.resultText) {
        resultBox.setText(QString::fromStdString(*outcome.resultText));
    }
    // The focus stays on the button; the result is said aloud.
    notification_->announce(QString::fromStdString(conversionAnnouncement(outcome, before)));
}

} // namespace moq
