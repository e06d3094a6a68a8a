// SPDX-License-Identifier: MIT
#include "converter/window/HistoryBox.h"

#include <QMimeData>

namespace moq {

HistoryBox::HistoryBox(QWidget* parent) : QPlainTextEdit(parent) {}

void HistoryBox::insertFromMimeData(const QMimeData* source) {
    if (source->formats().isEmpty()) {
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

} // namespace moq
