// SPDX-License-Identifier: MIT
#include "widgets/QtFaults.h"

#include <QLibraryInfo>
#include <QVersionNumber>

namespace moq::qtFaults {
namespace {

// The newest Qt each fault was seen on; the canaries check it on each Qt.
bool seenUpTo(int major, int minor) {
    return QLibraryInfo::version() < QVersionNumber(major, minor + 1);
}

} // namespace

bool textSearchHangs() {
    return seenUpTo(6, 8);
}

bool lineEditAttributeRunsAreEmpty() {
    return seenUpTo(6, 8);
}

bool lineEditCharacterRectsIgnoreScrolling() {
    return seenUpTo(6, 8);
}

bool readOnlyLineEditIsEditable() {
    return seenUpTo(6, 8);
}

bool hidesAreToldForEachChild() {
    return seenUpTo(6, 8);
}

bool menuBarTakesHeldAltCopiesAsATap() {
    return seenUpTo(6, 8);
}

} // namespace moq::qtFaults
