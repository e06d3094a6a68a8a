#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Counts, from outside through AT-SPI as a screen reader receives them, the
events the real program sends for one key: one step in the calendar grid and
one in a year list, each after a step that made the same change, so that
only what a step costs is counted. The clock's tick, once a second, is left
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
# step also chooses it (the two items' selected states, and from Qt 6.5 on
# the list's selection change for each) and then writes the chosen year
# into its box (its old text out, the new one in). Nothing else changes for
# the user, and the focus comes before the box.
FOCUS = {"object:state-changed:focused", "focus:"}
CHOICE = {"object:state-changed:selected", "object:selection-changed"}
WRITTEN = {"object:text-changed:delete", "object:text-changed:insert"}


def check_step(what, seen, box=None):
    kinds = [kind for kind, _, _ in seen]
    focus = [k for k in kinds if k in FOCUS]
    check(len(focus) == 3, f"{what}: {len(focus)} focus events, expected 3: {seen}")
    allowed = FOCUS | (CHOICE | WRITTEN if box else set())
    other = [event for event in seen if event[0] not in allowed
             or (event[0] in WRITTEN and event[2] != box)]
    check(not other, f"{what}: events of nothing the step changes: {other}")
    for kinds_of, most in ((CHOICE, 4), (WRITTEN, 2)):
        count = sum(1 for k in kinds if k in kinds_of)
        check(count <= most, f"{what}: {count} events of {sorted(kinds_of)}, at most {most}")
    if box:
        last_focus = max(i for i, k in enumerate(kinds) if k in FOCUS)
        first_written = min((i for i, k in enumerate(kinds) if k in WRITTEN), default=len(kinds))
        check(last_focus < first_written, f"{what}: the box written before the focus: {seen}")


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
        subprocess.run(["xdotool", "key", key], env=env, check=True)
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
        # To the converter, on 西暦, by a tap of Alt held a moment.
        subprocess.run(["xdotool", "keydown", "alt"], env=env, check=True)
        time.sleep(0.3)
        subprocess.run(["xdotool", "keyup", "alt"], env=env, check=True)
        for key in ["Right", "Return"]:
            events.during(env, key)
        events.during(env, "Down")  # chooses 2020
        events.during(env, "Down")
        steps["a step in a year list"] = events.during(env, "Down")
        for what, seen in steps.items():
            print(f"{what}: {len(seen)} events", flush=True)
            for kind, count in collections.Counter(seen).most_common():
                print(f"    {count} × {kind}", flush=True)
            if not report:
                check_step(what, seen, "西暦" if "list" in what else None)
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
