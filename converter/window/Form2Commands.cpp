// SPDX-License-Identifier: MIT
// The two conversion buttons: each reads its check box, its year box and its
// list, lets the model decide and writes what it decided.
#include "converter/model/ConversionAnnouncement.h"
#include "converter/model/YearConversion.h"
#include "converter/window/Form2.h"
#include "converter/window/YearBox.h"
#include "converter/window/YearList.h"
#include "widgets/AutoSizeLabel.h"
#include "widgets/Notification.h"

#include <QCheckBox>
#include <QPlainTextEdit>

namespace moq {
namespace {

constexpr QColor kResultColour(255, 0, 0);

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
