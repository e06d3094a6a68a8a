#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Counts, from outside through AT-SPI as a screen reader receives them, the
events the real program sends for one key: one step in the calendar grid and
one in a year list, each after a step that made the same change, so that
only what a step costs is counted; and for 20 quick keys in each, which
are told once, where they end. The clock's tick, once a second, is left
out.

Usage (on an X display with a window manager, in a session bus of its own):
    dbus-run-session -- count_atspi_events.py PATH/TO/moq [--report]

With --report it prints the events and checks nothing.
"""
import collections
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from checks import check, failures, find_app, wait_for

# The clock as it reads in any locale: 10時00分23秒, 10:00:23, 10:00:23 AM.
CLOCK = re.compile(r"^\d+(時|:)\d+(分|:)\d+(秒| ?[AP]M)?$")
# What a step may send: the focus moves to a new item (the old one loses it,
# the new one gains it, and the focus event itself); in a year list the
# step also chooses it (the new item's selected state, and from Qt 6.5 on
# the list's selection change). The box the choice rewrites has no focus,
# and the old item's end as the choice is no news: neither is told.
# Nothing else changes for the user.
FOCUS = {"object:state-changed:focused", "focus:"}
CHOICE = {"object:state-changed:selected", "object:selection-changed"}
# 20 quick keys may be told in a few pieces where the machine is busy, never
# one for each key.
QUICK_KEYS = 20
QUICK_STEPS_TOLD = 4


def check_step(what, seen, chooses, steps=1):
    kinds = [kind for kind, _, _ in seen]
    focus = [k for k in kinds if k in FOCUS]
    check(0 < len(focus) <= 3 * steps and len(focus) % 3 == 0,
          f"{what}: {len(focus)} focus events, expected 3 for each of at most {steps}: {seen}")
    allowed = FOCUS | (CHOICE if chooses else set())
    other = [event for event in seen if event[0] not in allowed]
    check(not other, f"{what}: events of nothing the step changes: {other}")
    if chooses:
        chosen = [name for kind, _, name in seen if kind == "object:state-changed:selected"]
        focused = [name for kind, _, name in seen if kind == "focus:"]
        check(len(chosen) == len(focused) and chosen == focused,
              f"{what}: the items chosen {chosen}, expected those focused {focused}")
        changes = sum(1 for k in kinds if k == "object:selection-changed")
        check(changes <= len(chosen), f"{what}: {changes} selection changes for {chosen}")


class Events:
    def __init__(self):
        self.seen = []
        pyatspi.Registry.registerEventListener(self.heard, "object", "focus", "window")

    def heard(self, event):
        try:
            name = event.source.name
            role = event.source.getRoleName()
        except Exception:  # gone by now
            name, role = "?", "?"
        if CLOCK.match(name or ""):
            return
        self.seen.append((event.type, role, name))

    def pump(self, seconds):
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            time.sleep(0.01)

    def during(self, env, key, seconds=1.5):
        self.pump(0.8)
        self.seen = []
        subprocess.run(["xdotool", "key", "--delay", "15", *key.split()], env=env, check=True)
        self.pump(seconds)
        return list(self.seen)


def main():
    report = "--report" in sys.argv
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        app = find_app(program.pid)
        wait_for("the calendar", lambda: any(w is not None and w.name == "MOQ-ポムリ-"
                                             for w in app))
        events = Events()
        events.pump(2.0)  # the reveal
        steps = {}
        events.during(env, "shift+Tab")  # into the grid, on today
        events.during(env, "Right")
        steps["a step in the grid"] = events.during(env, "Right")
        steps["quick keys in the grid"] = events.during(env, " ".join(["Left", "Right"] * (
            QUICK_KEYS // 2 - 1) + ["Left", "Left"]))
        # To the converter, on 西暦, by a tap of Alt held a moment.
        subprocess.run(["xdotool", "keydown", "alt"], env=env, check=True)
        time.sleep(0.3)
        subprocess.run(["xdotool", "keyup", "alt"], env=env, check=True)
        for key in ["Right", "Return"]:
            events.during(env, key)
        events.during(env, "Down")  # chooses 2020
        events.during(env, "Down")
        steps["a step in a year list"] = events.during(env, "Down")
        steps["quick keys in a year list"] = events.during(env, " ".join(["Down"] * QUICK_KEYS))
        for what, seen in steps.items():
            print(f"{what}: {len(seen)} events", flush=True)
            for kind, count in collections.Counter(seen).most_common():
                print(f"    {count} × {kind}", flush=True)
            if not report:
                check_step(what, seen, "list" in what,
                           QUICK_STEPS_TOLD if what.startswith("quick") else 1)
    finally:
        program.terminate()
        program.wait(timeout=10)
    if failures:
        print(f"{len(failures)} failures")
        return 1
    print("events counted")
    return 0


if __name__ == "__main__":
    sys.exit(main())
