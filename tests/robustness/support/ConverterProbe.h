// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace moq {
class Form2;
}

namespace moq::test {

// The converter window's controls, found by name, and what they show.
class ConverterProbe {
public:
    explicit ConverterProbe(const Form2& form);

    QListWidget* list1;
    QListWidget* list2;
    QLineEdit* text2;
    QLineEdit* text3;
    QPlainTextEdit* text1;
    QCheckBox* check1;
    QPushButton* command1;
    QPushButton* command2;

    // Texts, colours, selections, scroll positions, the check box and the
    // focus: all that must survive hiding the window.
    QStringList snapshot() const;
};

} // namespace moq::test
