// SPDX-License-Identifier: MIT
// moq-probe: starts a program on the X display, watches from outside for its
// first top-level window to be mapped and painted, then watches it idle.
// Prints one line of JSON. The program needs no help from inside: the window
// is recognised by _NET_WM_PID, the paint by the DAMAGE extension.
//
//   moq-probe [--idle SECONDS] [--settle SECONDS] [--timeout SECONDS] -- PROGRAM [ARG...]
#include "Damage.h"
#include "ProcStats.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <set>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <tuple>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct Options {
    double idleSeconds = 60;
    double settleSeconds = 3;
    double timeoutSeconds = 30;
    std::vector<char*> command;
};

bool parse(int argc, char** argv, Options& options) {
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (i + 1 >= argc) {
            return false;
        }
        const double value = std::atof(argv[++i]);
        if (arg == "--idle") {
            options.idleSeconds = value;
        } else if (arg == "--settle") {
            options.settleSeconds = value;
        } else if (arg == "--timeout") {
            options.timeoutSeconds = value;
        } else {
            return false;
        }
    }
    for (; i < argc; ++i) {
        options.command.push_back(argv[i]);
    }
    options.command.push_back(nullptr);
    return options.command.size() > 1;
}

xcb_atom_t internAtom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

long windowPid(xcb_connection_t* c, xcb_window_t window, xcb_atom_t netWmPid) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    long pid = -1;
    if (reply && xcb_get_property_value_length(reply) == 4) {
        pid = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    }
    std::free(reply);
    return pid;
}

bool isViewable(xcb_connection_t* c, xcb_window_t window) {
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
}

xcb_rectangle_t windowSize(xcb_connection_t* c, xcb_window_t window) {
    xcb_get_geometry_reply_t* reply =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    xcb_rectangle_t size{0, 0, 0, 0};
    if (reply) {
        size.width = reply->width;
        size.height = reply->height;
    }
    std::free(reply);
    return size;
}

void selectEvents(xcb_connection_t* c, xcb_window_t window, std::uint32_t mask) {
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
}

// What the probe saw of the program.
struct Observation {
    xcb_window_t window = XCB_WINDOW_NONE;
    bool mappedBeforeWatched = false;
    Clock::time_point mapped{};
    Clock::time_point painted{};
    bool hasMap = false;
    bool hasPaint = false;
    xcb_rectangle_t firstPaint{0, 0, 0, 0};
    long idleDamageEvents = 0;
    long long idleDamagePixels = 0;
    std::map<std::tuple<int, int, int, int>, long> idleRects;
};

class Watcher {
public:
    Watcher(xcb_connection_t* c, probe::Damage& damage, pid_t child)
        : c_(c), damage_(damage), child_(child), netWmPid_(internAtom(c, "_NET_WM_PID")) {}

    Observation& seen() { return seen_; }
    bool idle = false; // damage now counts as an idle repaint

    // Handles events until `until`; false if the program died.
    bool runUntil(Clock::time_point until, bool stopAtPaint) {
        const int fd = xcb_get_file_descriptor(c_);
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
                handle(event);
                std::free(event);
                if (stopAtPaint && seen_.hasPaint) {
                    return true;
                }
            }
            if (xcb_connection_has_error(c_)) {
                return false;
            }
            int status = 0;
            if (waitpid(child_, &status, WNOHANG) == child_) {
                return false;
            }
            const auto now = Clock::now();
            if (now >= until) {
                return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now);
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, static_cast<int>(std::min<long long>(left.count() + 1, 100)));
        }
    }

private:
    void handle(const xcb_generic_event_t* event) {
        const auto now = Clock::now();
        probe::Damage::Event damage{};
        if (damage_.decode(event, damage)) {
            if (damage.drawable != seen_.window || !seen_.hasMap) {
                return;
            }
            if (!seen_.hasPaint) {
                seen_.hasPaint = true;
                seen_.painted = now;
                seen_.firstPaint = damage.area;
            } else if (idle) {
                ++seen_.idleDamageEvents;
                seen_.idleDamagePixels +=
                    static_cast<long long>(damage.area.width) * damage.area.height;
                ++seen_.idleRects[{damage.area.x, damage.area.y, damage.area.width,
                                   damage.area.height}];
            }
            return;
        }
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto* create = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            if (create->override_redirect || seen_.hasMap) {
                return;
            }
            // Watch before the window can be painted; the program is still
            // setting its properties at this point.
            selectEvents(c_, create->window, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
            damage_.watch(create->window);
            candidates_.insert(create->window);
            if (isViewable(c_, create->window)) {
                seen_.mappedBeforeWatched = true;
                mapped(create->window, now);
            }
            return;
        }
        case XCB_MAP_NOTIFY: {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (!seen_.hasMap && candidates_.count(map->window) != 0) {
                mapped(map->window, now);
            }
            return;
        }
        default:
            return;
        }
    }

    void mapped(xcb_window_t window, Clock::time_point now) {
        if (windowPid(c_, window, netWmPid_) != child_) {
            return;
        }
        seen_.window = window;
        seen_.hasMap = true;
        seen_.mapped = now;
    }

    xcb_connection_t* c_;
    probe::Damage& damage_;
    pid_t child_;
    xcb_atom_t netWmPid_;
    std::set<xcb_window_t> candidates_;
    Observation seen_;
};

