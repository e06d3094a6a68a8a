// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>

class QLabel;

namespace moq {

// A frame with its caption in the top border, filled flat with its own
// background colour whatever the style; the caption is a label of its own.
class CaptionFrame : public QFrame {
    Q_OBJECT

public:
    CaptionFrame(const QString& caption, const QColor& background, const QFont& font,
                 QWidget* parent);

    QLabel* captionLabel() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* caption_; // the caption, over the top border
};

} // namespace moq
