// SPDX-License-Identifier: MIT
#include "widgets/CrLfAsLineFeeds.h"

namespace moq {

QString crLfAsLineFeeds(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace moq
