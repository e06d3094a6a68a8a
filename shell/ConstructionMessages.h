// SPDX-License-Identifier: MIT
#pragma once

#include "shell/StartSettings.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace moq {

// Made just before QApplication and released just after it: while Qt looks
// for a platform it reports each failed try, then ends with a fatal message
// and a core dump when none starts. Here that fatal message becomes the
// program's one line on standard error and exit status 1, and the warnings
// before it are held back; they reach Qt's own handler only once the
// construction has succeeded.
class ConstructionMessages {
public:
    explicit ConstructionMessages(StartSettings settings);
    ~ConstructionMessages();
    ConstructionMessages(const ConstructionMessages&) = delete;
    ConstructionMessages& operator=(const ConstructionMessages&) = delete;

    // Puts the previous handler back and hands it what was held.
    void release();

private:
    struct Held {
        QtMsgType type;
        QByteArray file, function, category;
        int line;
        QString message;
    };

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    StartSettings settings_;
    std::vector<Held> held_;
};

} // namespace moq
