// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

#include <functional>

class QWidget;

// Waits of the tests that run on a real display or a real clock. Each ends
// as soon as what it waits for has happened; the limit only bounds a failure,
// and is wide enough for the sanitizer build on a machine busy with others.
namespace moq::test {

inline constexpr int displayWaitMs = 90'000;

// Whether the condition came true within the limit, events processed meanwhile.
bool waitUntil(const std::function<bool()>& condition);

// Whether the window was shown on the screen within the limit.
bool waitExposed(QWidget* window);

// Whether the window became the active one within the limit.
bool waitActive(QWidget* window);

// What `grab` takes once the display has drawn it: two grabs in a row agree
// and `drawn` holds for them. The test fails, and the last grab is returned,
// if that does not happen within the limit.
QImage grabWhenDrawn(const std::function<QImage()>& grab,
                     const std::function<bool(const QImage&)>& drawn);

// The window with its menu bar as the X server shows it, once drawn: its
// client area's own background shows in its bottom-right corner.
QImage grabWindowWhenDrawn(const QWidget& window);

} // namespace moq::test
