// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/TextBoundaries.h"

#include <QAccessibleWidget>

class QLineEdit;

namespace moq {

// A line edit as a screen reader reads it, as Qt's own gives it (the name
// from its buddy label, editable text, caret, selection, editing), without
// the faults of Qt's own in qtFaults: where Qt's search never returns for
// some texts and offsets ("昭和51年" at 0, "1976" at its end, and the
// reader's request freezes the program) the pieces are found by
// TextBoundaries, elsewhere by Qt's own search; the whole text is one run of
// attributes, so a reader that speaks the line run by run speaks all of it;
// each character is where it is drawn, also when the text is scrolled; and a
// read-only box is not editable. Qt's own line edit interface is not public:
// while this Qt has any of these faults, ours stands in for all of it.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit);

    // Whether this Qt's own line edit has one of the faults above.
    static bool neededOnThisQt();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* lineEdit() const;
    // What a reader may read: nothing of a password.
    QString readableText() const;
    enum class Where { Before, At, After };
    QString piece(Where where, int offset, QAccessible::TextBoundaryType boundaryType,
                  int* startOffset, int* endOffset) const;
};

} // namespace moq
