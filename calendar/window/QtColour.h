// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

#include <concepts>

namespace moq {

// A colour of a design: red, green and blue, or the system button-text colour.
template <typename C>
concept DesignColour = requires(const C& colour) {
    { colour.red } -> std::convertible_to<int>;
    { colour.green } -> std::convertible_to<int>;
    { colour.blue } -> std::convertible_to<int>;
    { colour.isButtonText() } -> std::convertible_to<bool>;
};

// The button-text colour is whatever the application palette says at the time.
template <DesignColour C> QColor toQColor(const C& colour) {
    if (colour.isButtonText()) {
        return QGuiApplication::palette().color(QPalette::ButtonText);
    }
    return QColor(colour.red, colour.green, colour.blue);
}

} // namespace moq
