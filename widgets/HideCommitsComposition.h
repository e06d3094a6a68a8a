// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace moq {

// Text being composed in a window's text box is committed once when the
// window hides. With ibus, Qt 6.4 commits it twice there: Qt inserts its own
// copy, then asks ibus to reset, and ibus commits the engine's copy too, to
// the same box, which stays Qt's focus object until the window system has
// moved the focus. So before the window hides, the box gives up the focus
// as a click elsewhere in the window would make it: Qt commits the
// composition, and ibus's copy finds no box to go to. The box has the focus
// again when the window is shown. Qt 6.8 commits once by itself, and there
// this does nothing.
class HideCommitsComposition : public QObject {
    Q_OBJECT

public:
    // Whether the Qt loaded commits twice: 6.4 does, 6.8 does not. The
    // canary, tests/system/compose_with_ibus.py, tells for each Qt.
    static bool qtCommitsTwice();

    // Made with the window as its parent; the window calls beforeHide.
    explicit HideCommitsComposition(QWidget& window);

    void beforeHide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusChanged(QWidget* now);

    QWidget& window_;
    QPointer<QWidget> box_;     // the focused text box, watched for compositions
    bool composing_ = false;    // in box_
    QPointer<QWidget> refocus_; // the box that gave up the focus for the hide
};

} // namespace moq
