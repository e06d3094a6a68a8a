// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

#include <memory>
#include <utility>
#include <vector>

namespace moq::test {

// Keys held as Qt's accessibility bridge holds them while a screen reader
// listens to keys: a filter on the application, made before the window's
// keys come, stops each key press and release from the window system, and
// sendCopies() posts to each receiver a copy made as the bridge makes it,
// as when the reader has answered.
class HeldKeys : public QObject {
public:
    HeldKeys() { QCoreApplication::instance()->installEventFilter(this); }

    void sendCopies() {
        for (auto& [receiver, copy] : held_) {
            if (receiver) {
                QCoreApplication::postEvent(receiver, copy.release());
            }
        }
        held_.clear();
        QCoreApplication::processEvents();
    }

    std::size_t held() const { return held_.size(); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!event->spontaneous() ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        held_.emplace_back(
            receiver, std::make_unique<QKeyEvent>(key->type(), key->key(), key->modifiers(),
                                                  key->nativeScanCode(), key->nativeVirtualKey(),
                                                  key->nativeModifiers(), key->text(),
                                                  key->isAutoRepeat(), key->count()));
        return true;
    }

private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QKeyEvent>>> held_;
};

} // namespace moq::test
