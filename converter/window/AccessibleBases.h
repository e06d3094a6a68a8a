// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>

namespace moq {

// The accessible interfaces a newer Qt has, as bases that are empty where
// this Qt lacks them: a selection of children from Qt 6.5, attributes of
// the whole object from Qt 6.8.
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
using SelectionBase = QAccessibleSelectionInterface;
#else
struct SelectionBase {};
#endif

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
using AttributesBase = QAccessibleAttributesInterface;
#else
struct AttributesBase {};
#endif

} // namespace moq
