// SPDX-License-Identifier: MIT
#include "shell/ConstructionMessages.h"

#include "shell/PlatformChoice.h"
#include "shell/StartFailureLine.h"

#include <QStringList>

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

// On as Qt reads it: set to a count of messages, the last of which ends the
// program, or to anything that is no number.
bool qtSwitchOn(const char* name) {
    const QByteArray value = qgetenv(name);
    bool number = false;
    const int count = value.toInt(&number, 0);
    return !value.isEmpty() && (!number || count != 0);
}

} // namespace

ConstructionMessages::ConstructionMessages(StartSettings settings)
    : settings_(std::move(settings)), fatalWarnings_(qtSwitchOn("QT_FATAL_WARNINGS")),
      fatalCriticals_(qtSwitchOn("QT_FATAL_CRITICALS")) {
    Handling& state = handling();
    const std::scoped_lock lock(state.lock);
    state.active = this;
    state.previous = qInstallMessageHandler(&ConstructionMessages::handle);
}

ConstructionMessages::~ConstructionMessages() {
    release();
}

bool ConstructionMessages::ofFailedTry(const Held& message, const QString& started) const {
    if (started.isEmpty()) {
        return false;
    }
    const std::string& named = settings_.platformNamed();
    const QString asked = QString::fromStdString(named.empty() ? platformChoice(settings_) : named);
    // The platforms Qt tried, in its order, up to the one that started.
    for (const QString& entry : asked.split(u';', Qt::SkipEmptyParts)) {
        const QString platform = entry.section(u':', 0, 0).toLower();
        if (platform == started) {
            return false;
        }
        // Its own category (qt.qpa.xcb), and Qt's word that it did not load.
        if (message.category == "qt.qpa." + platform.toLatin1() ||
            message.message.startsWith(QStringLiteral("Could not load the Qt platform plugin \"") +
                                       platform + u'"')) {
            return true;
        }
    }
    return false;
}

void ConstructionMessages::release(const QString& started) {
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
    std::erase_if(held, [&](const Held& message) { return ofFailedTry(message, started); });
    handOn(held);
}

void ConstructionMessages::handOn(const std::vector<Held>& held) {
    for (const Held& message : held) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        handling().previous(message.type, context, message.message);
    }
}

bool ConstructionMessages::mayEnd(QtMsgType type) const {
    return (type == QtWarningMsg && fatalWarnings_) || (type == QtCriticalMsg && fatalCriticals_);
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
    if (state.active->mayEnd(type)) {
        std::vector<Held> held;
        held.swap(state.active->held_);
        lock.unlock();
        handOn(held);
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
