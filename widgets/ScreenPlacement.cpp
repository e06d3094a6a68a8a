// SPDX-License-Identifier: MIT
#include "widgets/ScreenPlacement.h"

namespace moq {
namespace {

// One axis: [start, start + length) against [first, first + room).
int placedOnAxis(int start, int length, int first, int room) {
    if (length >= room || start < first) {
        return first;
    }
    if (start + length > first + room) {
        return first + room - length;
    }
    return start;
}

} // namespace

QPoint placedInside(const QRect& frame, const QRect& available) {
    return QPoint(placedOnAxis(frame.x(), frame.width(), available.x(), available.width()),
                  placedOnAxis(frame.y(), frame.height(), available.y(), available.height()));
}

} // namespace moq
