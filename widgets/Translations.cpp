// SPDX-License-Identifier: MIT
#include "widgets/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace moq {

// Loads qtbase_ja from Qt's own translations directory; if that fails, nothing is installed and
// the caller is not told.
void installJapaneseTranslations(QCoreApplication& app) {
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Parented to app, because installTranslator takes no ownership.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"), dir)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace moq
