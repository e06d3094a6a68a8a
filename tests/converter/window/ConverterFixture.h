// SPDX-License-Identifier: MIT
#pragma once

#include "converter/window/Form2.h"
#include "support/ConverterProbe.h"
#include "support/Events.h"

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

// The window a converter fixture opens, made before the probe that reads it.
struct ConverterWindow {
    std::unique_ptr<Form2> window = std::make_unique<Form2>();
};

// The converter opened on its own, active, with its controls found by name.
class ConverterFixture : public ::testing::Test,
                         protected ConverterWindow,
                         protected ConverterProbe {
protected:
    ConverterFixture() : ConverterProbe(*window) {}

    void SetUp() override {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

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
        if (check1()->isChecked() != on) {
            QTest::mouseClick(check1(), Qt::LeftButton);
        }
        ASSERT_EQ(check1()->isChecked(), on);
    }

    Form2* form = window.get();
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
