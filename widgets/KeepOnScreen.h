// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace moq {

// Keeps a top-level window where it stands, its client area's corner at one
// place: on its first show at the place it asks for, unless some of it,
// frame included, would lie off its screen's available area (then it moves
// the least distance that brings it wholly on, placedInside); on every later
// show where it stood when it was hidden, after any drag. Some window
// managers put the frame, not the client, at the place asked for, or move a
// window while it is hidden: once the frame is known the client is put back.
// Made with the window as its parent, before the window is first shown.
class KeepOnScreen : public QObject {
    Q_OBJECT

public:
    explicit KeepOnScreen(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Placement { NotShown, AwaitingFrame, Placed };

    void shown();
    void settle();

    QWidget& window_;
    Placement placement_ = Placement::NotShown;
    bool firstShow_ = true;
    bool opening_ = false; // the first show, until placed
    bool exposed_ = false; // on the screen in this show
    QPoint place_;         // where the client area's corner stands, without the frame
    int putBacks_ = 0;     // moves back to place_ in this show, once framed
};

} // namespace moq
