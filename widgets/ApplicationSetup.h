// SPDX-License-Identifier: MIT
#pragma once

class QApplication;

namespace moq {

// What the program sets on its application before any window is made, the
// same for the program and for the tests' windows: the designed palette
// (the style is set before the application, see setDesignedStyle), the
// design font, Qt's own texts in Japanese, and no end when the last window
// hides.
void setUpApplication(QApplication& app);

} // namespace moq
