// SPDX-License-Identifier: MIT
#include "SessionOptions.h"

#include <QCoreApplication>
#include <QStringList>

namespace moq::test {
namespace {

constexpr std::uint64_t kCiSeed = 20000219;
constexpr int kSteps = 40000;
// Instrumented code is several times slower: the same cap holds fewer steps.
constexpr int kSeconds = 90;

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
