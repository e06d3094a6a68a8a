// SPDX-License-Identifier: MIT
// A hidden frame told once: with the accessibility bridge on, as a screen
// reader has it, hiding a frame tells of the frame alone, while every other
// update of the hide (the focus leaving it, a child renamed as it hides)
// goes on once and unchanged, and Qt's update slot holds what it held. The
// canary: without QuietHides, Qt tells of each child on its own exactly where
// qtFaults says this Qt does.
#include "widgets/QuietHides.h"
#include "AccessibilityBridge.h"
#include "support/DisplayWaits.h"
#include "widgets/QtFaults.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace moq::test {
namespace {

// An update as the bridge would get it: what happened to which widget.
struct Told {
    QAccessible::Event type;
    std::string who;

    friend bool operator==(const Told&, const Told&) = default;
};

void PrintTo(const Told& told, std::ostream* os) {
    *os << "0x" << std::hex << told.type << std::dec << " " << told.who;
}

std::vector<Told>& heard() {
    static std::vector<Told> updates;
    return updates;
}

void listen(QAccessibleEvent* event) {
    heard().push_back({event->type(), event->object() ? event->object()->objectName().toStdString()
                                                      : std::string("(no object)")});
}

// A child that is renamed as it hides: an update of its own within the hide.
class RenamedOnHide : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void hideEvent(QHideEvent* event) override {
        setAccessibleName(QStringLiteral("gone"));
        QLabel::hideEvent(event);
    }
};

template <typename Widget> Widget* named(QWidget* parent, const char* name) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    parent->layout()->addWidget(widget);
    return widget;
}

constexpr const char* kChildren[] = {"label", "box", "inner", "inner_label", "renamed"};

bool isChildHidden(const Told& told) {
    return told.type == QAccessible::ObjectHide &&
           std::find(std::begin(kChildren), std::end(kChildren), told.who) != std::end(kChildren);
}

// A window with a frame of five widgets, two levels deep, the focus in it,
// and a button outside it.
class Scene {
public:
    Scene() {
        window.setObjectName(QStringLiteral("window"));
        new QVBoxLayout(&window);
        frame = named<QWidget>(&window, "frame");
        new QVBoxLayout(frame);
        named<QLabel>(frame, "label")->setText(QStringLiteral("昭和"));
        box = named<QLineEdit>(frame, "box");
        QWidget* inner = named<QWidget>(frame, "inner");
        new QVBoxLayout(inner);
        named<QLabel>(inner, "inner_label")->setText(QStringLiteral("51"));
        named<RenamedOnHide>(frame, "renamed")->setText(QStringLiteral("年"));
        named<QPushButton>(&window, "outside")->setText(QStringLiteral("1976"));
    }

    // Whether the window came up with the focus in the frame.
    bool shown() {
        window.show();
        window.activateWindow();
        if (!waitActive(&window)) {
            return false;
        }
        box->setFocus();
        return waitUntil([this] { return box->hasFocus(); });
    }

    // What the hide of the frame tells, with Qt's slot given to `listen`;
    // the slot must hold `listen` again afterwards.
    std::vector<Told> hideTheFrame() {
        heard().clear();
        const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(listen);
        frame->hide();
        EXPECT_EQ(QAccessible::installUpdateHandler(before), listen) << "the slot after the hide";
        return heard();
    }

private:
    QWidget window;
    QWidget* frame = nullptr;
    QLineEdit* box = nullptr;
};

class QuietHidesRead : public ::testing::Test {
protected:
    void SetUp() override {
        const QString failed = startAccessibilityBridge();
        ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
    }

    // What Qt tells of the hide on its own.
    static std::vector<Told> toldByQt() {
        delete qApp->findChild<QuietHides*>();
        std::vector<Told> told;
        {
            Scene scene;
            EXPECT_TRUE(scene.shown());
            told = scene.hideTheFrame();
        }
        installQuietHides();
        return told;
    }
};

TEST_F(QuietHidesRead, CanaryQtTellsOfEachChildWhereQtFaultsSaysSo) {
    const std::vector<Told> told = toldByQt();
    const auto children = std::count_if(told.begin(), told.end(), isChildHidden);
    EXPECT_EQ(children == std::ssize(kChildren), qtFaults::hidesAreToldForEachChild())
        << children << " children told of, Qt " << qVersion();
    EXPECT_EQ(std::count(told.begin(), told.end(), Told{QAccessible::ObjectHide, "frame"}), 1);
}

// The application as set up: every update Qt makes on its own, once and in
// its place, but for the children's hides.
TEST_F(QuietHidesRead, TellsOfTheFrameAloneAndPassesEveryOtherUpdateOnce) {
    std::vector<Told> expected = toldByQt();
    std::erase_if(expected, isChildHidden);
    ASSERT_EQ(
        std::count(expected.begin(), expected.end(), Told{QAccessible::NameChanged, "renamed"}), 1)
        << "the rename as the child hides";
    ASSERT_GE(std::count_if(expected.begin(), expected.end(),
                            [](const Told& told) { return told.type == QAccessible::Focus; }),
              1)
        << "the focus leaving the frame";
    Scene scene;
    ASSERT_TRUE(scene.shown());
    EXPECT_EQ(scene.hideTheFrame(), expected);
}

} // namespace
} // namespace moq::test
