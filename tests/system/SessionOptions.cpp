// SPDX-License-Identifier: MIT
#include "SessionOptions.h"

#include <QCoreApplication>
#include <QStringList>

namespace moq::test {
namespace {

constexpr std::uint64_t kCiSeed = 20000219;
constexpr int kSteps = 40000;
// The cap only bounds a session that hangs: the sanitizer build on a busy
// machine takes several times as long as a plain one and must still finish.
constexpr int kSeconds = 400;

std::uint64_t environmentNumber(const char* name, std::uint64_t fallback) {
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

} // namespace

SessionOptions sessionOptions() {
    SessionOptions options{environmentNumber("MOQ_SEED", kCiSeed),
                           static_cast<int>(environmentNumber("MOQ_STEPS", kSteps)),
                           static_cast<int>(environmentNumber("MOQ_SESSION_SECONDS", kSeconds)),
                           qEnvironmentVariableIsSet("MOQ_SESSION_SECONDS")};
    const QString prefix = QStringLiteral("--seed=");
    for (const QString& argument : QCoreApplication::arguments()) {
        if (argument.startsWith(prefix)) {
            bool ok = false;
            const qulonglong seed = argument.mid(prefix.size()).toULongLong(&ok);
            if (ok) {
                options.seed = seed;
            }
        }
    }
    return options;
}

} // namespace moq::test
