// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QString>

namespace moq {

// A piece of a text, start inclusive, end exclusive, in UTF-16 units as a
// screen reader counts; -1 and -1 where there is none.
struct TextSpan {
    int start = -1;
    int end = -1;

    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// The pieces a screen reader asks of a text, found in one walk over it, so
// that every request ends whatever the text. A character is a code point
// (both halves of a surrogate pair) with the marks that follow it; a word is
// a run of digits, of letters, of spaces or of other signs; a sentence ends
// after its stop and the spaces behind it, or at a line break; lines and
// paragraphs end after a line break. Offset -1 means the end, as Qt has it;
// the end belongs to the last piece, except for characters. Offsets past the
// text give no piece.
TextSpan textSpanAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
TextSpan textSpanBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
TextSpan textSpanAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary);

} // namespace moq
