// SPDX-License-Identifier: MIT
// The clock both floors move once a second, as MOQ's clock moves: the one
// timer that keeps an idle window waking.
#pragma once

#include <QLabel>
#include <QObject>
#include <QTime>
#include <QTimer>

class SecondClock : public QObject {
public:
    explicit SecondClock(QLabel* label) : QObject(label), label_(label) {
        tick();
        connect(&timer_, &QTimer::timeout, this, &SecondClock::tick);
        timer_.start(1000);
    }

private:
    void tick() { label_->setText(QTime::currentTime().toString(QStringLiteral("H:mm:ss"))); }

    QLabel* label_;
    QTimer timer_;
};
