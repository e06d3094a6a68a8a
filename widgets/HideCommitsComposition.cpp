// SPDX-License-Identifier: MIT
#include "widgets/HideCommitsComposition.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLibraryInfo>
#include <QVersionNumber>
#include <QWidget>

namespace moq {

bool HideCommitsComposition::qtCommitsTwice() {
    // The Qt loaded, not the one built against: a build on 6.4 may run on a
    // later Qt.
    return QLibraryInfo::version() < QVersionNumber(6, 8);
}

HideCommitsComposition::HideCommitsComposition(QWidget& window)
    : QObject(&window), window_(window) {
    if (qtCommitsTwice()) {
        window_.installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { focusChanged(now); });
    }
}

void HideCommitsComposition::focusChanged(QWidget* now) {
    if (box_) {
        box_->removeEventFilter(this);
    }
    box_ = nullptr;
    composing_ = false;
    if (now && now->window() == &window_ && now->testAttribute(Qt::WA_InputMethodEnabled)) {
        box_ = now;
        box_->installEventFilter(this);
    }
}

void HideCommitsComposition::beforeHide() {
    if (composing_ && box_ && box_->hasFocus()) {
        refocus_ = box_;
        box_->clearFocus();
    }
}

bool HideCommitsComposition::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_ && event->type() == QEvent::InputMethod) {
        composing_ = !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty();
    } else if (watched == &window_ && event->type() == QEvent::Show && refocus_) {
        // Not yet active: the box is given the focus when the window is.
        refocus_->setFocus(Qt::OtherFocusReason);
        refocus_ = nullptr;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace moq
