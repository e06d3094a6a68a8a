// SPDX-License-Identifier: MIT
#include "widgets/DescribedButton.h"

namespace moq {

DescribedButton::DescribedButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent) {}

} // namespace moq
