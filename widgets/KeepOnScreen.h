// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace moq {

// Opens a top-level window at the place it asks for, unless some of it,
// frame included, would lie off its screen's available area: then it moves
// the least distance that brings it wholly on (placedInside). Made with the
// window as its parent, before the window is first shown.
class KeepOnScreen : public QObject {
    Q_OBJECT

public:
    explicit KeepOnScreen(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Placement { NotShown, AwaitingFrame, Placed };

    void keepOnScreen();

    QWidget& window_;
    Placement placement_ = Placement::NotShown;
    QRect placed_; // where the window was put, without its frame
};

} // namespace moq
