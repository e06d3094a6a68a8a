// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/AutoSizeLabel.h"

namespace moq {

// A self-sizing label that a screen reader reads as its window's status
// line, such as a clock: it has no focus and is never announced when it
// changes, but the reader's status-line command and its review read what it
// shows now, word by word.
class StatusLabel : public AutoSizeLabel {
    Q_OBJECT

public:
    StatusLabel(const QString& text, const QRect& design, Qt::Alignment alignment,
                const QFont& font, QWidget* parent);
};

} // namespace moq
