// SPDX-License-Identifier: MIT
#include "converter/window/Form2.h"

#include "shell/Shell.h"

namespace moq {
namespace {

ToolWindow::Design design() {
    return {QStringLiteral("MOQ-ザビロ-"), QStringLiteral("MOQ-ザビロ-"),
            QRect(3345, 2460, 4050, 4110), QColor(255, 128, 128),
            QStringLiteral("mainmenu"),    QStringLiteral("ポムリ")};
}

} // namespace

Form2::Form2(Shell& shell) : ToolWindow(shell, design(), [this] { mainmenu_Click(); }) {
    setObjectName(QStringLiteral("Form2"));
}

void Form2::mainmenu_Click() {
    shell().showCalendar();
}

} // namespace moq
