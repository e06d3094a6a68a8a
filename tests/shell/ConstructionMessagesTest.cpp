// SPDX-License-Identifier: MIT
// Qt's messages while QApplication is being constructed: warnings held until
// it has succeeded, a fatal message turned into our line and status 1.
#include "shell/ConstructionMessages.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>

#include <csignal>
#include <utility>
#include <vector>

namespace {

// Stands for Qt's own handler, the one the program would go back to.
std::vector<std::pair<QtMsgType, QString>> seen;

void record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    seen.emplace_back(type, QString::fromUtf8(context.category) + QStringLiteral(": ") + message);
}

class ConstructionMessages : public testing::Test {
protected:
    void SetUp() override {
        seen.clear();
        previous_ = qInstallMessageHandler(record);
    }
    void TearDown() override { qInstallMessageHandler(previous_); }

private:
    QtMessageHandler previous_ = nullptr;
};

TEST_F(ConstructionMessages, HoldsWarningsBackUntilReleasedThenHandsThemOnInOrder) {
    moq::ConstructionMessages construction({});
    qWarning("could not connect");
    qInfo("tried another");
    EXPECT_TRUE(seen.empty());

    construction.release();
    const std::vector<std::pair<QtMsgType, QString>> held = {
        {QtWarningMsg, QStringLiteral("default: could not connect")},
        {QtInfoMsg, QStringLiteral("default: tried another")}};
    EXPECT_EQ(seen, held);

    // Released, it holds nothing more: later messages go straight through.
    qWarning("later");
    ASSERT_EQ(seen.size(), 3U);
    EXPECT_EQ(seen.back().second, QStringLiteral("default: later"));
}

TEST_F(ConstructionMessages, GoingOutOfScopeReleasesToo) {
    {
        moq::ConstructionMessages construction({});
        qWarning("held");
    }
    ASSERT_EQ(seen.size(), 1U);
    qWarning("after");
    EXPECT_EQ(seen.size(), 2U);
}

// Qt's words of a platform that failed before another started: an X server
// that refuses the connection, and Wayland then works.
TEST_F(ConstructionMessages, WhatAPlatformTriedBeforeTheOneThatStartedSaidIsDropped) {
    struct Row {
        const char* name;
        moq::StartSettings settings;
        QString started;
        std::vector<QString> kept;
    };
    const moq::StartSettings both{
        .display = ":0", .waylandDisplay = "wayland-0", .runtimeDirSet = true};
    const QString xcbWords = QStringLiteral("qt.qpa.xcb: could not connect to display :0");
    const QString notLoaded = QStringLiteral("qt.qpa.plugin: Could not load the Qt platform "
                                             "plugin \"xcb\" in \"\" even though it was found.");
    const QString other = QStringLiteral("default: something else");
    const QString waylandWords = QStringLiteral("qt.qpa.wayland: a word of the one that started");
    const std::vector<Row> rows = {
        {"x11_refused_wayland_started", both, QStringLiteral("wayland"), {other, waylandWords}},
        {"x11_started", both, QStringLiteral("xcb"), {xcbWords, notLoaded, other, waylandWords}},
        {"named_by_the_user_in_that_order",
         {.platformVariable = "XCB;wayland", .display = ":0"},
         QStringLiteral("wayland"),
         {other, waylandWords}},
        {"named_wayland_alone",
         {.platformVariable = "wayland", .display = ":0"},
         QStringLiteral("wayland"),
         {xcbWords, notLoaded, other, waylandWords}},
        {"nothing_said_started", both, QString(), {xcbWords, notLoaded, other, waylandWords}},
    };
    const QLoggingCategory xcb("qt.qpa.xcb");
    const QLoggingCategory plugin("qt.qpa.plugin");
    const QLoggingCategory wayland("qt.qpa.wayland");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        seen.clear();
        moq::ConstructionMessages construction(row.settings);
        qCWarning(xcb, "could not connect to display :0");
        qCWarning(plugin, "Could not load the Qt platform plugin \"xcb\" in \"\" even though it "
                          "was found.");
        qWarning("something else");
        qCWarning(wayland, "a word of the one that started");
        construction.release(row.started);
        std::vector<QString> texts;
        for (const auto& [type, text] : seen) {
            texts.push_back(text);
        }
        EXPECT_EQ(texts, row.kept);
    }
}

TEST_F(ConstructionMessages, FatalMessageBecomesOurOneLineAndStatusOne) {
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            moq::ConstructionMessages construction({.display = ":3917"});
            qWarning("could not connect to display :3917");
            qFatal("This application failed to start because no Qt platform plugin could be "
                   "initialized.\n\nAvailable platform plugins are: offscreen, xcb.\n");
        },
        testing::ExitedWithCode(1),
        "^moq: 画面「:3917」に接続できません / moq: cannot connect to display \":3917\"\n$");
}

// Qt aborts on the warning or critical it was told to end on; held back, it
// would never be seen. Qt's own handler prints here.
TEST_F(ConstructionMessages, WhatQtIsToldToEndOnIsPrintedBeforeItEnds) {
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            qInstallMessageHandler(nullptr);
            qputenv("QT_FATAL_WARNINGS", "2");
            moq::ConstructionMessages construction({});
            qInfo("tried xcb");
            qWarning("first warning");
            qCritical("a critical"); // not one of those counted
            qWarning("second warning");
        },
        testing::KilledBySignal(SIGABRT),
        "^tried xcb\nfirst warning\na critical\nsecond warning\n$");
    EXPECT_EXIT(
        {
            qInstallMessageHandler(nullptr);
            qputenv("QT_FATAL_CRITICALS", "1");
            moq::ConstructionMessages construction({});
            qWarning("a warning");
            qCritical("the critical");
        },
        testing::KilledBySignal(SIGABRT), "^a warning\nthe critical\n$");
}

} // namespace
