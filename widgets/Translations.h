// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;

namespace moq {

// Qt's own texts (context menus, standard buttons) in Japanese, whatever the
// system locale: every other text of the program is Japanese too.
void installJapaneseTranslations(QCoreApplication& app);

} // namespace moq
