// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>

namespace moq {

// Where a window whose frame covers `frame` goes so that it lies wholly in
// `available`: it stays where it is if it already does, otherwise it moves
// the least distance that brings it inside, and a window larger than the
// area keeps that side's first pixel on it. Returns the frame's new corner.
QPoint placedInside(const QRect& frame, const QRect& available);

} // namespace moq
