// SPDX-License-Identifier: MIT
#include "converter/model/EraYear.h"
#include "support/Rows.h"

#include <gtest/gtest.h>

#include <ostream>

namespace moq {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

// A year with both of its spellings, which differ only for the second to ninth year of an era.
struct EraCase {
    const char* name;
    int year;
    const char* result; // EraYearText
    const char* label;  // EraListLabel
};

class EraYearTexts : public ::testing::TestWithParam<EraCase> {};

// The list pads a single digit with an ASCII space, so 1990 is 平成2年 as a result but \"平成 2年\" as a
// label. The first year is 元年 in both.
TEST_P(EraYearTexts, ResultHasNoSpaceAndListPadsSingleDigits) {
    EXPECT_EQ(EraYearText(GetParam().year), GetParam().result);
    EXPECT_EQ(EraListLabel(GetParam().year), GetParam().label);
}

// The number is the year minus 1925 for 昭和 and minus 1988 for 平成, so 1988 gives 63 and 1989 starts
// again. 2043 is needed because someone born in 2020 finishes university then, 平成55年. Years before
// 1926 give an empty text in both forms.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, EraYearTexts,
    ::testing::Values(EraCase{"ShowaFirst1926", 1926, "昭和元年", "昭和元年"},
                      EraCase{"Showa2_1927", 1927, "昭和2年", "昭和 2年"},
                      EraCase{"Showa9_1934", 1934, "昭和9年", "昭和 9年"},
                      EraCase{"Showa10_1935", 1935, "昭和10年", "昭和10年"},
                      EraCase{"ShowaLast1988", 1988, "昭和63年", "昭和63年"},
                      EraCase{"HeiseiFirst1989", 1989, "平成元年", "平成元年"},
                      EraCase{"Heisei2_1990", 1990, "平成2年", "平成 2年"},
                      EraCase{"Heisei9_1997", 1997, "平成9年", "平成 9年"},
                      EraCase{"Heisei10_1998", 1998, "平成10年", "平成10年"},
                      EraCase{"Heisei32_2020", 2020, "平成32年", "平成32年"},
                      EraCase{"HeiseiGoesOn2043", 2043, "平成55年", "平成55年"},
                      EraCase{"NoEraBefore1926", 1925, "", ""}, EraCase{"NoEraForZero", 0, "", ""}),
    rowName);

} // namespace
} // namespace moq
