// SPDX-License-Identifier: MIT
#include "shell/ConstructionMessages.h"

#include "shell/PlatformChoice.h"
#include "shell/PluginLoadFailures.h"
#include "shell/StartFailureLine.h"

#include <QStringList>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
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
    // Qt calls the category filter with its own lock held, and at once from
    // installFilter: these are not under `lock`.
    std::atomic<QLoggingCategory::CategoryFilter> previousFilter = nullptr;
    std::atomic<bool> libraryLogWanted = false; // by the user, as Qt was set up
};

constexpr const char* kLibraryLog = "qt.core.library";

bool isLibraryLog(const QByteArray& category, QtMsgType type) {
    return type == QtDebugMsg && category == kLibraryLog;
}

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
    state.previousFilter = QLoggingCategory::installFilter(&ConstructionMessages::filterCategory);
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
        // Its own category (qt.qpa.xcb), Qt's word that it did not load,
        // and, from Qt 6.5, what Qt says that plugin may need.
        if (message.category == "qt.qpa." + platform.toLatin1() ||
            message.message.startsWith(QStringLiteral("Could not load the Qt platform plugin \"") +
                                       platform + u'"') ||
            (message.category == "qt.qpa.plugin" &&
             message.message.contains(QStringLiteral("the Qt ") + platform +
                                      QStringLiteral(" platform plugin")))) {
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
        // Puts every category back as the user's filter or rules set it.
        QLoggingCategory::installFilter(state.previousFilter);
        state.active = nullptr;
        held.swap(held_);
    }
    // What the libraries wrote up to the last word of a platform that failed
    // was theirs to say of it.
    std::size_t from = 0;
    std::erase_if(held, [&](const Held& message) {
        const bool failed = ofFailedTry(message, started);
        from = failed ? std::max(from, message.written) : from;
        return failed;
    });
    written_.release(from);
    handOn(held);
}

// Qt's filter, or the user's, decides first; the library log is then on.
void ConstructionMessages::filterCategory(QLoggingCategory* category) {
    Handling& state = handling();
    if (const QLoggingCategory::CategoryFilter previous = state.previousFilter) {
        previous(category);
    }
    // While installFilter runs, before there is a previous filter to ask,
    // a category is as that filter left it.
    if (std::strcmp(category->categoryName(), kLibraryLog) == 0) {
        state.libraryLogWanted = category->isDebugEnabled();
        category->setEnabled(QtDebugMsg, true);
    }
}

void ConstructionMessages::handOn(const std::vector<Held>& held) {
    for (const Held& message : held) {
        if (!isLibraryLog(message.category, message.type) || handling().libraryLogWanted) {
            handOn(message);
        }
    }
}

void ConstructionMessages::handOn(const Held& message) {
    const QMessageLogContext context(message.file.constData(), message.line,
                                     message.function.constData(), message.category.constData());
    handling().previous(message.type, context, message.message);
}

// Our line, then Qt's reason where a plugin it found could not load.
void ConstructionMessages::fail(const QString& qtFatal) {
    written_.drop();
    std::vector<QtReport> reports;
    reports.reserve(held_.size());
    for (const Held& message : held_) {
        reports.push_back({message.category.toStdString(), message.message.toStdString()});
    }
    const std::vector<PluginLoadFailure> failures = pluginLoadFailures(reports);
    std::vector<std::string> cannotLoad;
    for (const PluginLoadFailure& failure : failures) {
        cannotLoad.push_back(failure.platform);
    }
    const std::string line = startFailureLine(settings_, qtFatal.toStdString(), cannotLoad);
    std::fputs(line.c_str(), stderr);
    for (const PluginLoadFailure& failure : failures) {
        for (const std::size_t reason : failure.reasons) {
            handOn(held_.at(reason));
        }
    }
    // Qt would abort and dump core once this returns.
    _exit(1);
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
        state.active->written_.release();
        lock.unlock();
        handOn(held);
        state.previous(type, context, message);
        return;
    }
    if (type != QtFatalMsg) {
        state.active->held_.push_back({type, context.file, context.function, context.category,
                                       context.line, message, state.active->written_.written()});
        return;
    }
    state.active->fail(message);
}

} // namespace moq
