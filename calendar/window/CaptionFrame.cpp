// SPDX-License-Identifier: MIT
#include "calendar/window/CaptionFrame.h"

#include "widgets/AccessibleRoles.h"
#include "widgets/PaletteColours.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPainter>

namespace moq {
namespace {

// A group named by its caption.
class GroupAccessible : public QAccessibleWidget {
public:
    // Accepting only a CaptionFrame is what makes the cast in text() valid.
    explicit GroupAccessible(CaptionFrame* frame)
        : QAccessibleWidget(frame, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        // An accessible name set on the frame wins. Otherwise the caption is read from the label
        // on each request, so a changed caption needs no update here.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<CaptionFrame*>(widget())->captionLabel()->text();
        }
        return QAccessibleWidget::text(t);
    }
};

} // namespace

CaptionFrame::CaptionFrame(const QString& caption, const QColor& background, const QFont& font,
                           QWidget* parent)
    : QFrame(parent), caption_(new QLabel(caption, this)) {
    installAccessibleFor<CaptionFrame, GroupAccessible>();
    setPaletteColours(*this, {{QPalette::Window, background}});
    setAutoFillBackground(true);
    setFont(font);
    caption_->setFont(font);
    caption_->setAutoFillBackground(true); // hides the border line behind it
    // Must follow setFont(), since the size comes from the text in that font; paintEvent() places
    // the border by this height.
    caption_->adjustSize();
    caption_->move(8, 0);
}

void CaptionFrame::paintEvent(QPaintEvent* /*event*/) {
    // An etched border through the middle of the caption line.
    QPainter painter(this);
    const int top = caption_->height() / 2;
    // One pixel short on each side, because the light rectangle is shifted by one and drawRect()
    // with a thin pen covers one pixel more than the given size. In a frame 100 wide the dark
    // lines span x 0 to 98 and the light ones 1 to 99.
    const QRect outer(0, top, width() - 1, height() - top - 1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(outer.adjusted(1, 1, 0, 0));
}

} // namespace moq
