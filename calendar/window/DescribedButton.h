// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

#include <functional>

namespace moq {

// A push button whose name for a screen reader is asked for each time it is
// read, so it can follow what the button would do now: in the name, not the
// description, since a braille line leaves a button's description out.
class DescribedButton : public QPushButton {
    Q_OBJECT

public:
    DescribedButton(const QString& text, QWidget* parent);

    void setNamer(std::function<QString()> namer) { namer_ = std::move(namer); }
    // The namer's name, or else the text less the mnemonic.
    QString spokenName() const;

private:
    std::function<QString()> namer_;
};

} // namespace moq
