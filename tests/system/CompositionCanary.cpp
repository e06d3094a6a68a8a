// SPDX-License-Identifier: MIT
// Qt alone, without our windows: a window with a text box, and an entry of
// its menu bar that asks Qt to commit the composition, as Qt does itself
// when a window with a composition in its focused box stops being active.
// The box keeps the focus throughout, so it receives whatever the input
// method sends after Qt's own copy; on a hide that depends on how soon the
// window system moves the focus, and is not Qt's to decide. compose_with_ibus.py
// types into the box with a real input method, chooses the entry while the
// text is being composed and reads what the box holds: whether this Qt
// commits a composition twice. The program says first whether
// HideCommitsComposition takes this Qt to do so.
#include "widgets/HideCommitsComposition.h"

#include <QApplication>
#include <QInputMethod>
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

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("CANARY"));
    auto* box = new QLineEdit(&window);
    box->setAccessibleName(QStringLiteral("box"));
    window.setCentralWidget(box);
    window.resize(300, 120);
    window.menuBar()->setNativeMenuBar(false);
    // Queued, as the program's entries: the menu bar is done with the click.
    window.menuBar()->addAction(QStringLiteral("COMMIT"), &window, [&window] {
        QTimer::singleShot(0, &window, [] { QGuiApplication::inputMethod()->commit(); });
    });
    window.show();
    return QApplication::exec();
}
