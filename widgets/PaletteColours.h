// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>

#include <initializer_list>
#include <utility>

class QWidget;

namespace moq {

// Gives a widget colours of its own for some roles: its other roles keep
// following the application's palette.
void setPaletteColours(QWidget& widget,
                       std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours);
void setPaletteColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);

} // namespace moq
