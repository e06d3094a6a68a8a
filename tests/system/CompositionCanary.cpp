// SPDX-License-Identifier: MIT
// Qt alone, without our windows: two windows, one shown at a time, that the
// entries of their menu bars switch as the program's do, the second with a
// text box. compose_with_ibus.py types into the box with a real input method,
// switches while the text is being composed and reads what the box holds:
// whether this Qt commits a composition twice when its window hides. The
// program says first whether HideCommitsComposition takes this Qt to do so.
#include "widgets/HideCommitsComposition.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    std::printf("commits twice: %s\n",
                moq::HideCommitsComposition::qtCommitsTwice() ? "yes" : "no");
    std::fflush(stdout);

    QMainWindow first;
    QMainWindow second;
    first.setWindowTitle(QStringLiteral("CANARY-A"));
    second.setWindowTitle(QStringLiteral("CANARY-B"));
    auto* box = new QLineEdit(&second);
    box->setAccessibleName(QStringLiteral("box"));
    second.setCentralWidget(box);
    for (QMainWindow* window : {&first, &second}) {
        QMainWindow* other = window == &first ? &second : &first;
        window->resize(300, 120);
        window->menuBar()->setNativeMenuBar(false);
        // Queued, as the program's: the menu bar hands the focus back first.
        window->menuBar()->addAction(other->windowTitle(), window, [window, other] {
            QTimer::singleShot(0, window, [window, other] {
                other->show();
                window->hide();
            });
        });
    }
    first.show();
    return QApplication::exec();
}
