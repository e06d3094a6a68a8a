// SPDX-License-Identifier: MIT
#include "support/ConverterProbe.h"

#include "support/Events.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace moq::test {
namespace {

QString listState(const QListWidget* list) {
    QStringList selected;
    for (const QListWidgetItem* item : list->selectedItems()) {
        selected << QString::number(list->row(item));
    }
    return QStringLiteral("%1 sel=%2 cur=%3 scroll=%4")
        .arg(list->objectName(), selected.join(QLatin1Char(',')))
        .arg(list->currentRow())
        .arg(list->verticalScrollBar()->value());
}

QString boxState(const QLineEdit* box) {
    return box->objectName() + QLatin1Char('=') + box->text() + QLatin1Char('|') +
           textColour(box).name();
}

} // namespace

int selectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}

QColor textColour(const QWidget* box) {
    return box->palette().color(QPalette::Text);
}

ConverterProbe::ConverterProbe(const Form2& form)
    : form_(form), list1_(child<QListWidget>("List1")), list2_(child<QListWidget>("List2")),
      text2_(child<QLineEdit>("Text2")), text3_(child<QLineEdit>("Text3")),
      text1_(child<QPlainTextEdit>("Text1")), check1_(child<QCheckBox>("Check1")),
      command1_(child<QPushButton>("Command1")), command2_(child<QPushButton>("Command2")) {}

ConverterProbe::State ConverterProbe::state() const {
    return {text1_->toPlainText(), text2_->text(),      text3_->text(),      textColour(text2_),
            textColour(text3_),    selectedRow(list1_), selectedRow(list2_), check1_->checkState()};
}

ConverterProbe::Scrolls ConverterProbe::scrolls() const {
    return {list1_->verticalScrollBar()->value(), list2_->verticalScrollBar()->value(),
            text1_->verticalScrollBar()->value()};
}

QStringList ConverterProbe::snapshot() const {
    const QWidget* focus = text1_->window()->focusWidget();
    return {listState(list1_),
            listState(list2_),
            boxState(text2_),
            boxState(text3_),
            QStringLiteral("Text1=") + text1_->toPlainText() + QLatin1Char('|') +
                QString::number(scrolls().text1),
            QStringLiteral("Check1=%1").arg(static_cast<int>(check1_->checkState())),
            QStringLiteral("focus=") + (focus ? focus->objectName() : QString())};
}

void showHistoryOf1976(const ConverterProbe& probe) {
    clickListRow(*probe.list1(), 44);
    clickCheckBox(*probe.check1());
    QTest::mouseClick(probe.command1(), Qt::LeftButton);
}

} // namespace moq::test
