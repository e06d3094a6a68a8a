// SPDX-License-Identifier: MIT
#include "support/ConverterProbe.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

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
    : list1(namedChild<QListWidget>(form, QStringLiteral("List1"))),
      list2(namedChild<QListWidget>(form, QStringLiteral("List2"))),
      text2(namedChild<QLineEdit>(form, QStringLiteral("Text2"))),
      text3(namedChild<QLineEdit>(form, QStringLiteral("Text3"))),
      text1(namedChild<QPlainTextEdit>(form, QStringLiteral("Text1"))),
      check1(namedChild<QCheckBox>(form, QStringLiteral("Check1"))),
      command1(namedChild<QPushButton>(form, QStringLiteral("Command1"))),
      command2(namedChild<QPushButton>(form, QStringLiteral("Command2"))), form_(form) {}

ConverterProbe::State ConverterProbe::state() const {
    return {text1->toPlainText(), text2->text(),      text3->text(),      textColour(text2),
            textColour(text3),    selectedRow(list1), selectedRow(list2), check1->checkState()};
}

ConverterProbe::Scrolls ConverterProbe::scrolls() const {
    return {list1->verticalScrollBar()->value(), list2->verticalScrollBar()->value(),
            text1->verticalScrollBar()->value()};
}

QStringList ConverterProbe::snapshot() const {
    const QWidget* focus = text1->window()->focusWidget();
    return {listState(list1),
            listState(list2),
            boxState(text2),
            boxState(text3),
            QStringLiteral("Text1=") + text1->toPlainText() + QLatin1Char('|') +
                QString::number(scrolls().text1),
            QStringLiteral("Check1=%1").arg(static_cast<int>(check1->checkState())),
            QStringLiteral("focus=") + (focus ? focus->objectName() : QString())};
}

} // namespace moq::test
