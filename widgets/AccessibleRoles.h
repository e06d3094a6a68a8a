// SPDX-License-Identifier: MIT
#pragma once

namespace moq {

// Gives the widgets both windows use the roles a screen reader needs to read
// them well: a notification is a notification, and a line edit answers every
// request for its words and lines (LineEditAccessible). Install once, after
// the application is made.
void installAccessibleRoles();

} // namespace moq
