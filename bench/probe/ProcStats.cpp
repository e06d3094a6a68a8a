// SPDX-License-Identifier: MIT
#include "ProcStats.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace probe {
namespace {

// The number of a "Name:   value" line, or -1 for another line.
long field(std::string_view line, std::string_view name) {
    if (line.size() <= name.size() || line.substr(0, name.size()) != name ||
        line[name.size()] != ':') {
        return -1;
    }
    return std::strtol(line.data() + name.size() + 1, nullptr, 10);
}

} // namespace

ProcStats readProcStats(pid_t pid) {
    ProcStats stats;
    const std::string dir = "/proc/" + std::to_string(pid);

    // The process CPU clock counts every thread to the nanosecond, also
    // threads that have already ended, which /proc/PID/task no longer lists.
    clockid_t clock{};
    timespec cpu{};
    if (clock_getcpuclockid(pid, &clock) == 0 && clock_gettime(clock, &cpu) == 0) {
        stats.cpuMs =
            static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6;
    }

    std::ifstream status(dir + "/status");
    for (std::string line; std::getline(status, line);) {
        long value = -1;
        if ((value = field(line, "VmHWM")) >= 0) {
            stats.hwmKb = value;
        } else if ((value = field(line, "VmRSS")) >= 0) {
            stats.rssKb = value;
        } else if ((value = field(line, "RssAnon")) >= 0) {
            stats.anonKb = value;
        } else if ((value = field(line, "RssFile")) >= 0) {
            stats.fileKb = value;
        } else if ((value = field(line, "RssShmem")) >= 0) {
            stats.shmemKb = value;
        }
    }

    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(dir + "/task", error)) {
        ++stats.threads;
        std::ifstream taskStatus(task.path() / "status");
        for (std::string line; std::getline(taskStatus, line);) {
            long value = -1;
            if ((value = field(line, "voluntary_ctxt_switches")) >= 0) {
                stats.voluntarySwitches += value;
            } else if ((value = field(line, "nonvoluntary_ctxt_switches")) >= 0) {
                stats.involuntarySwitches += value;
            }
        }
    }
    return stats;
}

} // namespace probe
