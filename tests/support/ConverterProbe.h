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

    template <typename T = QWidget> T* child(const QString& name) const {
        return namedChild<T>(form_, name);
    }
    template <typename T = QWidget> T* child(const char* name) const {
        return child<T>(QString::fromLatin1(name));
    }

    QListWidget* list1() const { return list1_; }       // the Western years
    QListWidget* list2() const { return list2_; }       // the era years
    QLineEdit* text2() const { return text2_; }         // the Western year box
    QLineEdit* text3() const { return text3_; }         // the era year box
    QPlainTextEdit* text1() const { return text1_; }    // the history box
    QCheckBox* check1() const { return check1_; }       // 履歴表示
    QPushButton* command1() const { return command1_; } // 西暦→年号
    QPushButton* command2() const { return command2_; } // 年号→西暦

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
    QListWidget* list1_;
    QListWidget* list2_;
    QLineEdit* text2_;
    QLineEdit* text3_;
    QPlainTextEdit* text1_;
    QCheckBox* check1_;
    QPushButton* command1_;
    QPushButton* command2_;
};

// The converter showing the school history of 1976: its List1 row chosen,
// 履歴表示 checked and 西暦→年号 pressed.
void showHistoryOf1976(const ConverterProbe& probe);

} // namespace moq::test
