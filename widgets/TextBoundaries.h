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

// The pieces a screen reader asks of a text, as Qt's QTextBoundaryFinder
// finds them (Unicode's rules, UAX #29 and #14): a character is a grapheme
// (a flag, an emoji sequence, a Hangul syllable of jamo, a letter and its
// marks), a word is a word or the run between two ("1,000.5" is one), except
// that ideographs side by side are one word, so that "昭和51年" reads
// 昭和 | 51 | 年; a sentence is a sentence; lines and paragraphs end after a
// line break. Offset -1 means the end, as Qt has it; the end belongs to the
// last piece, except for characters. Offsets past the text give no piece.
TextSpan textSpanAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
TextSpan textSpanBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
TextSpan textSpanAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary);

} // namespace moq
