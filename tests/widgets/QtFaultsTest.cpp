// SPDX-License-Identifier: MIT
// The canaries of the line edit's Qt faults: Qt's own line edit, read in a
// child process (a request of Qt's own may never return), has each fault
// exactly where qtFaults says this Qt has it; and of Qt's menu bar, on a
// window of Qt's own. One fails when a Qt fixes a fault, so that its
// workaround can go, or keeps one past its guard.
#include "widgets/QtFaults.h"
#include "support/HeldKeys.h"
#include "support/Rows.h"

#include <QDeadlineTimer>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRect>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace moq::test {
namespace {

using namespace std::chrono_literals;
using moq::test::PrintTo;

// A request of Qt's own line edit in a child process, started at once so
// that several wait together.
class StockRequest {
public:
    StockRequest(const QString& text, const char* request, int offset) {
        child_.start(QStringLiteral(MOQ_STOCK_LINE_EDIT_READER),
                     {text, QString::fromLatin1(request), QString::number(offset)});
    }
    ~StockRequest() {
        if (child_.state() != QProcess::NotRunning) {
            child_.kill();
            child_.waitForFinished();
        }
    }
    StockRequest(const StockRequest&) = delete;
    StockRequest& operator=(const StockRequest&) = delete;

    // Waits until the child is about to ask, or says what went wrong:
    // starting Qt may be slow on a busy machine.
    std::string untilAsking() {
        const QDeadlineTimer started(90s);
        while (!child_.canReadLine()) {
            if (!child_.waitForReadyRead(static_cast<int>(started.remainingTime()))) {
                return "did not start: " + child_.readAllStandardError().toStdString();
            }
        }
        return child_.readLine() == "asking\n" ? std::string() : "did not ask";
    }

    // "answers START END", or "hangs" when the request has not returned by
    // `deadline`: once asked, it answers in microseconds or never.
    std::string verdict(const QDeadlineTimer& deadline) {
        if (!child_.waitForFinished(static_cast<int>(deadline.remainingTime()))) {
            return "hangs";
        }
        return "answers " + child_.readAllStandardOutput().trimmed().toStdString();
    }

    // Both steps, for a request on its own.
    std::string verdict() {
        const std::string failed = untilAsking();
        return failed.empty() ? verdict(QDeadlineTimer(kAnswerLimit)) : failed;
    }

