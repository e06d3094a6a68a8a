// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

namespace probe {

// What /proc and the kernel's per-process CPU clock say about one process,
// all its threads together.
struct ProcStats {
    double cpuMs = 0;             // user + system, every thread, also ended ones
    long voluntarySwitches = 0;   // sum over the live threads: sleeps, i.e. wakeups
    long involuntarySwitches = 0; // sum over the live threads: preemptions
    long threads = 0;
    long hwmKb = 0;   // VmHWM: peak resident set
    long rssKb = 0;   // VmRSS
    long anonKb = 0;  // RssAnon
    long fileKb = 0;  // RssFile
    long shmemKb = 0; // RssShmem
};

ProcStats readProcStats(pid_t pid);

} // namespace probe
