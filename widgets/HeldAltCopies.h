// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace moq {

// While a screen reader listens to keys, Qt's accessibility bridge holds
// each key the window system sends until the reader has answered, and then
// sends the window a copy of it, which carries no time. The menu bar has
// seen the key by then: it learns of Alt's press by the press's shortcut
// override, which the bridge does not hold, and of the release through a
// filter of its own on the application, which comes before the bridge's.
// On a busy machine the copy of the press comes after the real release;
// the menu bar takes the copies for a second tap and leaves the keyboard
// mode the first one gave it, so the next Right moved in the window
// instead of to the next menu. Ahead of the menu bar's filter on the
// window, this one keeps the copy's shortcut override, and with it the
// second tap, from the menu bar. A key sent by the program itself goes
// through.
class HeldAltCopies : public QObject {
    Q_OBJECT

public:
    // Made after the window's menu bar, so its filter on the window comes
    // first; the window is its parent.
    explicit HeldAltCopies(QWidget& window);

    // Runs `send`, whose Alt keys are the program's own and go through.
    void own(const std::function<void()>& send);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int uncopied_ = 0; // presses of Alt from the window system whose copy may still come
    bool own_ = false;
};

} // namespace moq
