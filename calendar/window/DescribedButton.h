// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

#include <functional>

namespace moq {

// A push button whose description for a screen reader is asked for each
// time it is read, so it can follow what the button would do now.
class DescribedButton : public QPushButton {
    Q_OBJECT

public:
    DescribedButton(const QString& text, QWidget* parent);

    void setDescriber(std::function<QString()> describer) { describer_ = std::move(describer); }
    QString description() const { return describer_ ? describer_() : accessibleDescription(); }

private:
    std::function<QString()> describer_;
};

} // namespace moq
