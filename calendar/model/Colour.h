// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace moq {

// A text or background colour. The system button-text colour is a colour of
// its own, kept apart from black RGB(0,0,0), because a holiday rule paints a
// cell black on purpose.
struct Colour {
    enum class Kind : std::uint8_t { Rgb, ButtonText };

    Kind kind = Kind::Rgb;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    static constexpr Colour rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return Colour{Kind::Rgb, r, g, b};
    }
    static constexpr Colour buttonText() { return Colour{Kind::ButtonText, 0, 0, 0}; }

    constexpr bool isButtonText() const { return kind == Kind::ButtonText; }
    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

namespace colours {
inline constexpr Colour red = Colour::rgb(255, 0, 0);
inline constexpr Colour blue = Colour::rgb(0, 0, 255);
inline constexpr Colour yellow = Colour::rgb(255, 255, 0);
inline constexpr Colour white = Colour::rgb(255, 255, 255);
inline constexpr Colour black = Colour::rgb(0, 0, 0);
inline constexpr Colour buttonText = Colour::buttonText();
} // namespace colours

static_assert(colours::buttonText != colours::black,
              "the second-Monday rule's black must stay apart from the reset colour");

} // namespace moq
