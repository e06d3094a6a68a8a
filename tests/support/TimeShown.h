// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <vector>

namespace moq::test {

// The numbers a text shows, in any script's digits.
inline std::vector<int> numbersIn(const QString& text) {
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

// Whether a clock text shows this time of day, in whatever form the locale
// writes it: hours (24- or 12-hour), minutes and seconds, and nothing else.
inline bool showsTime(const QString& shown, int hour, int minute, int second) {
    const std::vector<int> numbers = numbersIn(shown);
    return numbers == std::vector<int>{hour, minute, second} ||
           numbers == std::vector<int>{hour % 12 == 0 ? 12 : hour % 12, minute, second};
}

} // namespace moq::test
