// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/model/Colour.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace moq {

// The button-text colour is whatever the system palette says at the time.
inline QColor toQColor(const Colour& colour) {
    if (colour.isButtonText()) {
        return QGuiApplication::palette().color(QPalette::ButtonText);
    }
    return QColor(colour.red, colour.green, colour.blue);
}

} // namespace moq
