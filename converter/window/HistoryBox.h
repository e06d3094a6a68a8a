// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>

namespace moq {

// The multi-line history box. When nobody owns the clipboard or the primary
// selection, X11 still hands Qt a clipboard, one without a single format, and
// Qt 6.4's rich-text paste reads its first format unchecked: Ctrl+V,
// Shift+Insert or a middle click would crash the program. Such a paste
// inserts nothing here.
class HistoryBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit HistoryBox(QWidget* parent);

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace moq
