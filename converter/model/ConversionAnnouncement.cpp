// SPDX-License-Identifier: MIT
#include "converter/model/ConversionAnnouncement.h"

namespace moq {
namespace {

// Turns a conversion's outcome into one spoken line. A non-empty result comes first, with the
// history's lines after it; else the history text is spoken alone, and failing both, the result
// box's name and contents. appendLines does the joining: it cuts at CR LF, skips empty pieces and
// puts a space before a piece unless nothing is spoken yet.
void appendLines(std::string& spoken, const std::string& text) {
    for (std::size_t from = 0; from <= text.size();) {
        std::size_t end = text.find("\r\n", from);
        if (end == std::string::npos) {
            end = text.size();
        }
        if (end > from) {
            if (!spoken.empty()) {
                spoken += ' ';
            }
            spoken.append(text, from, end - from);
        }
        // After the last piece end is size(), so this passes size() and ends the loop.
        from = end + 2;
    }
}

} // namespace

std::string conversionAnnouncement(const ConversionOutcome& outcome, const ResultBox& box) {
    const bool wroteText1 = outcome.text1 && !outcome.text1->empty();
    std::string spoken;
    if (outcome.resultText && !outcome.resultText->empty()) {
        spoken = *outcome.resultText;
        if (wroteText1) {
            appendLines(spoken, *outcome.text1); // the history, after its result
        }
        return spoken;
    }
    // Without a result, a history box written is the notice.
    if (wroteText1) {
        appendLines(spoken, *outcome.text1);
        return spoken;
    }
    // A result the box kept is said as a result written is: one conversion,
    // one form. Only an empty box is named, so the blank is not lost.
    const std::string& shown = outcome.resultText ? *outcome.resultText : box.text;
    return shown.empty() ? box.name + ' ' + spokenText(shown) : shown;
}

std::string spokenText(const std::string& text) {
    return text.empty() ? std::string("空白") : text;
}

} // namespace moq
