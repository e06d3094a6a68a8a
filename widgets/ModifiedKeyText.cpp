// SPDX-License-Identifier: MIT
#include "widgets/ModifiedKeyText.h"

namespace moq {

bool typesUnderAltOrCtrl(const QKeyEvent& event) {
    return !event.text().isEmpty() &&
           (event.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) != Qt::NoModifier;
}

QKeyEvent withoutText(const QKeyEvent& event) {
    return QKeyEvent(event.type(), event.key(), event.modifiers(), event.nativeScanCode(),
                     event.nativeVirtualKey(), event.nativeModifiers(), QString(),
                     event.isAutoRepeat(), static_cast<quint16>(event.count()), event.device());
}

} // namespace moq
