// SPDX-License-Identifier: MIT
// The clock label and the window caption while minimised.
#include "CalendarWindowFixture.h"
#include "calendar/window/TimeText.h"

#include <ostream>
#include <vector>

namespace moq::test {
namespace {

// The numbers a text shows, in any script's digits.
std::vector<int> numbersIn(const QString& text) {
    std::vector<int> numbers;
    bool inNumber = false;
    for (const QChar c : text) {
        if (!c.isDigit()) {
            inNumber = false;
            continue;
        }
        if (!inNumber) {
            numbers.push_back(0);
            inNumber = true;
        }
        numbers.back() = numbers.back() * 10 + c.digitValue();
    }
    return numbers;
}

// Hours (24- or 12-hour), minutes and seconds, and nothing else: no date.
void expectTime(const QString& shown, int hour, int minute, int second) {
    const std::vector<int> numbers = numbersIn(shown);
    const std::vector<int> time24 = {hour, minute, second};
    const std::vector<int> time12 = {hour % 12 == 0 ? 12 : hour % 12, minute, second};
    EXPECT_TRUE(numbers == time24 || numbers == time12) << shown.toStdString();
}

using CalendarClock = CalendarWindow;

TEST_F(CalendarClock, StartsWithTheTimeOfTheStartAndFollowsTheClockAtEachTick) {
    startOn(2000, 2, 19, 13, 5, 8);
    expectTime(text("labelTime"), 13, 5, 8);

    clock.advanceSeconds(1);
    tick(form->clockTimer());
    expectTime(text("labelTime"), 13, 5, 9);

    clock.set(2000, 2, 19, 7, 42, 30);
    tick(form->clockTimer());
    expectTime(text("labelTime"), 7, 42, 30);
}

struct FormatCase {
    const char* name;
    const char* format; // as a locale might give it
    const char* kept;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class ClockFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ClockFormat, DropsTheZoneFieldAndWhatSetsItApart) {
    EXPECT_EQ(timeFormatWithoutZone(QString::fromUtf8(GetParam().format)),
              QString::fromUtf8(GetParam().kept));
}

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

INSTANTIATE_TEST_SUITE_P(Formats, ClockFormat, ::testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClockText, ThePosixLocalesTimeWithoutItsZone) {
    EXPECT_EQ(timeText({{2000, 2, 19}, 13, 5, 8}, QLocale::c()), QStringLiteral("13:05:08"));
}

using MinimisedCaption = CalendarWindow;

TEST_F(MinimisedCaption, ShowsTodayWhileMinimisedAndTheNameWhenRestored) {
    startOn(2000, 2, 19);
    form->showMinimized();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("2/19(土)"));
    form->showNormal();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("MOQ-ポムリ-"));
}

TEST_F(MinimisedCaption, IsReadFromTheClockWhenMinimisedAndThenKept) {
    startOn(2000, 2, 19);
    clock.set(2000, 3, 5);
    form->showMinimized();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("3/5(日)"));
    clock.set(2000, 3, 6);
    tick(form->clockTimer());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("3/5(日)"));
}

} // namespace
} // namespace moq::test
