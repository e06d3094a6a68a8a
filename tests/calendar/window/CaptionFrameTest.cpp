// SPDX-License-Identifier: MIT
// The calendar's frames as a screen reader finds them: groups named by the
// caption in their border.
#include "CalendarWindowFixture.h"

#include <QAccessible>

#include <utility>

namespace moq::test {
namespace {

using CaptionFrames = CalendarWindow;

TEST_F(CaptionFrames, TheFramesAreGroupsNamedByTheirCaptions) {
    startOn(2026, 12, 20);
    for (const auto& [name, caption] :
         {std::pair{"Frame1_1", "カレンダー"}, std::pair{"Frame2", "月選択"}}) {
        SCOPED_TRACE(name);
        QAccessibleInterface* group =
            QAccessible::queryAccessibleInterface(child(QString::fromLatin1(name)));
        EXPECT_EQ(group->role(), QAccessible::Grouping);
        EXPECT_EQ(group->text(QAccessible::Name), QString::fromUtf8(caption));
    }
}

} // namespace
} // namespace moq::test
