// SPDX-License-Identifier: MIT
#pragma once

#include "converter/window/Form2.h"

#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace moq::test {

// The converter opened on its own, active, with its controls found by name.
class ConverterFixture : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<Form2>();
        window->show();
        form = window.get();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        list1 = child<QListWidget>("List1");
        list2 = child<QListWidget>("List2");
        text1 = child<QPlainTextEdit>("Text1");
        text2 = child<QLineEdit>("Text2");
        text3 = child<QLineEdit>("Text3");
        check1 = child<QCheckBox>("Check1");
        command1 = child<QPushButton>("Command1");
        command2 = child<QPushButton>("Command2");
    }

    template <typename T> T* child(const char* name) const {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    static void clickItem(QListWidget* list, int row) {
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }

    // Row of the selected item, -1 while none is.
    static int selectedRow(const QListWidget* list) {
        const QList<QListWidgetItem*> items = list->selectedItems();
        return items.isEmpty() ? -1 : list->row(items.first());
    }

    static QColor textColour(const QWidget* box) { return box->palette().color(QPalette::Text); }

    // Typed at the end of the box, as an input method commits Japanese text.
    static void typeInto(QLineEdit* box, const QString& text) {
        QTest::keyClick(box, Qt::Key_End);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
    }

    static void eraseAll(QLineEdit* box) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
    }

    void setHistory(bool on) {
        if (check1->isChecked() != on) {
            QTest::mouseClick(check1, Qt::LeftButton);
        }
        ASSERT_EQ(check1->isChecked(), on);
    }

    // The history box shows the model's CR LF lines as lines.
    static QString shown(const std::string& text) {
        return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }

    std::unique_ptr<Form2> window;
    Form2* form = nullptr;
    QListWidget* list1 = nullptr;
    QListWidget* list2 = nullptr;
    QPlainTextEdit* text1 = nullptr;
    QLineEdit* text2 = nullptr;
    QLineEdit* text3 = nullptr;
    QCheckBox* check1 = nullptr;
    QPushButton* command1 = nullptr;
    QPushButton* command2 = nullptr;
};

// Text1's design text as the box shows it: five lines, each ended.
inline QString startUpNoticeShown() {
    return QStringLiteral("履歴を表示出来るのは\n"
                          "1947(昭和22年)～2000(平成12年)\n"
                          "までです。\n"
                          "早生まれの方は\n"
                          "お生まれになった前年をご覧下さい\n");
}

inline constexpr QColor kRed(255, 0, 0);
inline constexpr QColor kBlack(0, 0, 0);

} // namespace moq::test
