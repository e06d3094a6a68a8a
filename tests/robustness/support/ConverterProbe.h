// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <set>
#include <string>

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

// What a year box may hold: nothing, a list item, a conversion result, or
// the last text the user typed into it.
class YearBoxTexts {
public:
    explicit YearBoxTexts(std::set<QString> listedAndConverted)
        : allowed_(std::move(listedAndConverted)) {}

    void typed(const QString& text) { typed_ = text; }
    bool allows(const QString& text) const {
        return text.isEmpty() || allowed_.contains(text) || (typed_ && *typed_ == text);
    }

private:
    std::set<QString> allowed_;
    std::optional<QString> typed_;
};

// Text2: List1's items, which are also every result of 年号→西暦.
YearBoxTexts westernBoxTexts(const ConverterProbe& probe);
// Text3: List2's items and every result of 西暦→年号.
YearBoxTexts eraBoxTexts(const ConverterProbe& probe);

} // namespace moq::test
