// SPDX-License-Identifier: MIT
#pragma once

#include "shell/HeldStandardError.h"
#include "shell/StartSettings.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace moq {

// Made just before QApplication and released just after it: while Qt looks
// for a platform it reports each failed try, then ends with a fatal message
// and a core dump when none starts. Here that fatal message becomes the
// program's one line on standard error and exit status 1, and the warnings
// before it are held back; they reach Qt's own handler only once the
// construction has succeeded. A kind of message Qt was told to end on
// (QT_FATAL_WARNINGS, QT_FATAL_CRITICALS) is not held: Qt may abort as soon
// as it returns, so it goes out at once, after what was held before it.
// Where Qt was asked for several platforms and a later one started, what the
// plugins that failed before it said is dropped: the program runs.
// Meanwhile Qt's library log is on, so that a platform plugin Qt finds but
// cannot load is told apart from one that cannot reach its display, and the
// line is followed by Qt's own reason; unless the user turned that log on,
// it is not handed on. What the libraries write on standard error by
// themselves is held too (HeldStandardError), and dropped with Qt's words
// of the platforms that failed: an X server's refusal, printed by libxcb,
// costs nothing where Wayland then starts, and at most our line where
// nothing does.
class ConstructionMessages {
public:
    explicit ConstructionMessages(StartSettings settings);
    ~ConstructionMessages();
    ConstructionMessages(const ConstructionMessages&) = delete;
    ConstructionMessages& operator=(const ConstructionMessages&) = delete;

    // Puts the previous handler back and hands it what was held, less what
    // the platforms tried before `started` (Qt's platform name) said of
    // their failure.
    void release(const QString& started = {});

private:
    struct Held {
        QtMsgType type;
        QByteArray file, function, category;
        int line;
        QString message;
        std::size_t written; // on standard error by then, by the libraries
    };

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static void filterCategory(QLoggingCategory* category);
    static void handOn(const std::vector<Held>& held);
    // Said by or of a platform plugin Qt tried before `started`.
    bool ofFailedTry(const Held& message, const QString& started) const;
    static void handOn(const Held& message);
    [[noreturn]] void fail(const QString& qtFatal);
    bool mayEnd(QtMsgType type) const;

    StartSettings settings_;
    std::vector<Held> held_;
    bool fatalWarnings_, fatalCriticals_;
    HeldStandardError written_;
};

} // namespace moq
