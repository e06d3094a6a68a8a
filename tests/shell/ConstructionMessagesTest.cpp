// SPDX-License-Identifier: MIT
// Qt's messages while QApplication is being constructed: warnings held until
// it has succeeded, a fatal message turned into our line and status 1.
#include "shell/ConstructionMessages.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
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
    // Qt 6.5 and later, after the xcb plugin failed.
    const QString hint = QStringLiteral("qt.qpa.plugin: From 6.5.0, xcb-cursor0 or "
                                        "libxcb-cursor0 is needed to load the Qt xcb platform "
                                        "plugin.");
    const QString other = QStringLiteral("default: something else");
    const QString waylandWords = QStringLiteral("qt.qpa.wayland: a word of the one that started");
    const std::vector<Row> rows = {
        {"x11_refused_wayland_started", both, QStringLiteral("wayland"), {other, waylandWords}},
        {"x11_started",
         both,
         QStringLiteral("xcb"),
         {xcbWords, notLoaded, hint, other, waylandWords}},
        {"named_by_the_user_in_that_order",
         {.platformVariable = "XCB;wayland", .display = ":0"},
         QStringLiteral("wayland"),
         {other, waylandWords}},
        {"named_wayland_alone",
         {.platformVariable = "wayland", .display = ":0"},
         QStringLiteral("wayland"),
         {xcbWords, notLoaded, hint, other, waylandWords}},
        {"nothing_said_started", both, QString(), {xcbWords, notLoaded, hint, other, waylandWords}},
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
        qCInfo(plugin, "From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb "
                       "platform plugin.");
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

// What the libraries write by themselves, as libxcb an X server's refusal:
// dropped up to the word of the platform that failed, where another
// started; handed on before Qt's messages where that platform started.
TEST_F(ConstructionMessages, WhatTheLibrariesWroteOfAPlatformThatFailedIsDroppedWithIt) {
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    const moq::StartSettings both{
        .display = ":0", .waylandDisplay = "wayland-0", .runtimeDirSet = true};
    for (const auto& [started, expected] :
         {std::pair{"wayland", "^said later\nafter\n$"},
          std::pair{"xcb", "^refused\nsaid later\nqt.qpa.xcb: could not connect\nafter\n$"}}) {
        SCOPED_TRACE(started);
        EXPECT_EXIT(
            {
                qInstallMessageHandler(nullptr);
                moq::ConstructionMessages construction(both);
                const QLoggingCategory xcb("qt.qpa.xcb");
                ASSERT_EQ(write(STDERR_FILENO, "refused\n", 8), 8);
                qCWarning(xcb, "could not connect");
                ASSERT_EQ(write(STDERR_FILENO, "said later\n", 11), 11);
                construction.release(QString::fromLatin1(started));
                std::fputs("after\n", stderr);
                std::exit(0);
            },
            testing::ExitedWithCode(0), expected);
    }
    // Where nothing started, our line is all.
    EXPECT_EXIT(
        {
            qInstallMessageHandler(nullptr);
            moq::ConstructionMessages construction({.display = ":3917"});
            ASSERT_EQ(write(STDERR_FILENO, "refused\n", 8), 8);
            qWarning("could not connect to display :3917");
            qFatal("This application failed to start because no Qt platform plugin could be "
                   "initialized.");
        },
        testing::ExitedWithCode(1),
        "^moq: 画面「:3917」に接続できません / moq: cannot connect to display \":3917\"\n$");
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

// Qt's library log is on while Qt looks for a platform: when a plugin it
// found could not load, Qt's own reason follows our line, as Qt prints it.
TEST_F(ConstructionMessages, APluginThatCouldNotLoadIsNamedAndQtsReasonFollows) {
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            qInstallMessageHandler(nullptr);
            moq::ConstructionMessages construction({.display = ":216"});
            const QLoggingCategory library("qt.core.library");
            const QLoggingCategory platform("qt.qpa.plugin");
            qCDebug(library, "\"/qt6/plugins/platforms/libqxcb.so\" cannot load: Cannot load "
                             "library /qt6/plugins/platforms/libqxcb.so: (/tmp/broken/"
                             "libxcb-icccm.so.4: file too short)");
            qInfo("QStandardPaths: XDG_RUNTIME_DIR not set");
            qCInfo(platform, "Could not load the Qt platform plugin \"xcb\" in \"\" even though "
                             "it was found.");
            qFatal("This application failed to start because no Qt platform plugin could be "
                   "initialized.\n\nAvailable platform plugins are: offscreen, xcb.\n");
        },
        testing::ExitedWithCode(1),
        "^moq: 画面「:216」を開く Qt の xcb プラグインはインストールされていますが、読み込めま"
        "せん / moq: Qt's xcb plugin to open display \":216\" is installed but cannot load\n"
        "qt.core.library: \"/qt6/plugins/platforms/libqxcb.so\" cannot load: Cannot load "
        "library /qt6/plugins/platforms/libqxcb.so: \\(/tmp/broken/libxcb-icccm.so.4: file too "
        "short\\)\n"
        "qt.qpa.plugin: Could not load the Qt platform plugin \"xcb\" in \"\" even though it "
        "was found.\n$");
}

// Once Qt has started, its library log is as the user set it: off, and what
// it said meanwhile dropped, or on, and handed on with the rest.
TEST_F(ConstructionMessages, QtsLibraryLogStaysAsTheUserSetIt) {
    for (const bool wanted : {false, true}) {
        seen.clear();
        QLoggingCategory::setFilterRules(wanted ? QStringLiteral("qt.core.library.debug=true")
                                                : QString());
        const QLoggingCategory library("qt.core.library");
        {
            moq::ConstructionMessages construction({});
            EXPECT_TRUE(library.isDebugEnabled());
            qCDebug(library, "\"libqxcb.so\" loaded library");
            qWarning("held");
        }
        EXPECT_EQ(library.isDebugEnabled(), wanted);
        std::vector<std::pair<QtMsgType, QString>> handedOn;
        if (wanted) {
            handedOn.emplace_back(QtDebugMsg,
                                  QStringLiteral("qt.core.library: \"libqxcb.so\" loaded library"));
        }
        handedOn.emplace_back(QtWarningMsg, QStringLiteral("default: held"));
        EXPECT_EQ(seen, handedOn) << "wanted: " << wanted;
    }
    QLoggingCategory::setFilterRules(QString());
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
