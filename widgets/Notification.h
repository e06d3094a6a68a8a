// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <QtGlobal>

#include <chrono>

namespace moq {

// Says texts through a screen reader without moving the focus: an unpainted
// 1 × 1 widget of the window, which asks Qt to announce each text.
//
// Qt 6.8 and later announce a text by its own event. Before 6.8, Qt has no
// such event: each text gets an unpainted 1 × 1 child of its own, which
// shows itself with the text as the name of a label in it and is read as a
// notification. A screen reader reads the text only when it comes to the
// event, and it takes
// a later event of the same object for a repeat: so one object for every
// text would be read with a newer text, twice, or not at all by a reader
// that falls behind. A child hides once a reader has had time to read it,
// so that nothing old is read as a line of the window, and every child goes
// with the window's hiding, so showing the window again says nothing old.
class Notification : public QWidget {
    Q_OBJECT

public:
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Orca 43 reads a text when it comes to the event, on a busy machine up
    // to about 3 s later, and reads it as well when it is hidden by then:
    // only the text must still be there. Shown for a moment, for readers
    // that look at what is showing; hidden before a user who heard it can
    // review the window.
    static constexpr std::chrono::milliseconds kShownFor{1000};
    // Kept hidden a while longer for a reader far behind.
    static constexpr std::chrono::milliseconds kKeptFor{30000};
#endif

    explicit Notification(QWidget* parent);

    void announce(const QString& text);

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
#endif
};

} // namespace moq
