// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

namespace moq {

// Arrow keys step through a list, the grid or a row of buttons faster than
// a screen reader can say each place, and it queues every one: 90 keys
// 15 ms apart were said for over a minute. A move of the focus within the
// group the last one moved in (a list's items, a panel's buttons) is told
// at once when it is the first for a while, and the quick ones after it
// once the keys pause, for where they rest, with the choice made; a move
// into another control is told at once. Anything else told meanwhile
// first tells the held move, so the order stays as it was. A screen
// reader says nothing of a focus on the place it already stands on, so
// keys that come back to where they began are heard through the first.
class SettledFocus : public QObject {
    Q_OBJECT

public:
    using Send = std::function<void(QAccessibleEvent*)>;

    // How long the focus rests before it is told, and how soon a step
    // after another is a quick one: longer than a repeated key's gap,
    // shorter than a user notices.
    static constexpr int kRestMs = 120;

    SettledFocus(Send send, QObject* parent);

    // Takes an update: holds it, or tells what it holds and then the update.
    void take(QAccessibleEvent* event);

private:
    struct Held {
        QPointer<QObject> object;
        int child = -1;
        QAccessible::Event type = QAccessible::Focus;
    };

    static QObject* groupOf(QObject* object, int child);
    bool holdsChoiceOf(const QAccessibleEvent* event) const;
    void tell();
    void send(const Held& held);

    Send send_;
    QTimer rest_;
    QElapsedTimer sinceStep_;
    QPointer<QObject> lastGroup_;
    std::optional<Held> focus_;
    std::optional<Held> choice_;
};

} // namespace moq
