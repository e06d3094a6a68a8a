// SPDX-License-Identifier: MIT
#include "calendar/window/AutoSizeLabel.h"

#include <cmath>

namespace moq {

// Keeps a label as large as its text while one point of its design rectangle stays put: the left
// edge, the centre or the right edge, by alignment. The constructor works out that point once, and
// each new caption is placed from it. The alignment and font must be set before the first fit,
// which reads both.
AutoSizeLabel::AutoSizeLabel(const QString& text, const QRect& design, Qt::Alignment alignment,
                             const QFont& font, QWidget* parent)
    : QLabel(text, parent) {
    setFont(font);
    setAlignment(alignment | Qt::AlignTop);
    if (alignment & Qt::AlignHCenter) {
        anchorX_ = design.x() + design.width() / 2.0;
    } else if (alignment & Qt::AlignRight) {
        anchorX_ = design.x() + design.width();
    } else {
        anchorX_ = design.x();
    }
    // Sets the top edge, which fitToText() keeps from then on.
    move(design.topLeft());
    fitToText();
}

void AutoSizeLabel::setCaption(const QString& text) {
    if (text == this->text()) {
        return;
    }
    setText(text);
    fitToText();
}

void AutoSizeLabel::fitToText() {
    const QSize size = sizeHint();
    double left = anchorX_;
    if (alignment() & Qt::AlignHCenter) {
        // A design x of 100 and width of 80 anchor at 140; a text 50 wide then starts at 115.
        left = anchorX_ - size.width() / 2.0;
    } else if (alignment() & Qt::AlignRight) {
        left = anchorX_ - size.width();
    }
    setGeometry(static_cast<int>(std::lround(left)), y(), size.width(), size.height());
}

} // namespace moq
