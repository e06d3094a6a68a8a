// SPDX-License-Identifier: MIT
#pragma once

namespace moq::qtFaults {

// The faults of Qt that MOQ works around, each asked of the Qt the program
// runs on: seen on Qt 6.4 and 6.8, assumed gone from a newer Qt, which then
// gets Qt's own behaviour. Each has a canary test that fails as soon as a
// Qt's behaviour no longer matches its answer here.

// Qt's own text interface, which its line edit uses, takes the boundary
// finder's -1 for an offset inside the text and never returns from some
// word and sentence requests: "昭和51年" at 0, "1976" at its end.
bool textSearchHangs();

// Qt's own line edit answers an empty run of attributes at each offset, so
// a reader that joins the runs into the line loses its last character.
bool lineEditAttributeRunsAreEmpty();

// Qt's own line edit places each character as if the text were never
// scrolled: with the caret at the end of a long text, the last character
// lies outside the box.
bool lineEditCharacterRectsIgnoreScrolling();

// Qt's own line edit tells a read-only box as editable too.
bool readOnlyLineEditIsEditable();

// Qt tells a screen reader of every widget under a hidden one, each on its
// own, and calls an update handler once its own step before the handler
// (a table's model change) is done, as QuietHides relies on.
bool hidesAreToldForEachChild();

// Qt's menu bar takes the copies of a tap of Alt that Qt's accessibility
// bridge sends after holding the keys for a screen reader as a second tap,
// when the copy of the press comes after the real release.
bool menuBarTakesHeldAltCopiesAsATap();

} // namespace moq::qtFaults