    static constexpr std::chrono::seconds kAnswerLimit{10};

private:
    QProcess child_;
};

std::string qtVersion() {
    return QLibraryInfo::version().toString().toStdString();
}

TEST(QtFaultCanary, QtsOwnWordSearchHangsWhereQtFaultsSaysSo) {
    StockRequest era(QStringLiteral("昭和51年"), "word", 0);
    StockRequest year(QStringLiteral("1976"), "word", 4);
    ASSERT_EQ(era.untilAsking(), "");
    ASSERT_EQ(year.untilAsking(), "");
    const QDeadlineTimer deadline(StockRequest::kAnswerLimit);
    const std::string expected = qtFaults::textSearchHangs() ? "hangs" : "answers";
    EXPECT_EQ(era.verdict(deadline).substr(0, expected.size()), expected)
        << "Qt " << qtVersion() << ", \"昭和51年\" at 0";
    EXPECT_EQ(year.verdict(deadline).substr(0, expected.size()), expected)
        << "Qt " << qtVersion() << ", \"1976\" at 4";
}

TEST(QtFaultCanary, QtsOwnLineEditAttributeRunsAreEmptyWhereQtFaultsSaysSo) {
    StockRequest run(QStringLiteral("1976"), "attributes", 2);
    const std::string verdict = run.verdict();
    ASSERT_EQ(verdict.rfind("answers ", 0), 0U) << verdict;
    int start = -1;
    int end = -1;
    ASSERT_EQ(std::sscanf(verdict.c_str(), "answers %d %d", &start, &end), 2) << verdict;
    const bool holdsTheOffset = start <= 2 && 2 < end;
    EXPECT_EQ(!holdsTheOffset, qtFaults::lineEditAttributeRunsAreEmpty())
        << "Qt " << qtVersion() << ": run " << start << "-" << end << " at 2 of \"1976\"";
}

// The last character of a text scrolled to its end, and the box.
TEST(QtFaultCanary, QtsOwnLineEditPlacesCharactersUnscrolledWhereQtFaultsSaysSo) {
    StockRequest last(QStringLiteral("1976年から2020年までの年"), "rect", 15);
    const std::string verdict = last.verdict();
    int v[8] = {};
    ASSERT_EQ(std::sscanf(verdict.c_str(), "answers %d %d %d %d %d %d %d %d", &v[0], &v[1], &v[2],
                          &v[3], &v[4], &v[5], &v[6], &v[7]),
              8)
        << verdict;
    const QRect character(v[0], v[1], v[2], v[3]);
    const QRect box(v[4], v[5], v[6], v[7]);
    ASSERT_FALSE(character.isEmpty()) << verdict;
    EXPECT_EQ(!box.contains(character.center()), qtFaults::lineEditCharacterRectsIgnoreScrolling())
        << "Qt " << qtVersion() << ": " << verdict;
}

TEST(QtFaultCanary, QtsOwnReadOnlyLineEditIsEditableWhereQtFaultsSaysSo) {
    StockRequest states(QStringLiteral("1976"), "read_only", 0);
    const std::string verdict = states.verdict();
    int editable = -1;
    int readOnly = -1;
    ASSERT_EQ(std::sscanf(verdict.c_str(), "answers %d %d", &editable, &readOnly), 2) << verdict;
    EXPECT_EQ(readOnly, 1) << verdict;
    EXPECT_EQ(editable == 1, qtFaults::readOnlyLineEditIsEditable())
        << "Qt " << qtVersion() << ": " << verdict;
}

// A tap of Alt on Qt's own menu bar, its keys held as Qt's accessibility
// bridge holds them, the copies sent before or after the real release.
// Copies that come late end the keyboard mode the tap gave the bar exactly
// where qtFaults says so; early ones, on every Qt, leave the bar in it.
struct HeldTapCase {
    const char* name;
    bool late;
};

const HeldTapCase kHeldTaps[] = {{"CopiesBeforeTheRelease", false}, {"CopiesAfterIt", true}};

class HeldAltTapOnQtsOwnMenuBar : public ::testing::TestWithParam<HeldTapCase> {};

TEST_P(HeldAltTapOnQtsOwnMenuBar, LateCopiesCountAsASecondTapWhereQtFaultsSaysSo) {
    QMainWindow window;
    window.menuBar()->setNativeMenuBar(false);
    const QAction* file = window.menuBar()->addMenu(QStringLiteral("ファイル"))->menuAction();
    auto* button = new QPushButton(QStringLiteral("押す"), &window);
    window.setCentralWidget(button);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    button->setFocus();

    HeldKeys held;
    // QTest presses Alt as a modifier first, and then as the key.
    QTest::keyPress(window.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    ASSERT_EQ(held.held(), 2U) << "the press went by the hold";
    if (!GetParam().late) {
        held.sendCopies();
    }
    QTest::keyRelease(window.windowHandle(), Qt::Key_Alt, Qt::NoModifier);
    held.sendCopies();

    const bool keyboardMode =
        window.menuBar()->hasFocus() && window.menuBar()->activeAction() == file;
    const bool fault = GetParam().late && qtFaults::menuBarTakesHeldAltCopiesAsATap();
    EXPECT_EQ(keyboardMode, !fault) << "Qt " << qtVersion();
}

INSTANTIATE_TEST_SUITE_P(QtFaultCanary, HeldAltTapOnQtsOwnMenuBar, ::testing::ValuesIn(kHeldTaps),
                         rowName);

} // namespace
} // namespace moq::test
