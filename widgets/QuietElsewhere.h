// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/SettledFocus.h"

#include <QAccessible>
#include <QObject>

class QCoreApplication;

namespace moq {

// A screen reader handles every update Qt tells it, in turn, and asks the
// program back about each: a step in a year list also told of the old
// item's deselection, the scroll bar's value and the text of the boxes the
// choice rewrote, and 90 quick keys kept Orca busy for over a minute. Only
// what the user meets at the focus is told: a control's text while it has
// the focus (a result elsewhere is announced), no scroll bar's value (the
// item or line reached is told), and in a list of one choice, the new
// choice and not the old one's end. What shows on screen is untouched; a
// reader that looks at a box later reads its text as it stands.
//
// Qt has no public way to hold an update back, so our handler sits in Qt's
// update handler slot (QAccessible::installUpdateHandler) for good and
// hands on every update it keeps, once, to the handler it replaced or Qt's
// own way, through SettledFocus, which tells quick steps once. A handler put
// in the slot later (QuietHides) hands on to it.
class QuietElsewhere : public QObject {
    Q_OBJECT

public:
    // One per application, its child.
    explicit QuietElsewhere(QCoreApplication* app);
    ~QuietElsewhere() override;
    QuietElsewhere(const QuietElsewhere&) = delete;
    QuietElsewhere& operator=(const QuietElsewhere&) = delete;

    // Whether a screen reader is told of this update.
    static bool told(QAccessibleEvent* event);

private:
    static void update(QAccessibleEvent* event);
    void handOn(QAccessibleEvent* event) const;

    QAccessible::UpdateHandler replaced_ = nullptr;
    SettledFocus* settled_;
};

// Makes the application's QuietElsewhere; call once it is made, however
// often, and before installQuietHides.
void installQuietElsewhere();

} // namespace moq
