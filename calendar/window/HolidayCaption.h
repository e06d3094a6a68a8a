// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/AutoSizeLabel.h"

namespace moq {

// Label8, the month's holidays under the grid: read by a screen reader as
// the calendar's footer, not as a label, so that no reader takes it for the
// label of the frame it stands in, in the months whose caption is long and
// not in the others. Its text is its name, as shown.
class HolidayCaption : public AutoSizeLabel {
    Q_OBJECT

public:
    HolidayCaption(const QString& text, const QRect& design, const QFont& font, QWidget* parent);
};

} // namespace moq
