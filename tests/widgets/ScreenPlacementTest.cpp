// SPDX-License-Identifier: MIT
// Where a window goes so that it lies wholly on the screen's available area.
#include "widgets/ScreenPlacement.h"
#include "support/Rows.h"

#include <gtest/gtest.h>

#include <ostream>

namespace moq::test {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

struct Case {
    const char* name;
    QRect frame;
    QRect available;
    QPoint expected;
};

class PlacedInside : public ::testing::TestWithParam<Case> {};

TEST_P(PlacedInside, MovesTheLeastDistanceThatBringsItOnTheArea) {
    const Case& c = GetParam();
    EXPECT_EQ(placedInside(c.frame, c.available), c.expected);
}

// The calendar's frame at scale 1 and 2 (1280 x 1024 pixels, so 640 x 512
// at scale 2), a panel taking the top 30 pixels, and windows larger than
// the area.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacedInside,
    ::testing::Values(
        Case{"CalendarAtScaleOneStays", {444, 36, 352, 318}, {0, 0, 1280, 1024}, {444, 36}},
        Case{"CalendarAtScaleTwoMovesLeftOnly", {444, 36, 352, 318}, {0, 0, 640, 512}, {288, 36}},
        Case{"TouchingTheRightEdgeStays", {288, 36, 352, 318}, {0, 0, 640, 512}, {288, 36}},
        Case{"OnePixelOverTheRightEdge", {289, 36, 352, 318}, {0, 0, 640, 512}, {288, 36}},
        Case{"OverTheBottomMovesUp", {10, 400, 100, 200}, {0, 0, 640, 512}, {10, 312}},
        Case{"AboveAPanelMovesDown", {100, 10, 100, 100}, {0, 30, 640, 482}, {100, 30}},
        Case{"LeftOfTheAreaMovesRight", {-20, 50, 100, 100}, {0, 0, 640, 512}, {0, 50}},
        Case{"OffBothEdgesMovesDiagonally", {600, 500, 100, 100}, {0, 0, 640, 512}, {540, 412}},
        Case{"WiderThanTheAreaKeepsItsLeftOnIt", {300, 50, 700, 100}, {0, 0, 640, 512}, {0, 50}},
        Case{"TallerThanTheAreaKeepsItsTopOnIt", {50, -40, 100, 600}, {0, 0, 640, 512}, {50, 0}},
        Case{"ExactlyTheAreaStays", {0, 0, 640, 512}, {0, 0, 640, 512}, {0, 0}},
        Case{"SecondScreenToTheRight", {1200, 50, 352, 318}, {1280, 0, 1024, 768}, {1280, 50}},
        Case{"PastTheSecondScreen", {2200, 50, 352, 318}, {1280, 0, 1024, 768}, {1952, 50}}),
    rowName);

} // namespace
} // namespace moq::test
