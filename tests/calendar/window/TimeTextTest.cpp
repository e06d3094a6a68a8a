// SPDX-License-Identifier: MIT
// The clock's text: the locale's time of day without its zone.
#include "calendar/window/TimeText.h"
#include "CalendarWindowFixture.h"
#include "support/Rows.h"

#include <ostream>

namespace moq::test {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

// Checks the clock's text in two steps: format strings with the zone field taken out, and finished
// times in a given locale. The rows pass their formats in directly, and the later tests name their
// locale, so the machine's own settings do not choose the format.
struct FormatCase {
    const char* name;
    const char* format; // as a locale might give it
    const char* kept;
};

class ClockFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ClockFormat, DropsTheZoneFieldAndWhatSetsItApart) {
    EXPECT_EQ(timeFormatWithoutZone(QString::fromUtf8(GetParam().format)),
              QString::fromUtf8(GetParam().kept));
}

// Brackets, a comma or a space go with the zone, on whichever side it stands: a leading "t "
// leaves "HH:mm:ss".
constexpr FormatCase kFormats[] = {
    {"NoZone", "HH:mm:ss", "HH:mm:ss"},
    {"ZoneAfterSpace", "HH:mm:ss t", "HH:mm:ss"},
    {"ZoneInParentheses", "H:mm:ss (t)", "H:mm:ss"},
    {"LongZoneInBrackets", "Ah:mm:ss [tttt]", "Ah:mm:ss"},
    {"ZoneAfterComma", "h:mm:ss AP, t", "h:mm:ss AP"},
    {"ZoneFirst", "t HH:mm:ss", "HH:mm:ss"},
    {"QuotedTKept", "'Klock' H.mm:ss t", "'Klock' H.mm:ss"},
    {"JapaneseUnits", "H時mm分ss秒 t", "H時mm分ss秒"},
};

INSTANTIATE_TEST_SUITE_P(Formats, ClockFormat, ::testing::ValuesIn(kFormats), rowName);

TEST(ClockText, ThePosixLocalesTimeWithoutItsZone) {
    EXPECT_EQ(timeText({{2000, 2, 19}, 13, 5, 8}, QLocale::c()), QStringLiteral("13:05:08"));
}

// QTime accepts seconds 0 to 59 only, so second 60 is expected to read as 59.
TEST(ClockText, ALeapSecondIsTheSecondBeforeIt) {
    EXPECT_EQ(timeText({{2017, 1, 1}, 8, 59, 60}, QLocale::c()), QStringLiteral("08:59:59"));
    EXPECT_EQ(timeText({{2017, 1, 1}, 8, 59, 60}, QLocale(QLocale::Japanese, QLocale::Japan)),
              QStringLiteral("8時59分59秒"));
}

} // namespace
} // namespace moq::test
