// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace moq {

// The designs are in twips: 15 twips to a logical pixel at 96 DPI. Qt scales
// logical pixels for high-DPI screens.
constexpr int twips(int value) {
    return value / 15;
}
inline QPoint twipsPoint(int x, int y) {
    return QPoint(twips(x), twips(y));
}
inline QSize twipsSize(int w, int h) {
    return QSize(twips(w), twips(h));
}
inline QRect twipsRect(int x, int y, int w, int h) {
    return QRect(twipsPoint(x, y), twipsSize(w, h));
}

} // namespace moq
