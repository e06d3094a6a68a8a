// SPDX-License-Identifier: MIT
#pragma once

namespace moq {

// Gives our own widgets the roles a screen reader needs to read them well:
// a caption frame is a group named by its caption, the day cells are the
// items of a list, a notification is a notification, and a described
// button is described at the moment it is read; a line edit answers every
// request for its words and lines (LineEditAccessible). Install once, after the
// application is made.
void installAccessibleRoles();

} // namespace moq
