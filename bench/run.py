#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up and idle cost of MOQ's calendar window against a floor program.

Builds MOQ (Release), the floor program (bench/floor: a minimal Qt window),
the look-alike (bench/look) and the probe (bench/probe), starts a private
Xvfb with openbox, and runs the floor and MOQ in turn, alternating which goes
first. A start run: the probe starts the program, waits for its window to be
mapped and painted and lets it settle (past the calendar's one-second
reveal). A full run then also watches it idle. Prints the medians, the
ratios MOQ / floor and the targets.

    bench/run.py                               # 20 start runs, 5 full runs of 60 s
    bench/run.py --starts 4 --runs 2 --idle 5  # a quick check
    bench/run.py --callgrind                   # also count instructions
    bench/run.py --accessibility-bus           # in a session whose AT-SPI bus is up
    bench/run.py --look                        # the look-alike too, as a second line
"""

import argparse
import contextlib
import datetime
import json
import os
import platform
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))

# name, label, unit, which runs ("start": start and full runs, "full": full
# runs only), how to read it from one probe result, target ratio
METRICS = [
    ("start_ms", "start: exec to mapped and painted", "ms", "start",
     lambda r: r["start_ms"], 1.10),
    ("start_cpu_ms", "start: CPU time until painted", "ms", "start",
     lambda r: r["at_paint"]["cpu_ms"], 1.10),
    ("hwm_kb", "peak resident memory (VmHWM)", "KiB", "full",
     lambda r: r["idle_to"]["hwm_kb"], 1.10),
    ("anon_kb", "anonymous resident memory (RssAnon, peak)", "KiB", "full",
     lambda r: r["max_anon_kb"], 2.00),
    ("idle_cpu_ms", "idle: CPU time per minute", "ms", "full",
     lambda r: r["idle_cpu_ms"] * 60.0 / r["idle_s"], 1.00),
    ("idle_wakeups", "idle: wakeups per minute", "", "full",
     lambda r: r["idle_wakeups"] * 60.0 / r["idle_s"], 1.00),
]

# Shown for explanation; no target.
DETAILS = [
    ("map_ms", "start: exec to mapped", "ms", "start", lambda r: r["map_ms"]),
    ("threads", "threads when painted", "", "start", lambda r: r["at_paint"]["threads"]),
    ("repaint_px", "idle: repainted pixels per second", "px", "full",
     lambda r: r["idle_damage_px"] / r["idle_s"]),
    ("involuntary", "idle: preemptions per minute", "", "full",
     lambda r: r["idle_involuntary"] * 60.0 / r["idle_s"]),
    ("total_cpu_ms", "CPU time of a whole full run", "ms", "full",
     lambda r: r["total_cpu_ms"]),
]


def log(*args):
    print(*args, file=sys.stderr, flush=True)


def build(source, build_dir):
    os.makedirs(build_dir, exist_ok=True)
    log_path = os.path.join(build_dir, "bench-build.log")
    log(f"building MOQ, floor and probe in {build_dir} (log: {log_path})")
    steps = [
        ["cmake", "-S", source, "-B", build_dir, "-DCMAKE_BUILD_TYPE=Release",
         "-DMOQ_BUILD_BENCHMARKS=ON", "-DBUILD_TESTING=OFF",
         # Measured, not gated: a compiler's new warning must not stop it.
         "-DMOQ_WARNINGS_AS_ERRORS=OFF"],
        ["cmake", "--build", build_dir, "-j", str(os.cpu_count() or 2), "--target",
         "moq", "moq-floor", "moq-look", "moq-probe"],
    ]
    with open(log_path, "w") as out:
        for step in steps:
            if subprocess.run(step, stdout=out, stderr=subprocess.STDOUT).returncode != 0:
                sys.exit(f"build failed, see {log_path}")


def first_line(read, what):
    """The first line a daemon writes to the pipe it was given, then closes
    our end: the display number or bus address it chose."""
    line = b""
    while not line.endswith(b"\n"):
        chunk = os.read(read, 256)
        if not chunk:
            raise RuntimeError(f"{what} did not start")
        line += chunk
    os.close(read)
    return line.decode().strip()


class Display:
    """A private Xvfb with openbox managing it."""

    def __init__(self):
        self.xvfb = None
        self.wm = None
        self.name = None

    def __enter__(self):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        self.name = ":" + first_line(read, "Xvfb")
        env = dict(os.environ, DISPLAY=self.name)
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            # Set once openbox has read its configuration: a window mapped
            # before then is never managed (tests/system/with-openbox.sh).
            check = subprocess.run(["xprop", "-root", "_NET_WORKAREA"],
                                   env=env, capture_output=True, text=True)
            if " = " in check.stdout:
                break
            time.sleep(0.05)
        else:
            raise RuntimeError("openbox did not start")
        return self

    def __exit__(self, *exc):
        for process in (self.wm, self.xvfb):
            if process and process.poll() is None:
                process.terminate()
                process.wait()


class AccessibilityBus:
    """A private session bus with the accessibility (AT-SPI) bus started on
    it, as on a desktop where assistive technology may run: Qt's bridge then
    finds a bus to talk to."""

    def __init__(self):
        self.daemon = None
        self.address = None

    def __enter__(self):
        read, write = os.pipe()
        self.daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", f"--print-address={write}"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        self.address = first_line(read, "dbus-daemon")
        # Asking for the bus's address starts the bus launcher, as a desktop's
        # session does; it answers once the accessibility bus is up. No
        # screen reader runs: the bus says so, as a desktop's does until the
        # user starts one, and Qt's bridge then stays off unless told.
        bus = ["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply", "/org/a11y/bus"]
        env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.address)
        for call in (["org.a11y.Bus.GetAddress"],
                     ["org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                      "string:IsEnabled", "variant:boolean:false"]):
            subprocess.run(bus + call, env=env, stdout=subprocess.DEVNULL, check=True, timeout=30)
        return self

    def __exit__(self, *exc):
        if self.daemon and self.daemon.poll() is None:
            self.daemon.terminate()
            self.daemon.wait()


def program_env(display, runtime_dir, extra):
    """The environment both programs see: the display and nothing that
    would steer Qt differently from a plain start."""
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("QT_") and k not in ("DBUS_SESSION_BUS_ADDRESS",)}
    env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime_dir)
    env.update(extra)
    return env


def probe_once(probe, program, env, idle, settle):
    result = subprocess.run(
        [probe, "--idle", str(idle), "--settle", str(settle), "--", program],
        env=env, capture_output=True, text=True, check=False)
    try:
        data = json.loads(result.stdout.strip().splitlines()[-1])
    except (IndexError, json.JSONDecodeError):
        raise RuntimeError(f"probe gave no result for {program}: {result.stderr}")
    if "error" in data:
        raise RuntimeError(f"{program}: {data['error']}")
    return data


def machine():
    model = "?"
    with open("/proc/cpuinfo") as cpuinfo:
        for line in cpuinfo:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    with open("/proc/meminfo") as meminfo:
        total_kb = int(meminfo.readline().split()[1])
    qt = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "libqt6widgets6"],
                        capture_output=True, text=True).stdout or "?"
    return {
        "date": datetime.datetime.now().astimezone().isoformat(timespec="seconds"),
        "nproc": os.cpu_count(),
        "cpu": model,
        "memory_gib": round(total_kb / 1024 / 1024, 1),
        "kernel": platform.release(),
        "qt": qt,
    }


def fmt(value, unit):
    text = f"{value:,.1f}" if abs(value) < 1000 else f"{value:,.0f}"
    return f"{text} {unit}".strip()


def samples(results, which, runs):
    chosen = results[which]["full"]
    if runs == "start":
        chosen = results[which]["start"] + chosen
    return chosen


def report(results, info, args, instructions):
    lines = [
        f"MOQ / floor: {args.starts} start runs and {args.runs} full runs of "
        f"{args.idle:g} idle seconds each, interleaved "
        f"({info['date']}; {info['nproc']} x {info['cpu']}, {info['memory_gib']} GiB, "
        f"Qt {info['qt']})",
        "",
        f"{'figure':44} {'floor median':>14} {'MOQ median':>14} {'ratio':>6} "
        f"{'min':>6} {'max':>6} {'target':>7}  verdict",
    ]
    misses = []
    for name, label, unit, runs, read, target in METRICS:
        f_values = [read(r) for r in samples(results, "floor", runs)]
        m_values = [read(r) for r in samples(results, "moq", runs)]
        f_med = statistics.median(f_values)
        m_med = statistics.median(m_values)
        ratio = m_med / f_med if f_med else float("inf")
        # Paired runs: the floor and MOQ run next to each other.
        paired = [m / f if f else float("inf") for m, f in zip(m_values, f_values)]
        verdict = "met" if ratio <= target else "MISSED"
        if verdict != "met":
            misses.append(name)
        lines.append(
            f"{label:44} {fmt(f_med, unit):>14} {fmt(m_med, unit):>14} {ratio:6.2f} "
            f"{min(paired):6.2f} {max(paired):6.2f} {'<= ' + format(target, '.2f'):>7}  "
            f"{verdict}")
    if "look" in results:
        lines.append("")
        lines.append(f"{'the look-alike (bench/look)':44} {'look median':>14} {'look / floor':>14} "
                     f"{'MOQ / look':>12}")
        for name, label, unit, runs, read, target in METRICS:
            f_med = statistics.median([read(r) for r in samples(results, "floor", runs)])
            l_med = statistics.median([read(r) for r in samples(results, "look", runs)])
            m_med = statistics.median([read(r) for r in samples(results, "moq", runs)])
            lines.append(f"{label:44} {fmt(l_med, unit):>14} {l_med / f_med:14.2f} "
                         f"{m_med / l_med:12.2f}")
    lines.append("")
    for name, label, unit, runs, read in DETAILS:
        f_med = statistics.median([read(r) for r in samples(results, "floor", runs)])
        m_med = statistics.median([read(r) for r in samples(results, "moq", runs)])
        lines.append(f"{label:44} {fmt(f_med, unit):>14} {fmt(m_med, unit):>14}")
    for name, label in (("start", "instructions until first painted"),
                        ("tick", "instructions per idle second")):
        if instructions:
            f_value = instructions["floor"][name]
            m_value = instructions["moq"][name]
            text = (f"{label + ' (callgrind)':44} {fmt(f_value, ''):>14} "
                    f"{fmt(m_value, ''):>14} {m_value / f_value:6.2f}")
            if "look" in instructions:
                l_value = instructions["look"][name]
                text += f"   look-alike {fmt(l_value, '')} ({l_value / f_value:.2f})"
            lines.append(text)
    for which, name in (("moq", "MOQ"), ("floor", "floor")):
        rects = results[which]["full"][-1].get("idle_rects", [])
        lines.append(f"{name}'s idle repaints in the last run (x,y wxh: times): " +
                     ", ".join(f"{x},{y} {w}x{h}: {n}" for x, y, w, h, n in rects))
    lines.append("")
    lines.append("targets missed: " + (", ".join(misses) if misses else "none"))
    return "\n".join(lines), misses


def count_instructions(program, env, seconds=14):
    """Instructions (all threads) from exec to the end of the first flush of
    the window, and the median per later flush, i.e. per clock tick."""
    with tempfile.TemporaryDirectory(prefix="moq-callgrind-") as out:
        process = subprocess.Popen(
            ["valgrind", "--tool=callgrind", "--dump-after=QBackingStore::flush*",
             f"--callgrind-out-file={out}/cg.out", program],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(seconds)
        process.terminate()
        process.wait()
        parts = {}
        for name in os.listdir(out):
            number = name.rsplit(".", 1)[-1]
            if number.isdigit():
                with open(os.path.join(out, name)) as part:
                    for line in part:
                        if line.startswith("summary:"):
                            parts[int(number)] = int(line.split()[1])
    # Part 1 ends with the first paint; part 3 holds the calendar's reveal.
    ticks = [parts[n] for n in sorted(parts) if n >= 4]
    if 1 not in parts or not ticks:
        raise RuntimeError(f"callgrind saw too few paints of {program}")
    return {"start": parts[1], "tick": statistics.median(ticks)}


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=5,
                        help="full runs (start and idle) of each program (5)")
    parser.add_argument("--starts", type=int, default=20,
                        help="start runs of each program, before the full runs (20)")
    parser.add_argument("--idle", type=float, default=60, help="idle seconds per run (60)")
    parser.add_argument("--settle", type=float, default=3,
                        help="seconds after the first paint before the idle count starts; "
                             "covers the calendar's one-second reveal (3)")
    parser.add_argument("--warmup", type=int, default=1,
                        help="uncounted runs of each program first, for warm caches (1)")
    parser.add_argument("--source", default=os.path.dirname(HERE), help="MOQ source tree")
    parser.add_argument("--build-dir", help="build directory (SOURCE/build-bench)")
    parser.add_argument("--no-build", action="store_true", help="use what is built")
    parser.add_argument("--moq", help="another MOQ binary to measure (e.g. a patched one)")
    parser.add_argument("--env", action="append", default=[], metavar="NAME=VALUE",
                        help="set for both programs (repeatable)")
    parser.add_argument("--moq-env", action="append", default=[], metavar="NAME=VALUE",
                        help="set for MOQ only (repeatable), to try a change")
    parser.add_argument("--callgrind", action="store_true",
                        help="also count instructions under valgrind (slow, exact)")
    parser.add_argument("--json", help="also write every probe result to this file")
    parser.add_argument("--look", action="store_true",
                        help="also run the look-alike (bench/look), the floor with MOQ's look, "
                             "and report it as a second line")
    parser.add_argument("--accessibility-bus", action="store_true",
                        help="run both programs in a session bus of their own whose "
                             "accessibility (AT-SPI) bus is up")
    args = parser.parse_args()

    if args.runs < 1:
        sys.exit("--runs must be at least 1")
    tools = ("Xvfb", "openbox", "xprop", "cmake") + (("valgrind",) if args.callgrind else ())
    tools += ("dbus-daemon", "dbus-send") if args.accessibility_bus else ()
    for tool in tools:
        if not shutil.which(tool):
            sys.exit(f"{tool} is needed (Debian: xvfb openbox x11-utils cmake "
                     "dbus-daemon at-spi2-core)")
    build_dir = args.build_dir or os.path.join(args.source, "build-bench")
    if not args.no_build:
        build(args.source, build_dir)
    probe = os.path.join(build_dir, "moq-probe")
    programs = {"floor": os.path.join(build_dir, "moq-floor"),
                "moq": args.moq or os.path.join(build_dir, "moq")}
    if args.look:
        programs["look"] = os.path.join(build_dir, "moq-look")
    both = dict(item.split("=", 1) for item in args.env)
    moq_only = dict(item.split("=", 1) for item in args.moq_env)

    info = machine()
    results = {which: {"start": [], "full": []} for which in programs}
    instructions = {}
    with contextlib.ExitStack() as stack:
        display = stack.enter_context(Display())
        runtime = stack.enter_context(tempfile.TemporaryDirectory(prefix="moq-bench-"))
        if args.accessibility_bus:
            bus = stack.enter_context(AccessibilityBus())
            both = {**both, "DBUS_SESSION_BUS_ADDRESS": bus.address}
        os.chmod(runtime, 0o700)
        envs = {"floor": program_env(display.name, runtime, both),
                "moq": program_env(display.name, runtime, {**both, **moq_only}),
                "look": program_env(display.name, runtime, both)}
        for which in programs:
            for _ in range(args.warmup):
                probe_once(probe, programs[which], envs[which], 0, 0.5)
        plan = [("start", 0.0, 1.5)] * args.starts + [("full", args.idle, args.settle)] * args.runs
        for run, (kind, idle, settle) in enumerate(plan):
            order = ("floor", "moq") if run % 2 == 0 else ("moq", "floor")
            if args.look:
                order = (order[0], "look", order[1])
            for which in order:
                data = probe_once(probe, programs[which], envs[which], idle, settle)
                results[which][kind].append(data)
                text = (f"{kind} run {run + 1}/{len(plan)} {which:5}: "
                        f"start {data['start_ms']:.1f} ms, CPU {data['at_paint']['cpu_ms']:.1f} ms")
                if kind == "full":
                    text += (f", idle {data['idle_wakeups']} wakeups, "
                             f"{data['idle_cpu_ms']:.1f} ms")
                log(text)
        if args.callgrind:
            for which in programs:
                log(f"counting the instructions of {which} under callgrind")
                instructions[which] = count_instructions(programs[which], envs[which])
    text, misses = report(results, info, args, instructions)
    print(text)
    if args.json:
        with open(args.json, "w") as out:
            json.dump({"machine": info, "args": vars(args), "results": results,
                       "instructions": instructions}, out, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
