#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The real program beside a Wayland compositor (weston, headless) and an X
display: with no platform named its window is an X11 window on that display;
with QT_QPA_PLATFORM=wayland it is not, and the program runs on weston and
ends cleanly; when DISPLAY names an X server that is gone, Wayland still
takes it. The program is ended as a user would, by its "終了" button,
pressed through AT-SPI, which works whatever the platform.

Usage (on an X display, in a session bus of its own):
    dbus-run-session -- on_weston.py PATH/TO/moq
"""
import os
import pathlib
import subprocess
import sys
import tempfile
import time

import pyatspi

from checks import LIMIT, check, failures, wait_for

TITLE = "MOQ-ポムリ-"


def x11_window(display):
    return subprocess.run(["xwininfo", "-display", display, "-name", TITLE],
                          capture_output=True).returncode == 0


def find_window(pid):
    def look():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return next((w for w in app if w is not None and w.name == TITLE), None)
        return None
    return wait_for(f"{TITLE} on the accessibility bus", look)


def end_by_exit_button(program, form1):
    def exit_button(acc):
        for child in acc:
            if child is None:
                continue
            if child.getRole() == pyatspi.ROLE_PUSH_BUTTON and child.name == "終了":
                return child
            found = exit_button(child)
            if found:
                return found
        return None
    exit_button(form1).queryAction().doAction(0)
    try:
        return program.wait(timeout=LIMIT)
    except subprocess.TimeoutExpired:
        program.kill()
        return f"still running {LIMIT:.0f} s after 終了"


def run(name, env, on_x11):
    program = subprocess.Popen([sys.argv[1]], env=env, stderr=subprocess.PIPE)
    try:
        form1 = find_window(program.pid)
        if on_x11:
            wait_for("an X11 window on the display", lambda: x11_window(env["DISPLAY"]))
        else:
            # Its window exists and is shown; the X display has none of it.
            wait_for("the window shown",
                     lambda: form1.getState().contains(pyatspi.STATE_SHOWING))
            check(not x11_window(os.environ["DISPLAY"]),
                  f"{name}: {TITLE} is an X11 window on {os.environ['DISPLAY']}")
        status = end_by_exit_button(program, form1)
    except SystemExit:
        # A wait ran out: what the program said may tell why.
        program.kill()
        print(f"{name}: standard error:\n{program.stderr.read().decode('utf-8', 'replace')}")
        raise
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    err = program.stderr.read().decode("utf-8", "replace")
    check(status == 0, f"{name}: ended with {status}, not 0; standard error:\n{err}")
    print(f"{name}: ended with {status}", flush=True)


def main():
    with tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        socket = "wayland-moq"
        weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={socket}", "--idle-time=0",
             "--no-config"],
            env=dict(os.environ, XDG_RUNTIME_DIR=runtime),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_for("weston's socket", lambda: (pathlib.Path(runtime) / socket).exists())
            base = {k: v for k, v in os.environ.items() if k != "QT_QPA_PLATFORM"}
            base.update(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=socket,
                        XDG_SESSION_TYPE="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            run("no platform named: X11 first", base, on_x11=True)
            run("QT_QPA_PLATFORM=wayland", dict(base, QT_QPA_PLATFORM="wayland"), on_x11=False)
            gone = 3917
            while pathlib.Path(f"/tmp/.X11-unix/X{gone}").exists():
                gone += 1
            run("DISPLAY gone: Wayland still", dict(base, DISPLAY=f":{gone}"), on_x11=False)
        finally:
            weston.terminate()
            weston.wait()
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
