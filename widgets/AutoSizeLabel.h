// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace moq {

// A label that sizes itself to its text. A centred one keeps its designed
// centre, a right-aligned one its right edge, any other its left edge.
class AutoSizeLabel : public QLabel {
    Q_OBJECT

public:
    AutoSizeLabel(const QString& text, const QRect& design, Qt::Alignment alignment,
                  const QFont& font, QWidget* parent);

    void setCaption(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitToText();
    bool keepsWidth(const QString& shown, const QString& next) const;

    double anchorX_; // the x that stays put, in logical pixels
    bool fitPending_ = false;
};

} // namespace moq
