// SPDX-License-Identifier: MIT
#pragma once

namespace moq {

// A widget that hides hides every visible widget under it, and Qt tells a
// screen reader so for each of them: hiding the calendar frame told it 63
// times. Only the topmost is told; the showing again is told for each, so
// that what a reader looked up meanwhile is corrected. Install once, after
// the application is made, before anything else hooks Qt's accessibility
// updates.
void installQuietHides();

} // namespace moq
