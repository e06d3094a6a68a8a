// SPDX-License-Identifier: MIT
// The two conversion buttons. Both take the year from their list's selection
// and ask their year box only whether it is empty.
#include "converter/model/EraYear.h"
#include "converter/model/SchoolHistory.h"
#include "converter/window/Form2.h"
#include "converter/window/YearBox.h"
#include "converter/window/YearList.h"

#include <QCheckBox>
#include <QPlainTextEdit>

namespace moq {
namespace {

constexpr QColor kResultColour(255, 0, 0);

} // namespace

void Form2::Command1_Click() {
    const Qt::CheckState history = check1_->checkState();
    if (history == Qt::PartiallyChecked) {
        return;
    }
    if (text2_->text().isEmpty()) {
        text3_->clear();
        text1_->clear();
        return;
    }
    // Text typed into the box before any choice in the list has no year.
    const QListWidgetItem* item = list1_->item(list1_->listIndex());
    bool isNumber = false;
    const int year = item ? item->text().toInt(&isNumber) : 0;
    if (!isNumber) {
        return;
    }
    if (history == Qt::Unchecked) {
        text1_->clear();
    } else if (HasSchoolHistory(year)) {
        setText1(SchoolHistoryText(year));
    } else {
        setText1(HistoryNoticeText(ConversionDirection::WesternToEra));
        return;
    }
    text3_->setForeColor(kResultColour);
    text3_->setText(QString::fromStdString(EraYearText(year)));
}

void Form2::Command2_Click() {
    const Qt::CheckState history = check1_->checkState();
    if (history == Qt::PartiallyChecked) {
        return;
    }
    if (text3_->text().isEmpty()) {
        text2_->clear();
        text1_->clear();
        return;
    }
    // As in Command1_Click: no selection, no year.
    const QListWidgetItem* item = list2_->item(list2_->listIndex());
    if (!item) {
        return;
    }
    const int year = item->data(Qt::UserRole).toInt();
    if (history == Qt::Unchecked) {
        // Only the blank item, whose ItemData is 0, lies before 1926.
        if (year <= 1925) {
            return;
        }
        text1_->clear();
    } else if (HasSchoolHistory(year)) {
        setText1(SchoolHistoryText(year));
    } else {
        setText1(HistoryNoticeText(ConversionDirection::EraToWestern));
        return;
    }
    text2_->setForeColor(kResultColour);
    text2_->setText(QString::number(year));
}

} // namespace moq
