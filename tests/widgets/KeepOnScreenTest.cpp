// SPDX-License-Identifier: MIT
// A window opens where it asks unless some of it, frame included, would lie
// off the screen, and is shown again where it stood when it was hidden.
// Offscreen, Qt gives a window a frame of its own at once;
// a window manager's frame, which comes later, is tried on a real X display
// (tests/system/PlacementTest.cpp).
#include "widgets/KeepOnScreen.h"
#include "support/Rows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace moq::test {
namespace {

using moq::test::PrintTo;

// Where the frame is asked for and where it opens, from the available area
// and the frame's size.
struct OpenCase {
    const char* name;
    QPoint (*asked)(const QRect& area, const QSize& frame);
    QPoint (*opened)(const QRect& area, const QSize& frame);
};

// clang-format off
const OpenCase kOpenings[] = {
    {"InsideStaysPut",
     [](const QRect& a, const QSize&) { return a.topLeft() + QPoint(40, 30); },
     [](const QRect& a, const QSize&) { return a.topLeft() + QPoint(40, 30); }},
    {"TouchingTheFarCornerStaysPut",
     [](const QRect& a, const QSize& f) { return a.bottomRight() - QPoint(f.width(), f.height()) + QPoint(1, 1); },
     [](const QRect& a, const QSize& f) { return a.bottomRight() - QPoint(f.width(), f.height()) + QPoint(1, 1); }},
    {"PastTheRightEdgeBackToIt",
     [](const QRect& a, const QSize& f) { return QPoint(a.right() - f.width() + 51, a.top() + 30); },
     [](const QRect& a, const QSize& f) { return QPoint(a.right() - f.width() + 1, a.top() + 30); }},
    {"OnePixelPastTheBottomBackToIt",
     [](const QRect& a, const QSize& f) { return QPoint(a.left() + 40, a.bottom() - f.height() + 2); },
     [](const QRect& a, const QSize& f) { return QPoint(a.left() + 40, a.bottom() - f.height() + 1); }},
    {"AboveAndLeftToTheCorner",
     [](const QRect& a, const QSize&) { return a.topLeft() - QPoint(300, 200); },
     [](const QRect& a, const QSize&) { return a.topLeft(); }},
};
// clang-format on

class KeepOnScreenOpening : public ::testing::TestWithParam<OpenCase> {};

TEST_P(KeepOnScreenOpening, MovesTheFrameTheLeastDistanceThatBringsItWhollyOn) {
    QWidget window;
    new KeepOnScreen(window);
    window.resize(200, 100);
    window.winId(); // the native window, to learn the frame Qt gives it
    const QMargins margins = window.windowHandle()->frameMargins();
    const QSize frame = QSize(200, 100).grownBy(margins);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    window.move(GetParam().asked(area, frame)); // a window's position is its frame's

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.frameGeometry(), QRect(GetParam().opened(area, frame), frame));
    EXPECT_EQ(window.size(), QSize(200, 100));
}

INSTANTIATE_TEST_SUITE_P(Places, KeepOnScreenOpening, ::testing::ValuesIn(kOpenings), rowName);

// What happens to a window while it is hidden: a reparenting window manager
// hands it back to the root at its frame's place, and Qt takes that as the
// window's geometry (the offscreen platform reports nothing while hidden, so
// that geometry is set here directly); or nothing.
struct ReshowCase {
    const char* name;
    void (*whileHidden)(QWidget& window, QPoint elsewhere);
};

const ReshowCase kReshows[] = {
    {"ReportedElsewhereWhileHidden",
     [](QWidget& window, QPoint elsewhere) {
         window.setGeometry(QRect(elsewhere, window.size()));
     }},
    {"NothingMovesIt", [](QWidget&, QPoint) {}},
};

class KeepOnScreenReshow : public ::testing::TestWithParam<ReshowCase> {};

TEST_P(KeepOnScreenReshow, ShownAgainWhereItStoodAfterADrag) {
    QWidget window;
    new KeepOnScreen(window);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    window.setGeometry(QRect(area.topLeft() + QPoint(60, 50), QSize(200, 100)));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Dragged, as the window system reports it.
    const QPoint dragged = area.topLeft() + QPoint(110, 90);
    window.windowHandle()->setGeometry(QRect(dragged, window.size()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.geometry().topLeft() == dragged; }));

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        window.hide();
        QCoreApplication::processEvents();
        GetParam().whileHidden(window, dragged - QPoint(0, 37 * (round + 1)));
        QCoreApplication::processEvents();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        EXPECT_EQ(window.geometry(), QRect(dragged, QSize(200, 100)));
    }
}

INSTANTIATE_TEST_SUITE_P(Places, KeepOnScreenReshow, ::testing::ValuesIn(kReshows), rowName);

TEST(KeepOnScreenWithout, AWindowWithoutItOpensWhereAsked) {
    // What the rows above rely on: offscreen, Qt itself leaves a window where
    // it is put, off the screen or not.
    QWidget window;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect asked(area.right() - 50, area.top() + 30, 200, 100);
    window.setGeometry(asked);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.geometry(), asked);
}

} // namespace
} // namespace moq::test
