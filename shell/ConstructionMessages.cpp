// SPDX-License-Identifier: MIT
#include "shell/ConstructionMessages.h"

#include "shell/StartFailureLine.h"

#include <unistd.h>

#include <cstdio>
#include <utility>

namespace moq {
namespace {

// Qt's handler is a plain function; this is the one it reaches while
// QApplication is being constructed, null at any other time.
ConstructionMessages* active = nullptr;

} // namespace

ConstructionMessages::ConstructionMessages(StartSettings settings)
    : settings_(std::move(settings)) {
    active = this;
    previous_ = qInstallMessageHandler(&ConstructionMessages::handle);
}

ConstructionMessages::~ConstructionMessages() {
    release();
}

void ConstructionMessages::release() {
    if (active != this) {
        return;
    }
    qInstallMessageHandler(previous_);
    active = nullptr;
    for (const Held& held : held_) {
        const QMessageLogContext context(held.file.constData(), held.line,
                                         held.function.constData(), held.category.constData());
        previous_(held.type, context, held.message);
    }
    held_.clear();
}

void ConstructionMessages::handle(QtMsgType type, const QMessageLogContext& context,
                                  const QString& message) {
    if (type != QtFatalMsg) {
        active->held_.push_back(
            {type, context.file, context.function, context.category, context.line, message});
        return;
    }
    const std::string line = startFailureLine(active->settings_, message.toStdString());
    std::fputs(line.c_str(), stderr);
    // Qt would abort and dump core once this returns.
    _exit(1);
}

} // namespace moq
