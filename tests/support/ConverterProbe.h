// SPDX-License-Identifier: MIT
#pragma once

#include "converter/window/Form2.h"
#include "support/NamedChild.h"

#include <QColor>
#include <QString>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace moq::test {

// Row of the selected item, -1 while none is.
int selectedRow(const QListWidget* list);
QColor textColour(const QWidget* box);

// The converter window's controls, found by name, and what they show.
class ConverterProbe {
public:
    explicit ConverterProbe(const Form2& form);

    template <typename T> T* child(const char* name) const {
        return namedChild<T>(form_, QString::fromLatin1(name));
    }

    QListWidget* list1;    // the Western years
    QListWidget* list2;    // the era years
    QLineEdit* text2;      // the Western year box
    QLineEdit* text3;      // the era year box
    QPlainTextEdit* text1; // the history box
    QCheckBox* check1;     // 履歴表示
    QPushButton* command1; // 西暦→年号
    QPushButton* command2; // 年号→西暦

    // Everything a command may write, to tell that nothing changed.
    struct State {
        QString text1, text2, text3;
        QColor colour2, colour3;
        int row1, row2;
        Qt::CheckState check;
        friend bool operator==(const State&, const State&) = default;
    };
    State state() const;

    // Where the user scrolled the two lists and the history box.
    struct Scrolls {
        int list1, list2, text1;
        friend bool operator==(const Scrolls&, const Scrolls&) = default;
    };
    Scrolls scrolls() const;

    // Texts, colours, selections, scroll positions, the check box and the
    // focus: all that must survive hiding the window.
    QStringList snapshot() const;

private:
    const Form2& form_;
};

} // namespace moq::test
