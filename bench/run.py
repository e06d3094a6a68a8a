#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up and idle cost of MOQ's calendar window against a floor program.

Builds MOQ (Release), the floor program (bench/floor) and the probe
(bench/probe), starts a private Xvfb with openbox, and runs the floor and MOQ
in turn, alternating which goes first. Each run: the probe starts the
program, waits for its window to be mapped and painted, lets it settle, then
watches it idle. Prints the medians, the ratios MOQ / floor and the targets.

    bench/run.py                    # 5 runs of 60 idle seconds each
    bench/run.py --runs 2 --idle 5  # a quick check
"""

import argparse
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

# name, label, unit, how to read it from one probe result, target ratio
METRICS = [
    ("start_ms", "start: exec to mapped and painted", "ms",
     lambda r: r["start_ms"], 1.10),
    ("start_cpu_ms", "start: CPU time until painted", "ms",
     lambda r: r["at_paint"]["cpu_ms"], 1.10),
    ("hwm_kb", "peak resident memory (VmHWM)", "KiB",
     lambda r: r["idle_to"]["hwm_kb"], 1.10),
    ("anon_kb", "anonymous resident memory (RssAnon, peak)", "KiB",
     lambda r: r["max_anon_kb"], 2.00),
    ("idle_cpu_ms", "idle: CPU time per minute", "ms",
     lambda r: r["idle_cpu_ms"] * 60.0 / r["idle_s"], 1.00),
    ("idle_wakeups", "idle: wakeups per minute", "",
     lambda r: r["idle_wakeups"] * 60.0 / r["idle_s"], 1.00),
]

# Shown for explanation; no target.
DETAILS = [
    ("map_ms", "start: exec to mapped", "ms", lambda r: r["map_ms"]),
    ("threads", "threads when painted", "", lambda r: r["at_paint"]["threads"]),
    ("repaint_px", "idle: repainted pixels per second", "px",
     lambda r: r["idle_damage_px"] / r["idle_s"]),
    ("involuntary", "idle: preemptions per minute", "",
     lambda r: r["idle_involuntary"] * 60.0 / r["idle_s"]),
    ("total_cpu_ms", "CPU time of the whole run", "ms", lambda r: r["total_cpu_ms"]),
]


def log(*args):
    print(*args, file=sys.stderr, flush=True)


def build(source, build_dir):
    log(f"building MOQ, floor and probe in {build_dir}")
    subprocess.run(
        ["cmake", "-S", source, "-B", build_dir, "-DCMAKE_BUILD_TYPE=Release",
         "-DMOQ_BUILD_BENCHMARKS=ON", "-DBUILD_TESTING=OFF",
         # Measured, not gated: a compiler's new warning must not stop it.
         "-DMOQ_WARNINGS_AS_ERRORS=OFF"],
        check=True, stdout=subprocess.DEVNULL)
    subprocess.run(
        ["cmake", "--build", build_dir, "-j", str(os.cpu_count() or 2), "--target",
         "moq", "moq-floor", "moq-probe"],
        check=True, stdout=subprocess.DEVNULL)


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
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read)
        self.name = ":" + number.decode().strip()
        env = dict(os.environ, DISPLAY=self.name)
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                   env=env, capture_output=True, text=True)
            if "window id" in check.stdout:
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


def spread(values):
    return statistics.median(values), min(values), max(values)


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


def report(results, info, args):
    floor = results["floor"]
    moq = results["moq"]
    lines = [
        f"MOQ / floor, {args.runs} interleaved runs, {args.idle:g} s idle each "
        f"({info['date']}; {info['nproc']} x {info['cpu']}, {info['memory_gib']} GiB, "
        f"Qt {info['qt']})",
        "",
        f"{'figure':44} {'floor median':>14} {'MOQ median':>14} {'ratio':>6} "
        f"{'min':>6} {'max':>6} {'target':>7}  verdict",
    ]
    misses = []
    for name, label, unit, read, target in METRICS:
        f_values = [read(r) for r in floor]
        m_values = [read(r) for r in moq]
        f_med = statistics.median(f_values)
        m_med = statistics.median(m_values)
        ratio = m_med / f_med if f_med else float("inf")
        paired = [m / f if f else float("inf") for m, f in zip(m_values, f_values)]
        verdict = "met" if ratio <= target else "MISSED"
        if verdict != "met":
            misses.append(name)
        lines.append(
            f"{label:44} {fmt(f_med, unit):>14} {fmt(m_med, unit):>14} {ratio:6.2f} "
            f"{min(paired):6.2f} {max(paired):6.2f} {'<= ' + format(target, '.2f'):>7}  "
            f"{verdict}")
    lines.append("")
    for name, label, unit, read in DETAILS:
        f_med, f_min, f_max = spread([read(r) for r in floor])
        m_med, m_min, m_max = spread([read(r) for r in moq])
        lines.append(f"{label:44} {fmt(f_med, unit):>14} {fmt(m_med, unit):>14}")
    rects = moq[-1].get("idle_rects", [])
    lines.append("")
    lines.append("MOQ's idle repaints (x, y, w, h: times), last run: " +
                 ", ".join(f"{x},{y} {w}x{h}: {n}" for x, y, w, h, n in rects))
    rects = floor[-1].get("idle_rects", [])
    lines.append("floor's idle repaints, last run: " +
                 ", ".join(f"{x},{y} {w}x{h}: {n}" for x, y, w, h, n in rects))
    lines.append("")
    lines.append("targets missed: " + (", ".join(misses) if misses else "none"))
    return "\n".join(lines), misses


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=5, help="runs of each program (5)")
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
    parser.add_argument("--json", help="also write every probe result to this file")
    args = parser.parse_args()

    for tool in ("Xvfb", "openbox", "xprop", "cmake"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is needed (Debian: xvfb openbox x11-utils cmake)")
    build_dir = args.build_dir or os.path.join(args.source, "build-bench")
    if not args.no_build:
        build(args.source, build_dir)
    probe = os.path.join(build_dir, "moq-probe")
    programs = {"floor": os.path.join(build_dir, "moq-floor"),
                "moq": args.moq or os.path.join(build_dir, "moq")}
    both = dict(item.split("=", 1) for item in args.env)
    moq_only = dict(item.split("=", 1) for item in args.moq_env)

    info = machine()
    results = {"floor": [], "moq": []}
    with Display() as display, tempfile.TemporaryDirectory(prefix="moq-bench-") as runtime:
        os.chmod(runtime, 0o700)
        envs = {"floor": program_env(display.name, runtime, both),
                "moq": program_env(display.name, runtime, {**both, **moq_only})}
        for which in ("floor", "moq"):
            for _ in range(args.warmup):
                probe_once(probe, programs[which], envs[which], 0.5, 0.5)
        for run in range(args.runs):
            order = ("floor", "moq") if run % 2 == 0 else ("moq", "floor")
            for which in order:
                data = probe_once(probe, programs[which], envs[which], args.idle, args.settle)
                results[which].append(data)
                log(f"run {run + 1}/{args.runs} {which:5}: start {data['start_ms']:.1f} ms, "
                    f"CPU {data['at_paint']['cpu_ms']:.1f} ms, "
                    f"idle {data['idle_wakeups']} wakeups, {data['idle_cpu_ms']:.1f} ms")
    text, misses = report(results, info, args)
    print(text)
    if args.json:
        with open(args.json, "w") as out:
            json.dump({"machine": info, "args": vars(args), "results": results}, out, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
