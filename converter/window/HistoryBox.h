// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>

namespace moq {

// The multi-line history box. When nobody owns the clipboard or the primary
// selection, X11 still hands Qt a clipboard, one without a single format.
// Qt 6.4.0 to 6.4.2 read its first format unchecked (QTBUG-110070, mended in
// 6.4.3 and 6.5.0): Ctrl+V, Shift+Insert or a middle click would crash the
// program. On those versions such a paste inserts nothing here; on the others
// Qt pastes as it does in any QPlainTextEdit.
class HistoryBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit HistoryBox(QWidget* parent);

    // Whether the Qt this runs on crashes on a paste without formats.
    static bool qtCrashesOnPasteWithoutFormats();

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace moq
