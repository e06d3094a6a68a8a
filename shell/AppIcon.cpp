// SPDX-License-Identifier: MIT
#include "shell/AppIcon.h"

namespace moq {

QIcon appIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/moq-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/moq-32.png"), QSize(32, 32));
    return icon;
}

} // namespace moq
