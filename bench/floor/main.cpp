// SPDX-License-Identifier: MIT
// The floor MOQ's start and idle are measured against: a minimal Qt Widgets
// window of about MOQ's size and content. A main window with a menu bar, a
// group box, fifty labels at 9 pt (one of them a clock) and a one-second
// timer that moves the clock; Qt's default font, palette and style. It
// prints nothing; the probe sees it map and paint from outside.
#include "common/SecondClock.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    QMenuBar* bar = window.menuBar();
    bar->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"));
    bar->addAction(QStringLiteral("Switch"));
    QMenu* help = bar->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("Contents"));
    help->addAction(QStringLiteral("About"));

    auto* box = new QGroupBox(QStringLiteral("Calendar"));
    auto* grid = new QGridLayout(box);
    QFont font;
    font.setPointSize(9);
    QLabel* clock = nullptr;
    for (int i = 0; i < 50; ++i) {
        auto* label = new QLabel(QString::number(i + 1));
        label->setFont(font);
        grid->addWidget(label, i / 7, i % 7);
        clock = label;
    }
    window.setCentralWidget(box);

    new SecondClock(clock);

    window.show();
    return QApplication::exec();
}