void printStats(const char* name, const probe::ProcStats& s) {
    std::printf("\"%s\":{\"cpu_ms\":%.3f,\"voluntary\":%ld,\"involuntary\":%ld,\"threads\":%ld,"
                "\"hwm_kb\":%ld,\"rss_kb\":%ld,\"anon_kb\":%ld,\"file_kb\":%ld,\"shmem_kb\":%ld}",
                name, s.cpuMs, s.voluntarySwitches, s.involuntarySwitches, s.threads, s.hwmKb,
                s.rssKb, s.anonKb, s.fileKb, s.shmemKb);
}

int fail(const char* why, pid_t child) {
    std::printf("{\"error\":\"%s\"}\n", why);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: moq-probe [--idle S] [--settle S] [--timeout S] -- PROGRAM "
                             "[ARG...]\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        return fail("no X display", 0);
    }
    fcntl(xcb_get_file_descriptor(c), F_SETFD, FD_CLOEXEC);
    probe::Damage damage(c);
    if (!damage.present()) {
        return fail("the X server has no DAMAGE extension", 0);
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    selectEvents(c, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // in effect now

    const auto started = Clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, options.command[0], nullptr, nullptr, options.command.data(),
                     environ) != 0) {
        return fail("cannot start the program", 0);
    }

    Watcher watcher(c, damage, child);
    Observation& seen = watcher.seen();
    const auto timeout = started + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(options.timeoutSeconds));
    if (!watcher.runUntil(timeout, true)) {
        return fail("the program ended before it painted", child);
    }
    if (!seen.hasPaint) {
        return fail("no window was mapped and painted in time", child);
    }
    const probe::ProcStats atPaint = probe::readProcStats(child);
    const xcb_rectangle_t size = windowSize(c, seen.window);

    const auto seconds = [](double s) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
    };
    if (!watcher.runUntil(seen.painted + seconds(options.settleSeconds), false)) {
        return fail("the program ended while settling", child);
    }
    const probe::ProcStats idleFrom = probe::readProcStats(child);
    long maxAnonKb = std::max(atPaint.anonKb, idleFrom.anonKb);
    watcher.idle = true;
    const auto idleStart = Clock::now();
    const auto idleEnd = idleStart + seconds(options.idleSeconds);
    // Memory is sampled once a second; reading /proc does not wake the program.
    for (auto next = idleStart + std::chrono::seconds(1); next < idleEnd;
         next += std::chrono::seconds(1)) {
        if (!watcher.runUntil(next, false)) {
            return fail("the program ended while idle", child);
        }
        maxAnonKb = std::max(maxAnonKb, probe::readProcStats(child).anonKb);
    }
    if (!watcher.runUntil(idleEnd, false)) {
        return fail("the program ended while idle", child);
    }
    const probe::ProcStats idleTo = probe::readProcStats(child);
    const double idleMs = msBetween(idleStart, Clock::now());
    maxAnonKb = std::max(maxAnonKb, idleTo.anonKb);

    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);

    std::printf("{\"program\":\"%s\",\"start_ms\":%.3f,\"map_ms\":%.3f,", options.command[0],
                msBetween(started, seen.painted), msBetween(started, seen.mapped));
    std::printf("\"mapped_before_watched\":%s,\"window\":[%u,%u],\"first_paint\":[%d,%d,%u,%u],",
                seen.mappedBeforeWatched ? "true" : "false", size.width, size.height,
                seen.firstPaint.x, seen.firstPaint.y, seen.firstPaint.width,
                seen.firstPaint.height);
    std::printf("\"idle_s\":%.3f,\"idle_cpu_ms\":%.3f,\"idle_wakeups\":%ld,"
                "\"idle_involuntary\":%ld,\"idle_damage_events\":%ld,\"idle_damage_px\":%lld,"
                "\"max_anon_kb\":%ld,",
                idleMs / 1e3, idleTo.cpuMs - idleFrom.cpuMs,
                idleTo.voluntarySwitches - idleFrom.voluntarySwitches,
                idleTo.involuntarySwitches - idleFrom.involuntarySwitches, seen.idleDamageEvents,
                seen.idleDamagePixels, maxAnonKb);
    std::printf("\"idle_rects\":[");
    std::vector<std::pair<long, std::tuple<int, int, int, int>>> rects;
    for (const auto& [rect, count] : seen.idleRects) {
        rects.emplace_back(count, rect);
    }
    std::sort(rects.rbegin(), rects.rend());
    for (std::size_t i = 0; i < rects.size() && i < 8; ++i) {
        const auto& [x, y, w, h] = rects[i].second;
        std::printf("%s[%d,%d,%d,%d,%ld]", i ? "," : "", x, y, w, h, rects[i].first);
    }
    std::printf("],");
    printStats("at_paint", atPaint);
    std::printf(",");
    printStats("idle_from", idleFrom);
    std::printf(",");
    printStats("idle_to", idleTo);
    std::printf(",\"total_cpu_ms\":%.3f,\"maxrss_kb\":%ld}\n",
                (static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                 static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3),
                usage.ru_maxrss);
    xcb_disconnect(c);
    return 0;
}
