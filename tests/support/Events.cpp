// SPDX-License-Identifier: MIT
#include "support/Events.h"

#include "support/ConverterProbe.h"

#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace moq::test {

void clickMenuCommand(QMainWindow& window, const char* name) {
    QMenuBar* bar = window.menuBar();
    QAction* action = bar->findChild<QAction*>(QString::fromLatin1(name));
    Q_ASSERT(action);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
}

void clickListRow(QListWidget& list, int row) {
    QListWidgetItem* item = list.item(row);
    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
}

void clickCheckBox(QCheckBox& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    const QRect indicator =
        box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    QTest::mouseClick(&box, Qt::LeftButton, {}, indicator.center());
}

void enterText(QLineEdit& box, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(&box, QString(c));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(&box, &commit);
        }
    }
}

void showHistoryOf1976(const ConverterProbe& probe) {
    clickListRow(*probe.list1, 44);
    clickCheckBox(*probe.check1);
    QTest::mouseClick(probe.command1, Qt::LeftButton);
}

} // namespace moq::test
