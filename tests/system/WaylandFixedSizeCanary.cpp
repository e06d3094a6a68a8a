// SPDX-License-Identifier: MIT
// A fixed-size window that asks the Wayland compositor to maximise it, run
// by maximise_on_weston.py. Without `--kept` it is Qt's own window: on a Qt
// that bounds a maximised surface by the window's maximum size, weston ends
// the connection (Qt exits 1); on another the window fills the state. With
// `--kept`, WaylandFixedSize keeps it and it must come back to its size.
// Prints whether WaylandFixedSize's workaround is built for this Qt, then
// what the window did; exits 0 once weston has taken two frames after it.
#include "support/DisplayWaits.h"
#include "widgets/WaylandFixedSize.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <string_view>

namespace {

// What the compositor and Qt did with the window.
class Watch : public QObject {
public:
    explicit Watch(QWidget& window) : window_(window) {
        window.installEventFilter(this);
        window.windowHandle()->installEventFilter(this);
    }
    bool maximisedByCompositor = false;
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_.windowHandle() && event->type() == QEvent::WindowStateChange &&
            event->spontaneous() &&
            (window_.windowHandle()->windowStates() & Qt::WindowMaximized)) {
            maximisedByCompositor = true;
        } else if (watched == &window_ && event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }

private:
    QWidget& window_;
};

int fail(const char* what) {
    std::printf("%s\n", what);
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool kept = argc > 1 && std::string_view(argv[1]) == "--kept";
    std::printf("workaround built: %s\n",
                moq::WaylandFixedSize::kQtBoundsMaximisedSurface ? "yes" : "no");
    std::fflush(stdout);

    const QSize fixed(300, 200);
    QWidget window;
    window.setFixedSize(fixed);
    if (kept) {
        moq::WaylandFixedSize::keep(window);
    }
    window.show();
    if (!moq::test::waitExposed(&window)) {
        return fail("never shown");
    }
    Watch watch(window);
    window.setWindowState(Qt::WindowMaximized);
    if (!moq::test::waitUntil([&] { return watch.maximisedByCompositor; })) {
        return fail("never maximised");
    }
    // Each frame waits for the compositor's callback for the one before: two
    // frames, and the compositor has taken a surface Qt committed for the
    // state.
    const auto twoFrames = [&] {
        for (int frame = 0; frame < 2; ++frame) {
            const int seen = watch.paints;
            window.update();
            if (!moq::test::waitUntil([&] { return watch.paints > seen; })) {
                return false;
            }
        }
        return true;
    };
    if (!twoFrames()) {
        return fail("no frame taken");
    }
    if (kept && !moq::test::waitUntil([&] {
            return window.windowState() == Qt::WindowNoState && window.size() == fixed;
        })) {
        return fail("never back at its size");
    }
    if (!twoFrames()) {
        return fail("no frame taken");
    }
    if (!kept && window.size() == fixed) {
        return fail("maximised at its own size, and not ended");
    }
    std::printf("%s at %d x %d\n", kept ? "back" : "maximised", window.width(), window.height());
    return 0;
}
