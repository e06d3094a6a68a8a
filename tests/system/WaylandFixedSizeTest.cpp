// SPDX-License-Identifier: MIT
// A tool window on a real Wayland compositor (a headless weston, by
// with_headless_weston.py): a larger state the compositor gives is left
// once, and kept where the compositor insists, with the window idle after.
#include "support/DisplayWaits.h"
#include "support/Rows.h"
#include "widgets/ToolWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <gtest/gtest.h>

#include <memory>

namespace moq::test {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

class SomeToolWindow : public ToolWindow {
public:
    SomeToolWindow()
        : ToolWindow({QStringLiteral("窓の名前"), QStringLiteral("版の名前"),
                      QRect(1500, 1500, 3000, 2250), QColor(12, 34, 56),
                      QStringLiteral("switchmenu"), QStringLiteral("切替")},
                     [] {}) {}
};

// The states the compositor gives the window, and the window's own requests
// to leave a larger one.
class StateLog : public QObject {
public:
    explicit StateLog(QWidget& window) : window_(window) {
        window.installEventFilter(this);
        window.windowHandle()->installEventFilter(this);
    }
    int given = 0;  // configures with a larger state
    int leaves = 0; // the window's own step out of a larger state
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        constexpr Qt::WindowStates larger = Qt::WindowMaximized | Qt::WindowFullScreen;
        if (watched == window_.windowHandle() && event->type() == QEvent::WindowStateChange &&
            event->spontaneous() && (window_.windowHandle()->windowStates() & larger)) {
            ++given;
        } else if (watched == &window_ && event->type() == QEvent::WindowStateChange &&
                   !event->spontaneous() &&
                   (static_cast<QWindowStateChangeEvent*>(event)->oldState() & larger) &&
                   !(window_.windowState() & larger)) {
            ++leaves;
        } else if (watched == &window_ && event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }

private:
    QWidget& window_;
};

class OnWayland : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            << "run by with_headless_weston.py";
        // Watched from before the first show: a compositor may give a state
        // in its first configure.
        window->winId();
        log = std::make_unique<StateLog>(*window);
        window->show();
        ASSERT_TRUE(waitExposed(window.get()));
        designed = window->minimumSize(); // fixed: the layout's size
    }

    // Two frames, each after the compositor's callback for the one before:
    // by then it has taken all the window sent.
    void twoFrames() {
        for (int frame = 0; frame < 2; ++frame) {
            const int seen = log->paints;
            window->update();
            ASSERT_TRUE(waitUntil([&] { return log->paints > seen; })) << "no frame taken";
        }
    }

    std::unique_ptr<SomeToolWindow> window = std::make_unique<SomeToolWindow>();
    std::unique_ptr<StateLog> log;
    QSize designed;
};

struct Asked {
    const char* name;
    Qt::WindowState state;
};

// weston's desktop shell gives what is asked (here by the window itself, as
// its keys would), and takes the window's step back.
class DesktopShell : public OnWayland, public ::testing::WithParamInterface<Asked> {};

TEST_P(DesktopShell, ALargerStateIsLeftOnceAndTheWindowIsBackAtItsSize) {
    window->setWindowState(GetParam().state);
    ASSERT_TRUE(waitUntil([&] {
        return log->given > 0 && window->windowState() == Qt::WindowNoState &&
               window->size() == designed;
    })) << "given "
        << log->given << ", left " << log->leaves << ", now " << window->width() << " x "
        << window->height();
    twoFrames();
    EXPECT_EQ(log->given, 1);
    EXPECT_EQ(log->leaves, 1);
    EXPECT_EQ(window->windowState(), Qt::WindowNoState);
    EXPECT_EQ(window->size(), designed);
}

INSTANTIATE_TEST_SUITE_P(Weston, DesktopShell,
                         ::testing::Values(Asked{"maximised", Qt::WindowMaximized},
                                           Asked{"fullscreen", Qt::WindowFullScreen}),
                         rowName);

// weston's kiosk shell makes every window fullscreen and keeps it so.
using KioskShell = OnWayland;

TEST_F(KioskShell, TheForcedFullscreenIsLeftAtMostOnceAndTheWindowGoesIdleAtItsSize) {
    ASSERT_TRUE(waitUntil([&] { return log->given > 0 && window->size() == designed; }))
        << "given " << log->given << ", left " << log->leaves << ", now " << window->width()
        << " x " << window->height();
    // The compositor answers a step out by giving the state again, and a
    // window that fought would step out again. (Qt 6.8 may report the state
    // of the first configure before the widget has it, and then the window
    // keeps it without a try.)
    twoFrames();
    twoFrames();
    twoFrames();
    EXPECT_LE(log->leaves, 1);
    EXPECT_LE(log->given, 2) << "the compositor and the window still argue";
    // A fullscreen surface may be smaller than the screen: the window shows
    // at its size.
    EXPECT_EQ(window->size(), designed);
}

} // namespace
} // namespace moq::test
