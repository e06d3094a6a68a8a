// SPDX-License-Identifier: MIT
#include "converter/window/HistoryBox.h"

#include <QLibraryInfo>
#include <QMimeData>
#include <QVersionNumber>

namespace moq {

HistoryBox::HistoryBox(QWidget* parent) : QPlainTextEdit(parent) {}

bool HistoryBox::qtCrashesOnPasteWithoutFormats() {
    // The Qt loaded, not the one built against: a build on 6.4.2 may run on a
    // later Qt.
    const QVersionNumber qt = QLibraryInfo::version();
    return qt >= QVersionNumber(6, 4, 0) && qt < QVersionNumber(6, 4, 3);
}

void HistoryBox::insertFromMimeData(const QMimeData* source) {
    if (qtCrashesOnPasteWithoutFormats() && source->formats().isEmpty()) {
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

} // namespace moq
