// SPDX-License-Identifier: MIT
#include "converter/model/ConversionAnnouncement.h"

namespace moq {
namespace {

std::string oneLine(const std::string& text) {
    std::string line;
    for (std::size_t from = 0;;) {
        const std::size_t end = text.find("\r\n", from);
        line.append(text, from, end == std::string::npos ? std::string::npos : end - from);
        if (end == std::string::npos) {
            return line;
        }
        line += ' ';
        from = end + 2;
    }
}

} // namespace

std::string conversionAnnouncement(const ConversionOutcome& outcome) {
    if (outcome.resultText && !outcome.resultText->empty()) {
        return *outcome.resultText;
    }
    // Without a result, a history box written is the notice.
    if (outcome.text1 && !outcome.text1->empty()) {
        return oneLine(*outcome.text1);
    }
    return {};
}

} // namespace moq
