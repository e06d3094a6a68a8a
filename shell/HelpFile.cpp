// SPDX-License-Identifier: MIT
#include "shell/HelpFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace moq {

QStringList helpFileCandidates() {
    const QString name = QStringLiteral("MOQ.hlp");
    const QDir programDir(QCoreApplication::applicationDirPath());
    QStringList paths{programDir.filePath(name),
                      programDir.filePath(QStringLiteral("../share/moq/") + name)};
    const QString installed = QStringLiteral(MOQ_DATADIR "/") + name;
    if (!paths.contains(installed)) {
        paths << installed;
    }
    return paths;
}

QString findHelpFile(const QStringList& candidates) {
    for (const QString& path : candidates) {
        const QFileInfo info(path);
        if (info.isFile() && info.isReadable()) {
            return info.absoluteFilePath();
        }
    }
    return {};
}

} // namespace moq
