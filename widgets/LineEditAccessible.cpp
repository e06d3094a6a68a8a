// SPDX-License-Identifier: MIT
#include "widgets/LineEditAccessible.h"

#include "widgets/QtFaults.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

namespace moq {

LineEditAccessible::LineEditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

bool LineEditAccessible::neededOnThisQt() {
    return qtFaults::textSearchHangs() || qtFaults::lineEditAttributeRunsAreEmpty() ||
           qtFaults::lineEditCharacterRectsIgnoreScrolling() ||
           qtFaults::readOnlyLineEditIsEditable();
}

QLineEdit* LineEditAccessible::lineEdit() const {
    return static_cast<QLineEdit*>(widget());
}

QString LineEditAccessible::readableText() const {
    return lineEdit()->echoMode() == QLineEdit::Normal ? lineEdit()->text() : QString();
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString LineEditAccessible::text(QAccessible::Text t) const {
    QString result;
    if (t == QAccessible::Value) {
        const QLineEdit::EchoMode echo = lineEdit()->echoMode();
        if (echo == QLineEdit::Normal) {
            result = lineEdit()->text();
        } else if (echo != QLineEdit::NoEcho) {
            result = QString(lineEdit()->text().size(), QLatin1Char('*'));
        }
    }
    if (result.isEmpty()) {
        result = QAccessibleWidget::text(t);
    }
    if (result.isEmpty() && t == QAccessible::Description) {
        result = lineEdit()->placeholderText();
    }
    return result;
}

void LineEditAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    QString accepted = text;
    if (const QValidator* validator = lineEdit()->validator()) {
        int position = 0;
        if (validator->validate(accepted, position) != QValidator::Acceptable) {
            return;
        }
    }
    lineEdit()->setText(accepted);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !lineEdit()->isReadOnly();
    s.readOnly = lineEdit()->isReadOnly();
    s.passwordEdit = lineEdit()->echoMode() != QLineEdit::Normal;
    s.selectableText = true;
    return s;
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0) {
        return;
    }
    // Without a selection both are -1, and Qt's bridge answers the caret.
    *startOffset = lineEdit()->selectionStart();
    *endOffset = *startOffset + lineEdit()->selectionLength();
}

int LineEditAccessible::selectionCount() const {
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        lineEdit()->deselect();
    }
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
    }
}

int LineEditAccessible::cursorPosition() const {
    return lineEdit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
    lineEdit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset) {
        return QString();
    }
    return readableText().mid(startOffset, endOffset - startOffset);
}

QString LineEditAccessible::piece(Where where, int offset,
                                  QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                  int* endOffset) const {
    if (lineEdit()->echoMode() != QLineEdit::Normal) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    if (offset == -2) {
        offset = cursorPosition();
    }
    if (!qtFaults::textSearchHangs()) {
        // Qt's own search, as Qt's line edit asks it.
        switch (where) {
        case Where::Before:
            return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset,
                                                              endOffset);
        case Where::At:
            return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset,
                                                          endOffset);
        case Where::After:
            return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset,
                                                             endOffset);
        }
    }
    const QString text = readableText();
    TextSpan span;
    switch (where) {
    case Where::Before:
        span = textSpanBefore(text, offset, boundaryType);
        break;
    case Where::At:
        span = textSpanAt(text, offset, boundaryType);
        break;
    case Where::After:
        span = textSpanAfter(text, offset, boundaryType);
        break;
    }
    *startOffset = span.start;
    *endOffset = span.end;
    return span.start < 0 ? QString() : text.mid(span.start, span.end - span.start);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    return piece(Where::Before, offset, boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    return piece(Where::After, offset, boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    return piece(Where::At, offset, boundaryType, startOffset, endOffset);
}

int LineEditAccessible::characterCount() const {
    return static_cast<int>(lineEdit()->text().size());
}

QRect LineEditAccessible::characterRect(int offset) const {
    const QString shown = lineEdit()->displayText();
    const TextSpan character = textSpanAt(shown, offset, QAccessible::CharBoundary);
    if (offset < 0 || character.start == character.end) {
        return QRect();
    }
    const QFontMetrics metrics(lineEdit()->font());
    const int width =
        metrics.horizontalAdvance(shown.mid(character.start, character.end - character.start));
    if (width == 0) {
        return QRect();
    }
    // The caret's rectangle, drawn around the caret, is where the scrolled
    // text stands; each character is measured from it.
    const QRectF caret = lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    const int caretAt = lineEdit()->cursorPosition();
    const qreal x = caret.center().x() + metrics.horizontalAdvance(shown.left(character.start)) -
                    metrics.horizontalAdvance(shown.left(caretAt));
    const QRect local(qRound(x), qRound(caret.top()), width, qRound(caret.height()));
    return QRect(lineEdit()->mapToGlobal(local.topLeft()), local.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    lineEdit()->setCursorPosition(endIndex);
    lineEdit()->setCursorPosition(startIndex);
}

QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run over the whole text: Qt's own answers an empty run at each
    // offset (qtFaults::lineEditAttributeRunsAreEmpty), and a reader joining
    // the runs into a line loses its last character ("197" for "1976").
    // Ours while ours stands in for Qt's (neededOnThisQt).
    const int count = characterCount();
    if (offset == -1) {
        offset = count;
    }
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
    } else {
        *startOffset = 0;
        *endOffset = count;
    }
    return QString();
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    lineEdit()->setText(lineEdit()->text().remove(startOffset, endOffset - startOffset));
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    lineEdit()->setText(lineEdit()->text().insert(offset, text));
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    lineEdit()->setText(lineEdit()->text().replace(startOffset, endOffset - startOffset, text));
}

} // namespace moq
