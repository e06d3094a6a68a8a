// SPDX-License-Identifier: MIT
// The look-alike, the second line of bench/run.py --look: the least a Qt
// Widgets program with the look of MOQ's calendar window needs. A fixed
// window of the calendar's client size under a menu bar, one frame, fifty
// Japanese labels in Monapo (one of them the frame's caption, one the clock)
// and a one-second timer that moves the clock. It prints nothing; the probe
// sees it map and paint from outside.
#include "common/SecondClock.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>

namespace {

QFont designFont(int pixels) {
    QFont font;
    font.setFamily(QStringLiteral("Monapo"));
    font.setPixelSize(pixels);
    return font;
}

void buildMenuBar(QMenuBar* bar) {
    bar->setNativeMenuBar(false);
    QMenu* file = bar->addMenu(QStringLiteral("ファイル"));
    file->addAction(QStringLiteral("END"));
    bar->addAction(QStringLiteral("ザビロ"));
    QMenu* help = bar->addMenu(QStringLiteral("ヘルプ"));
    help->addAction(QStringLiteral("目次"));
    help->addAction(QStringLiteral("バージョン情報"));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setFont(designFont(12));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("MOQ-ルック-"));
    buildMenuBar(window.menuBar());

    auto* client = new QWidget(&window);
    client->setFixedSize(350, 282);
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(128, 255, 128));
    client->setPalette(palette);
    window.setCentralWidget(client);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    auto* frame = new QFrame(client);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setGeometry(0, 0, 350, 225);
    auto* caption = new QLabel(QStringLiteral("カレンダー"), frame);
    caption->move(8, 2);

    // Forty-eight day labels in seven columns, the caption and the clock.
    const QFont dayFont = designFont(24);
    for (int i = 0; i < 48; ++i) {
        auto* label = new QLabel(QStringLiteral("%1日").arg(i % 31 + 1), frame);
        label->setFont(dayFont);
        label->setGeometry(8 + 48 * (i % 7), 36 + 26 * (i / 7), 48, 26);
    }
    auto* clock = new QLabel(frame);
    clock->setFont(designFont(15));
    clock->setAlignment(Qt::AlignRight | Qt::AlignTop);
    clock->setGeometry(230, 16, 112, 18);
    new SecondClock(clock);

    const int menuHeight = window.menuBar()->sizeHint().height();
    window.move(445, 73 - menuHeight);
    window.show();
    return QApplication::exec();
}
