// SPDX-License-Identifier: MIT
#include "widgets/TextBoundaries.h"

#include <QStringView>
#include <QTextBoundaryFinder>

#include <vector>

namespace moq {
namespace {

// The pieces between the finder's boundaries; for lines, only the
// boundaries where a line must break.
std::vector<TextSpan> piecesFound(const QString& text, QTextBoundaryFinder::BoundaryType type) {
    std::vector<TextSpan> result;
    const int size = static_cast<int>(text.size());
    QTextBoundaryFinder finder(type, text);
    int start = 0;
    while (start < size) {
        int end = static_cast<int>(finder.toNextBoundary());
        if (end == -1) {
            end = size; // the finder's -1: no boundary left before the end
        }
        const bool mustBreak = finder.boundaryReasons() & QTextBoundaryFinder::MandatoryBreak;
        if (type == QTextBoundaryFinder::Line && !mustBreak && end < size) {
            continue;
        }
        result.push_back({start, end});
        start = end;
    }
    return result;
}

bool isIdeographic(QStringView piece) {
    if (piece.isEmpty()) {
        return false;
    }
    for (const char32_t c : piece.toUcs4()) {
        if (QChar::script(c) != QChar::Script_Han) {
            return false;
        }
    }
    return true;
}

// Qt's words with ideographs side by side joined: Unicode's rules end a word
// after each ideograph, where a reader would spell 昭和 out.
std::vector<TextSpan> wordsOf(const QString& text) {
    std::vector<TextSpan> result;
    bool previousIdeographic = false;
    for (const TextSpan& piece : piecesFound(text, QTextBoundaryFinder::Word)) {
        const bool ideographic =
            isIdeographic(QStringView(text).sliced(piece.start, piece.end - piece.start));
        if (ideographic && previousIdeographic) {
            result.back().end = piece.end;
        } else {
            result.push_back(piece);
        }
        previousIdeographic = ideographic;
    }
    return result;
}

std::vector<TextSpan> piecesOf(const QString& text, QAccessible::TextBoundaryType boundary) {
    switch (boundary) {
    case QAccessible::CharBoundary:
        return piecesFound(text, QTextBoundaryFinder::Grapheme);
    case QAccessible::WordBoundary:
        return wordsOf(text);
    case QAccessible::SentenceBoundary:
        return piecesFound(text, QTextBoundaryFinder::Sentence);
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        return piecesFound(text, QTextBoundaryFinder::Line);
    case QAccessible::NoBoundary:
        break;
    }
    if (text.isEmpty()) {
        return {};
    }
    return {TextSpan{0, static_cast<int>(text.size())}};
}

} // namespace

TextSpan textSpanAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
    const int size = static_cast<int>(text.size());
    if (offset == -1) {
        offset = size;
    }
    if (offset < 0 || offset > size) {
        return {};
    }
    const std::vector<TextSpan> pieces = piecesOf(text, boundary);
    for (const TextSpan& piece : pieces) {
        if (piece.start <= offset && offset < piece.end) {
            return piece;
        }
    }
    // The caret at the end stands in the last word or line, past the last
    // character.
    if (boundary != QAccessible::CharBoundary && !pieces.empty()) {
        return pieces.back();
    }
    return {size, size};
}

TextSpan textSpanBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
    const TextSpan at = textSpanAt(text, offset, boundary);
    TextSpan result;
    if (at.start < 0) {
        return result;
    }
    for (const TextSpan& piece : piecesOf(text, boundary)) {
        if (piece.end <= at.start) {
            result = piece;
        }
    }
    return result;
}

TextSpan textSpanAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
    const TextSpan at = textSpanAt(text, offset, boundary);
    if (at.start < 0) {
        return {};
    }
    for (const TextSpan& piece : piecesOf(text, boundary)) {
        if (piece.start >= at.end) {
            return piece;
        }
    }
    return {};
}

} // namespace moq
