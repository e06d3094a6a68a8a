// SPDX-License-Identifier: MIT
#include "widgets/TextBoundaries.h"

#include <vector>

namespace moq {
namespace {

char32_t codePointAt(const QString& text, int i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    }
    return c.unicode();
}

int widthOf(char32_t c) {
    return QChar::requiresSurrogates(c) ? 2 : 1;
}

bool isBreak(char32_t c) {
    return c == U'\n' || c == U'\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 ||
           c == 0x2029;
}

bool isMark(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing || c == 0x200D;
}

bool isSpace(char32_t c) {
    return !isBreak(c) && QChar::isSpace(c);
}

// Stops that end a sentence on their own; the narrow ones only before a
// space, so that "1.5" stays one.
bool isWideStop(char32_t c) {
    return c == 0x3002 || c == 0xFF0E || c == 0xFF01 || c == 0xFF1F || c == 0xFF61 || c == 0x2026;
}

bool isNarrowStop(char32_t c) {
    return c == U'.' || c == U'!' || c == U'?';
}

bool isClosing(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Punctuation_Close || category == QChar::Punctuation_FinalQuote ||
           c == U'"' || c == U'\'';
}

enum class WordKind { Digit, Letter, Space, Other };

WordKind wordKindOf(char32_t c) {
    if (isBreak(c) || QChar::isSpace(c)) {
        return WordKind::Space;
    }
    if (QChar::isNumber(c)) {
        return WordKind::Digit;
    }
    if (QChar::isLetter(c) || isMark(c)) {
        return WordKind::Letter;
    }
    return WordKind::Other;
}

// A character and the code point it starts with.
struct Character {
    TextSpan span;
    char32_t first;
};

std::vector<Character> charactersOf(const QString& text) {
    std::vector<Character> result;
    const int size = static_cast<int>(text.size());
    int i = 0;
    while (i < size) {
        const int start = i;
        const char32_t first = codePointAt(text, i);
        i += widthOf(first);
        if (first == U'\r' && i < size && text.at(i) == u'\n') {
            ++i; // CR LF is one line break
        } else if (!isBreak(first)) {
            while (i < size && isMark(codePointAt(text, i))) {
                i += widthOf(codePointAt(text, i));
            }
        }
        result.push_back({{start, i}, first});
    }
    return result;
}

// Characters joined into pieces: a new piece starts before a character
// where `startsPiece` says so.
template <typename StartsPiece>
std::vector<TextSpan> joined(const std::vector<Character>& characters, StartsPiece startsPiece) {
    std::vector<TextSpan> result;
    for (const Character& c : characters) {
        const bool starts = startsPiece(c); // asked of every character: it keeps a state
        if (result.empty() || starts) {
            result.push_back(c.span);
        } else {
            result.back().end = c.span.end;
        }
    }
    return result;
}

std::vector<TextSpan> wordsOf(const std::vector<Character>& characters) {
    WordKind previous = WordKind::Space;
    return joined(characters, [&previous](const Character& c) {
        const WordKind kind = wordKindOf(c.first);
        const bool starts = kind != previous;
        previous = kind;
        return starts;
    });
}

std::vector<TextSpan> sentencesOf(const std::vector<Character>& characters) {
    bool afterBreak = false;
    bool afterStop = false;
    bool ended = false;
    return joined(characters, [&](const Character& c) {
        const char32_t first = c.first;
        const bool stopOrSpace = isWideStop(first) || isNarrowStop(first) || isSpace(first);
        const bool starts = afterBreak || (ended && !stopOrSpace && !isClosing(first));
        if (starts) {
            afterStop = ended = false;
        }
        if (isWideStop(first)) {
            afterStop = ended = true;
        } else if (isNarrowStop(first)) {
            afterStop = true;
        } else if (afterStop && isSpace(first)) {
            ended = true;
        } else if (!(afterStop && isClosing(first))) {
            afterStop = ended = false;
        }
        afterBreak = isBreak(first);
        return starts;
    });
}

std::vector<TextSpan> linesOf(const std::vector<Character>& characters) {
    bool afterBreak = false;
    return joined(characters, [&afterBreak](const Character& c) {
        const bool starts = afterBreak;
        afterBreak = isBreak(c.first);
        return starts;
    });
}

std::vector<TextSpan> piecesOf(const QString& text, QAccessible::TextBoundaryType boundary) {
    const std::vector<Character> characters = charactersOf(text);
    switch (boundary) {
    case QAccessible::CharBoundary: {
        std::vector<TextSpan> result;
        for (const Character& c : characters) {
            result.push_back(c.span);
        }
        return result;
    }
    case QAccessible::WordBoundary:
        return wordsOf(characters);
    case QAccessible::SentenceBoundary:
        return sentencesOf(characters);
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        return linesOf(characters);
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
