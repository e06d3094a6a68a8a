// SPDX-License-Identifier: MIT
#include "support/Events.h"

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
#include <gtest/gtest.h>

namespace moq::test {

QAction* menuAction(const QMainWindow& window, const char* name) {
    QAction* action = window.menuBar()->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << "no menu entry " << name;
    return action;
}

void triggerMenu(const QMainWindow& window, const char* name) {
    if (QAction* action = menuAction(window, name)) {
        action->trigger();
    }
}

void clickMenuCommand(QMainWindow& window, const char* name) {
    QMenuBar* bar = window.menuBar();
    if (QAction* action = menuAction(window, name)) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
    }
}

void clickListRow(QListWidget& list, int row) {
    QListWidgetItem* item = list.item(row);
    EXPECT_NE(item, nullptr) << list.objectName().toStdString() << " has no row " << row;
    if (!item) {
        return;
    }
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

} // namespace moq::test
