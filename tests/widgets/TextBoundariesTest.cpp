// SPDX-License-Identifier: MIT
// The pieces of a text a screen reader asks for, worked out by hand from
// Unicode's rules: a character is what a reader reads as one (a flag, an
// emoji sequence, a Hangul syllable of jamo, a letter with its marks); words
// are words, spaces and signs, with a number's separators inside it and
// ideographs side by side one word, so "昭和51年" is 昭和 | 51 | 年.
#include "widgets/TextBoundaries.h"
#include "support/Rows.h"

#include <gtest/gtest.h>

#include <ostream>

namespace moq {

void PrintTo(const TextSpan& span, std::ostream* os) {
    *os << span.start << "-" << span.end;
}

namespace test {
namespace {

using moq::test::PrintTo;

constexpr TextSpan kNone{-1, -1};

struct PieceRow {
    const char* name;
    const char16_t* text;
    QAccessible::TextBoundaryType boundary;
    int offset;
    TextSpan at, before, after;
};

class TextPieces : public ::testing::TestWithParam<PieceRow> {};

TEST_P(TextPieces, AtBeforeAndAfterTheOffset) {
    const PieceRow& row = GetParam();
    const QString text = QString::fromUtf16(row.text);
    EXPECT_EQ(textSpanAt(text, row.offset, row.boundary), row.at);
    EXPECT_EQ(textSpanBefore(text, row.offset, row.boundary), row.before);
    EXPECT_EQ(textSpanAfter(text, row.offset, row.boundary), row.after);
}

constexpr auto kChar = QAccessible::CharBoundary;
constexpr auto kWord = QAccessible::WordBoundary;
constexpr auto kSentence = QAccessible::SentenceBoundary;
constexpr auto kLine = QAccessible::LineBoundary;
constexpr auto kParagraph = QAccessible::ParagraphBoundary;
constexpr auto kWhole = QAccessible::NoBoundary;

INSTANTIATE_TEST_SUITE_P(
    Rows, TextPieces,
    ::testing::Values(
        // 1976 | 年
        PieceRow{"word_1976nen_first", u"1976年", kWord, 0, {0, 4}, kNone, {4, 5}},
        PieceRow{"word_1976nen_inside_digits", u"1976年", kWord, 3, {0, 4}, kNone, {4, 5}},
        PieceRow{"word_1976nen_nen", u"1976年", kWord, 4, {4, 5}, {0, 4}, kNone},
        PieceRow{"word_1976nen_end", u"1976年", kWord, 5, {4, 5}, {0, 4}, kNone},
        PieceRow{"word_1976nen_minus_one_is_the_end", u"1976年", kWord, -1, {4, 5}, {0, 4}, kNone},
        PieceRow{"word_1976nen_past_the_end", u"1976年", kWord, 6, kNone, kNone, kNone},
        PieceRow{"word_1976nen_minus_two", u"1976年", kWord, -2, kNone, kNone, kNone},
        // 昭和 | 51 | 年
        PieceRow{"word_showa51_first", u"昭和51年", kWord, 0, {0, 2}, kNone, {2, 4}},
        PieceRow{"word_showa51_digits", u"昭和51年", kWord, 2, {2, 4}, {0, 2}, {4, 5}},
        PieceRow{"word_showa51_end", u"昭和51年", kWord, 5, {4, 5}, {2, 4}, kNone},
        PieceRow{"word_heisei_gannen_is_one_word", u"平成元年", kWord, 0, {0, 4}, kNone, kNone},
        PieceRow{"word_heisei_gannen_end", u"平成元年", kWord, 4, {0, 4}, kNone, kNone},
        PieceRow{"word_1976_end", u"1976", kWord, 4, {0, 4}, kNone, kNone},
        // 1976 | " " | abc | "."
        // 1,000.5 | 年
        PieceRow{"word_number_with_separators", u"1,000.5年", kWord, 0, {0, 7}, kNone, {7, 8}},
        PieceRow{"word_number_at_its_point", u"1,000.5年", kWord, 5, {0, 7}, kNone, {7, 8}},
        PieceRow{"word_space_between", u"1976 abc.", kWord, 4, {4, 5}, {0, 4}, {5, 8}},
        PieceRow{"word_full_stop", u"1976 abc.", kWord, 8, {8, 9}, {5, 8}, kNone},
        PieceRow{"word_empty", u"", kWord, 0, {0, 0}, kNone, kNone},
        PieceRow{"word_empty_past_the_end", u"", kWord, 1, kNone, kNone, kNone},
        // a | 𝄞 (two units, a sign) | b
        PieceRow{"word_surrogate_pair", u"a\U0001D11Eb", kWord, 1, {1, 3}, {0, 1}, {3, 4}},
        PieceRow{"char_first", u"1976", kChar, 0, {0, 1}, kNone, {1, 2}},
        PieceRow{"char_last", u"1976", kChar, 3, {3, 4}, {2, 3}, kNone},
        PieceRow{"char_end_is_past_the_last", u"1976", kChar, 4, {4, 4}, {3, 4}, kNone},
        PieceRow{"char_empty", u"", kChar, 0, {0, 0}, kNone, kNone},
        PieceRow{"char_high_surrogate", u"a\U0001D11Eb", kChar, 1, {1, 3}, {0, 1}, {3, 4}},
        PieceRow{"char_low_surrogate", u"a\U0001D11Eb", kChar, 2, {1, 3}, {0, 1}, {3, 4}},
        PieceRow{"char_with_its_mark", u"e\u0301t", kChar, 0, {0, 2}, kNone, {2, 3}},
        // a | 🇯🇵 (two regional indicators, four units) | b
        PieceRow{"char_flag", u"a\U0001F1EF\U0001F1F5b", kChar, 1, {1, 5}, {0, 1}, {5, 6}},
        PieceRow{
            "char_flag_second_half", u"a\U0001F1EF\U0001F1F5b", kChar, 3, {1, 5}, {0, 1}, {5, 6}},
        // a | 👨‍👩‍👧 (three emoji joined by ZWJ, eight units) | b
        PieceRow{"char_zwj_sequence",
                 u"a\U0001F468\u200D\U0001F469\u200D\U0001F467b",
                 kChar,
                 1,
                 {1, 9},
                 {0, 1},
                 {9, 10}},
        PieceRow{"char_zwj_sequence_inside",
                 u"a\U0001F468\u200D\U0001F469\u200D\U0001F467b",
                 kChar,
                 6,
                 {1, 9},
                 {0, 1},
                 {9, 10}},
        // 한 | 가, each a syllable of conjoining jamo
        PieceRow{
            "char_hangul_jamo", u"\u1112\u1161\u11AB\u1100\u1161", kChar, 0, {0, 3}, kNone, {3, 5}},
        PieceRow{"char_hangul_jamo_last",
                 u"\u1112\u1161\u11AB\u1100\u1161",
                 kChar,
                 4,
                 {3, 5},
                 {0, 3},
                 kNone},
        PieceRow{"char_cr_lf_is_one", u"一\r\n二", kChar, 2, {1, 3}, {0, 1}, {3, 4}},
        // 昭和。 | 平成.␣ | 1.5 令和
        PieceRow{
            "sentence_wide_stop", u"昭和。平成. 1.5 令和", kSentence, 0, {0, 3}, kNone, {3, 7}},
        PieceRow{"sentence_narrow_stop_and_space",
                 u"昭和。平成. 1.5 令和",
                 kSentence,
                 6,
                 {3, 7},
                 {0, 3},
                 {7, 13}},
        PieceRow{"sentence_decimal_point_ends_none",
                 u"昭和。平成. 1.5 令和",
                 kSentence,
                 8,
                 {7, 13},
                 {3, 7},
                 kNone},
        PieceRow{"sentence_ends_at_a_line_break", u"一\n二", kSentence, 2, {2, 3}, {0, 2}, kNone},
        // 一\r\n | 二\n
        PieceRow{"line_first", u"一\r\n二\n", kLine, 1, {0, 3}, kNone, {3, 5}},
        PieceRow{"line_second", u"一\r\n二\n", kLine, 3, {3, 5}, {0, 3}, kNone},
        PieceRow{"line_end_is_in_the_last", u"一\r\n二\n", kLine, 5, {3, 5}, {0, 3}, kNone},
        PieceRow{"line_single", u"昭和51年", kLine, 5, {0, 5}, kNone, kNone},
        PieceRow{"paragraph_as_lines", u"一\r\n二\n", kParagraph, 2, {0, 3}, kNone, {3, 5}},
        PieceRow{"whole_inside", u"1976", kWhole, 2, {0, 4}, kNone, kNone},
        PieceRow{"whole_end", u"1976", kWhole, 4, {0, 4}, kNone, kNone},
        PieceRow{"whole_past_the_end", u"1976", kWhole, 5, kNone, kNone, kNone},
        PieceRow{"whole_empty", u"", kWhole, 0, {0, 0}, kNone, kNone}),
    rowName);

} // namespace
} // namespace test
} // namespace moq
