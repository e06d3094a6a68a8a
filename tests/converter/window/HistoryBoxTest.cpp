// SPDX-License-Identifier: MIT
// A paste with nothing to paste does nothing, in every box of the window.
// Offscreen, the clipboard is left holding data without a format, as Qt
// reports a clipboard nobody owns on X11; on a real X display (a system
// test) nobody owns the clipboard or the selection at all.
#include "converter/window/HistoryBox.h"
#include "ConverterFixture.h"
#include "support/Rows.h"

#include <QClipboard>
#include <QMimeData>

#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>

namespace moq::test {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

struct PasteBox {
    const char* name;
};

struct PasteWay {
    const char* name;
    void (*paste)(QWidget* box);
};

void middleClick(QWidget* box) {
    auto* area = qobject_cast<QAbstractScrollArea*>(box);
    QTest::mouseClick(area ? area->viewport() : box, Qt::MiddleButton);
}

constexpr PasteBox kBoxes[] = {{"Text1"}, {"Text2"}, {"Text3"}};

constexpr PasteWay kWays[] = {
    {"CtrlV", [](QWidget* box) { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); }},
    {"ShiftInsert", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); }},
    {"MiddleClick", middleClick},
};

// Nothing owns the clipboard and the selection; what Qt then hands out
// carries no format.
void leaveNothingToPaste() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        clipboard->clear(QClipboard::Clipboard);
        clipboard->clear(QClipboard::Selection);
    } else {
        clipboard->setMimeData(new QMimeData);
    }
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (mode == QClipboard::Selection && !clipboard->supportsSelection()) {
            continue;
        }
        const QMimeData* data = clipboard->mimeData(mode);
        ASSERT_NE(data, nullptr);
        ASSERT_TRUE(data->formats().isEmpty());
    }
}

class EmptyClipboard : public ConverterFixture,
                       public ::testing::WithParamInterface<std::tuple<PasteBox, PasteWay>> {};

TEST_P(EmptyClipboard, PastingChangesNothing) {
    const auto& [box, way] = GetParam();
    QWidget* target = child(box.name);
    target->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(leaveNothingToPaste());
    const State before = state();
    way.paste(target);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(QApplication::focusWidget(), target);
}

INSTANTIATE_TEST_SUITE_P(Boxes, EmptyClipboard,
                         ::testing::Combine(::testing::ValuesIn(kBoxes),
                                            ::testing::ValuesIn(kWays)),
                         rowName);

// Qt's own plain text box given a paste without formats, in the child
// process of a death test: a crash, or an exit with status 0.
[[noreturn]] void pasteWithoutFormatsIntoAPlainTextEdit() {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    QPlainTextEdit box;
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    box.paste();
    std::_Exit(0);
}

// The canary of HistoryBox's guard: Qt's plain text box must crash on such a
// paste on exactly the Qt versions the guard names. Where this fails, Qt has
// moved the fault and the guard must follow.
TEST(QtPasteWithoutFormats, CrashesAPlainTextEditOnlyWhereHistoryBoxStepsIn) {
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    const bool guarded = HistoryBox::qtCrashesOnPasteWithoutFormats();
    // A crash is a signal, or the sanitizers' report of one and their status.
    const auto crashedAsGuarded = [guarded](int status) {
        const bool crashed = WIFSIGNALED(status) || WEXITSTATUS(status) != 0;
        return crashed == guarded;
    };
    EXPECT_EXIT(pasteWithoutFormatsIntoAPlainTextEdit(), crashedAsGuarded, "")
        << "Qt " << qVersion() << (guarded ? " no longer crashes" : " crashes");
}

} // namespace
} // namespace moq::test
