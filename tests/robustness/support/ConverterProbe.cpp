// SPDX-License-Identifier: MIT
#include "support/ConverterProbe.h"

#include "converter/window/Form2.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace moq::test {
namespace {

template <typename T> T* control(const Form2& form, const char* name) {
    return form.findChild<T*>(QString::fromLatin1(name));
}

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
           box->palette().color(QPalette::Text).name();
}

} // namespace

ConverterProbe::ConverterProbe(const Form2& form)
    : list1(control<QListWidget>(form, "List1")), list2(control<QListWidget>(form, "List2")),
      text2(control<QLineEdit>(form, "Text2")), text3(control<QLineEdit>(form, "Text3")),
      text1(control<QPlainTextEdit>(form, "Text1")), check1(control<QCheckBox>(form, "Check1")),
      command1(control<QPushButton>(form, "Command1")),
      command2(control<QPushButton>(form, "Command2")) {}

QStringList ConverterProbe::snapshot() const {
    const QWidget* focus = text1->window()->focusWidget();
    return {listState(list1),
            listState(list2),
            boxState(text2),
            boxState(text3),
            QStringLiteral("Text1=") + text1->toPlainText() + QLatin1Char('|') +
                QString::number(text1->verticalScrollBar()->value()),
            QStringLiteral("Check1=%1").arg(static_cast<int>(check1->checkState())),
            QStringLiteral("focus=") + (focus ? focus->objectName() : QString())};
}

} // namespace moq::test
