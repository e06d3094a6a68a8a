// SPDX-License-Identifier: MIT
#pragma once

#include "shell/ToolWindow.h"

namespace moq {

// The converter window "MOQ-ザビロ-".
class Form2 : public ToolWindow {
    Q_OBJECT

public:
    explicit Form2(Shell& shell);

    void mainmenu_Click();
};

} // namespace moq
