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

struct LocaleCase {
    const char* name;
    const char* locale;
    const char* shown; // 13:05:08
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.name;
}

class ClockText : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(ClockText, TheLocalesTimeWithoutZoneOrItsPunctuation) {
    const LocaleCase& c = GetParam();
    const QString shown =
        timeText({{2000, 2, 19}, 13, 5, 8}, QLocale(QString::fromLatin1(c.locale)));
    EXPECT_EQ(shown, QString::fromUtf8(c.shown));
}

constexpr LocaleCase kLocales[] = {
    {"Posix", "C", "13:05:08"},
    {"Japanese", "ja_JP", "13時05分08秒"},
    {"AmericanTwelveHour", "en_US", "1:05:08 PM"},
    {"ZoneInParentheses", "ca_ES", "13:05:08"},
    {"ZoneInBrackets", "yue_HK", "下午1:05:08"},
    {"ZoneAfterComma", "be_BY", "13:05:08"},
    {"ZoneFirst", "zh_HK", "下午1:05:08"},
    {"QuotedTextKept", "nds_DE", "Klock 13.05:08"},
};

INSTANTIATE_TEST_SUITE_P(Locales, ClockText, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return std::string(info.param.name); });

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
