// SPDX-License-Identifier: MIT
#include "widgets/AutoSizeLabel.h"

#include <cmath>

namespace moq {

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
    move(design.topLeft());
    fitToText();
}

void AutoSizeLabel::setCaption(const QString& text) {
    if (text == this->text()) {
        return;
    }
    const bool sameWidth = !fitPending_ && keepsWidth(this->text(), text);
    setText(text);
    if (!sameWidth) {
        fitToText();
    }
}

bool AutoSizeLabel::keepsWidth(const QString& shown, const QString& next) const {
    // The clock's digits change every second but rarely its width: compare
    // the changed characters' advances instead of laying the text out. The
    // design fonts have no kerning; italic glyphs may overhang, so measure.
    if (shown.size() != next.size() || font().italic()) {
        return false;
    }
    const QFontMetrics metrics = fontMetrics();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i] != next[i] &&
            (shown[i].isSurrogate() || next[i].isSurrogate() ||
             metrics.horizontalAdvance(shown[i]) != metrics.horizontalAdvance(next[i]))) {
            return false;
        }
    }
    return true;
}

void AutoSizeLabel::showEvent(QShowEvent* event) {
    if (fitPending_) {
        fitToText();
    }
    QLabel::showEvent(event);
}

void AutoSizeLabel::fitToText() {
    // Measuring loads the font: a hidden label waits until it is shown, so
    // the calendar frame, hidden for its first second, costs nothing at start.
    if (!isVisible()) {
        fitPending_ = true;
        return;
    }
    fitPending_ = false;
    const QSize size = sizeHint();
    double left = anchorX_;
    if (alignment() & Qt::AlignHCenter) {
        left = anchorX_ - size.width() / 2.0;
    } else if (alignment() & Qt::AlignRight) {
        left = anchorX_ - size.width();
    }
    const QRect fitted(static_cast<int>(std::lround(left)), y(), size.width(), size.height());
    // A clock tick rarely changes the size; an unchanged geometry costs nothing.
    if (fitted != geometry()) {
        setGeometry(fitted);
    }
}

} // namespace moq
