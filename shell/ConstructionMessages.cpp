// SPDX-License-Identifier: MIT
#include "shell/ConstructionMessages.h"

#include "shell/StartFailureLine.h"

#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <utility>

namespace moq {
namespace {

// Qt's handler is a plain function, so what it reaches is here: the object
// in charge while QApplication is being constructed (null at any other
// time) and the handler before it. Threads Qt starts meanwhile may report
// too, hence the lock.
struct Handling {
    std::mutex lock;
    ConstructionMessages* active = nullptr;
    QtMessageHandler previous = nullptr;
};

Handling& handling() {
    static Handling state;
    return state;
}

} // namespace

ConstructionMessages::ConstructionMessages(StartSettings settings)
    : settings_(std::move(settings)) {
    Handling& state = handling();
    const std::scoped_lock lock(state.lock);
    state.active = this;
    state.previous = qInstallMessageHandler(&ConstructionMessages::handle);
}

ConstructionMessages::~ConstructionMessages() {
    release();
}

void ConstructionMessages::release() {
    Handling& state = handling();
    std::vector<Held> held;
    {
        const std::scoped_lock lock(state.lock);
        if (state.active != this) {
            return;
        }
        qInstallMessageHandler(state.previous);
        state.active = nullptr;
        held.swap(held_);
    }
    for (const Held& message : held) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        state.previous(message.type, context, message.message);
    }
}

void ConstructionMessages::handle(QtMsgType type, const QMessageLogContext& context,
                                  const QString& message) {
    Handling& state = handling();
    std::unique_lock lock(state.lock);
    if (state.active == nullptr) {
        // Reported while the construction was being released.
        lock.unlock();
        state.previous(type, context, message);
        return;
    }
    if (type != QtFatalMsg) {
        state.active->held_.push_back(
            {type, context.file, context.function, context.category, context.line, message});
        return;
    }
    const std::string line = startFailureLine(state.active->settings_, message.toStdString());
    std::fputs(line.c_str(), stderr);
    // Qt would abort and dump core once this returns.
    _exit(1);
}

} // namespace moq
