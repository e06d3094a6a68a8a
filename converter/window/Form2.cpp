// SPDX-License-Identifier: MIT
#include "converter/window/Form2.h"

#include "converter/window/YearBox.h"
#include "converter/window/YearList.h"
#include "widgets/Notification.h"

#include <QPlainTextEdit>

namespace moq {
namespace {

ToolWindow::Design design() {
    return {QStringLiteral("MOQ-ザビロ-"), QStringLiteral("MOQ-ザビロ-"),
            QRect(3345, 2460, 4050, 4110), QColor(255, 128, 128),
            QStringLiteral("mainmenu"),    QStringLiteral("ポムリ")};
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

void Form2::setText1(const std::string& text) {
    // The texts carry CR LF; the box wants plain line feeds.
    text1_->setPlainText(
        QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void Form2::List1_Click() {
    const QListWidgetItem* item = list1_->item(list1_->listIndex());
    text2_->setText(item ? item->text() : QString());
    text2_->setForeColor(Qt::black);
    text1_->clear();
    text3_->clear();
}

void Form2::List2_Click() {
    const QListWidgetItem* item = list2_->item(list2_->listIndex());
    text3_->setText(item ? item->text() : QString());
    text3_->setForeColor(Qt::black);
    text1_->clear();
    text2_->clear();
}

void Form2::Text2_Click() {
    text1_->clear();
    text3_->clear();
    text2_->setForeColor(Qt::black);
}

void Form2::Text3_Click() {
    text1_->clear();
    text2_->clear();
    text3_->setForeColor(Qt::black);
}

void Form2::mainmenu_Click() {
    emit calendarRequested();
}

} // namespace moq
