// SPDX-License-Identifier: MIT
#pragma once

#include <QKeyEvent>

namespace moq {

// A key pressed with Alt or Ctrl is a command, never text: Qt's text boxes
// would type the letter of an Alt key, which means nothing in our windows.
// A box hands its base class the key without its text, so the box's own
// commands (Ctrl+A, Ctrl+Z, Ctrl+Left) still work and nothing is typed.
// AltGr, the key that types on many keyboards, is neither Alt nor Ctrl.
bool typesUnderAltOrCtrl(const QKeyEvent& event);

// The same key, without its text.
QKeyEvent withoutText(const QKeyEvent& event);

// Sends the key to `handle` without its text when Alt or Ctrl is held, as it
// is otherwise, and leaves `event` accepted as the handler left it.
template <typename Handler> void handleWithoutModifiedText(QKeyEvent* event, Handler handle) {
    if (!typesUnderAltOrCtrl(*event)) {
        handle(event);
        return;
    }
    QKeyEvent command = withoutText(*event);
    handle(&command);
    event->setAccepted(command.isAccepted());
}

} // namespace moq
