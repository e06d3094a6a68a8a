// SPDX-License-Identifier: MIT
#include "widgets/StatusLabel.h"

#include "widgets/AccessibleRoles.h"
#include "widgets/TextBoundaries.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QStyle>

namespace moq {
namespace {

// A status bar named by the label's text, whose text a reader reads as it
// stands: Qt gives a label no text, and a review would keep the text it read
// first.
class StatusLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit StatusLabelAccessible(StatusLabel* label)
        : QAccessibleWidget(label, QAccessible::StatusBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? shown() : QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    // Read only, with no caret and no selection.
    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}

    QString text(int startOffset, int endOffset) const override {
        const QString all = shown();
        if (endOffset < 0 || endOffset > all.size()) {
            endOffset = static_cast<int>(all.size());
        }
        if (startOffset < 0 || startOffset >= endOffset) {
            return {};
        }
        return all.mid(startOffset, endOffset - startOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override {
        return piece(textSpanBefore(shown(), offset, boundaryType), startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override {
        return piece(textSpanAfter(shown(), offset, boundaryType), startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override {
        return piece(textSpanAt(shown(), offset, boundaryType), startOffset, endOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }

    QRect characterRect(int offset) const override {
        const QString all = shown();
        if (offset < 0 || offset >= all.size()) {
            return {};
        }
        const QFontMetrics metrics = label()->fontMetrics();
        const QRect line = textRect();
        const int left = line.left() + metrics.horizontalAdvance(all.left(offset));
        const QRect rect(left, line.top(), metrics.horizontalAdvance(all.mid(offset, 1)),
                         line.height());
        return QRect(label()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int k = 0; k < characterCount(); ++k) {
            if (characterRect(k).contains(point)) {
                return k;
            }
        }
        return -1;
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        // One run over the whole text.
        const bool inside = offset >= 0 && offset <= characterCount();
        *startOffset = inside ? 0 : -1;
        *endOffset = inside ? characterCount() : -1;
        return {};
    }

private:
    const QLabel* label() const { return static_cast<const QLabel*>(object()); }
    QString shown() const { return label()->text(); }

    // Where the label draws its one line, in its own pixels.
    QRect textRect() const {
        const QFontMetrics metrics = label()->fontMetrics();
        return QStyle::alignedRect(label()->layoutDirection(), label()->alignment(),
                                   QSize(metrics.horizontalAdvance(shown()), metrics.height()),
                                   label()->contentsRect());
    }

    QString piece(TextSpan span, int* startOffset, int* endOffset) const {
        *startOffset = span.start;
        *endOffset = span.end;
        return span.start < 0 ? QString() : shown().mid(span.start, span.end - span.start);
    }
};

} // namespace

StatusLabel::StatusLabel(const QString& text, const QRect& design, Qt::Alignment alignment,
                         const QFont& font, QWidget* parent)
    : AutoSizeLabel(text, design, alignment, font, parent) {
    installAccessibleFor<StatusLabel, StatusLabelAccessible>();
}

} // namespace moq
