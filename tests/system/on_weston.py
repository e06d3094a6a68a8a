#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The real program beside a Wayland compositor (weston, in a window of the
X display) and that X display: with no platform named its window is an X11
window on that display; with QT_QPA_PLATFORM=wayland it is not, and the
program runs on weston, where weston's Super+Shift+M and Super+Shift+F, Qt's
own maximise button and a drag of the window's border leave it running at
its designed size; when DISPLAY names an X server that is gone, or a
headless weston's XWayland that refuses the connection for want of an
authorisation (XAUTHORITY names none), Wayland still takes it, and nothing
is said of the X server. The program is ended as a user would, by its "終了" button,
pressed through AT-SPI, which works whatever the platform.

Usage (on an X display of 24 bits, at least 1024 x 768, in a session bus of
its own):
    dbus-run-session -- on_weston.py PATH/TO/moq
"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile

import pyatspi

from checks import LIMIT, check, failures, wait_for

TITLE = "MOQ-ポムリ-"
BACKGROUND = bytes((128, 255, 128))  # the calendar's client area


def x11_window(display):
    return subprocess.run(["xwininfo", "-display", display, "-name", TITLE],
                          capture_output=True).returncode == 0


def x11_size(display):
    info = subprocess.run(["xwininfo", "-display", display, "-name", TITLE],
                          capture_output=True, text=True).stdout
    return tuple(int(re.search(rf"{key}: +(\d+)", info).group(1)) for key in ("Width", "Height"))


def background_box():
    """Left, top, right and bottom of what shows the calendar's background
    on the screen, or None. Right and bottom are the client area's."""
    shot = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                          capture_output=True, check=True).stdout
    _, width, height, _, pixels = shot.split(maxsplit=4)
    width, height = int(width), int(height)
    xs, ys = [], []
    for y in range(height):
        row = pixels[y * width * 3:(y + 1) * width * 3]
        first = row.find(BACKGROUND)
        while first > 0 and first % 3:
            first = row.find(BACKGROUND, first + 1)
        last = row.rfind(BACKGROUND)
        while last > 0 and last % 3:
            last = row.rfind(BACKGROUND, 0, last + 2)
        if first >= 0:
            xs += [first // 3, last // 3]
            ys.append(y)
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


class Log:
    """What the program wrote on standard error, from a mark on."""

    def __init__(self, path):
        self.path, self.start = path, 0

    def mark(self):
        self.start = self.path.stat().st_size

    def since(self):
        with open(self.path, "rb") as f:
            f.seek(self.start)
            return f.read().decode("utf-8", "replace")


def bend(program, log, designed):
    """Each way weston and Qt's title bar offer to make the window larger.
    Each step waits for the Wayland messages that answer it (WAYLAND_DEBUG),
    then for the window back where it was, at its size."""
    width, height = designed

    def size(box):
        return (box[2] - box[0] + 1, box[3] - box[1] + 1)

    first = wait_for("the window on weston's screen", background_box)
    check(size(first)[0] == width, f"on weston the window is {size(first)[0]} wide, not {width}")
    # weston's answer to the program's return to its normal state: a
    # configure with no size and one state, activated.
    normal = r"\.configure\(0, 0, array\[4\]\)"
    # libwayland 1.21 names an object wl_pointer@17, 1.23 wl_pointer#17.
    pointer = r"wl_pointer[@#]\d+\.(enter|motion)\("

    def actions(right, bottom):
        # Qt 6.4's own title bar: 30 pixels over the window, a 3-pixel
        # border around, its 18-pixel buttons 5 apart and 8 from the right.
        maximise = [str(right - 36), str(bottom - height - 14)]
        corner = [str(right + 2), str(bottom + 2)]
        far = [str(right + 150), str(bottom + 120)]
        return [
            ("Super+Shift+M", [(["mousemove", str(right), str(bottom), "key", "super+shift+m"],
                                r"unset_maximized\(\)[\s\S]*" + normal)]),
            ("Super+Shift+F", [(["key", "super+shift+f"],
                                r"unset_fullscreen\(\)[\s\S]*" + normal)]),
            # Clicked where Qt has been told the pointer is.
            ("Qt's maximise button", [(["mousemove", *maximise], pointer),
                                      (["click", "1"], r"unset_maximized\(\)[\s\S]*" + normal)]),
            # The drag ends with a configure whose only state is activated.
            ("a drag of the border", [(["mousemove", *corner], pointer),
                                      (["mousedown", "1"], r"\.resize\("),
                                      (["mousemove", *far, "mouseup", "1"],
                                       r"\.configure\(\d+, \d+, array\[4\]\)")]),
        ]

    # Out of weston's window, so that weston sees the pointer come in.
    subprocess.run(["xdotool", "mousemove", "1279", "1023"], check=True)
    box = first
    for index in range(4):
        # Where the window is now: weston may put it back elsewhere.
        name, steps = actions(box[2], box[3])[index]
        for keys, answer in steps:
            log.mark()
            subprocess.run(["xdotool", *keys], check=True)
            wait_for(f"the answer to {name}",
                     lambda: program.poll() is not None or re.search(answer, log.since()),
                     seconds=60)

        # At its size, and in the same place on two screenshots: weston
        # may show it a moment where it was before it puts it back.
        def back():
            nonlocal box
            seen, box = box, background_box()
            return box is not None and size(box) == size(first) and box == seen
        wait_for(f"the window back after {name}", lambda: program.poll() is not None or back(),
                 seconds=60)
        if program.poll() is not None:
            check(False, f"{name} ended the program with {program.returncode}:\n"
                         f"{log.since()[-2000:]}")
            return
        print(f"{name}: still running at {width} x {height}", flush=True)
    extents = form1_extents(program.pid)
    check((extents.width, extents.height) == designed,
          f"after all that the window is {extents.width} x {extents.height}, not {designed}")


def form1_extents(pid):
    return find_window(pid).queryComponent().getExtents(pyatspi.WINDOW_COORDS)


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


def run(name, env, on_x11, logs, bent=None, quiet=False):
    """The size of its X11 window, where it is one; on Wayland, when `bent`
    gives the designed size, the compositor tries to change it. Where
    `quiet`, the program must say nothing on standard error."""
    log = Log(pathlib.Path(logs) / f"{len(list(pathlib.Path(logs).iterdir()))}.log")
    size = None
    with open(log.path, "wb") as err:
        program = subprocess.Popen([sys.argv[1]], env=env, stderr=err)
    try:
        form1 = find_window(program.pid)
        if on_x11:
            wait_for("an X11 window on the display", lambda: x11_window(env["DISPLAY"]))
            size = x11_size(env["DISPLAY"])
        else:
            # Its window exists and is shown; the X display has none of it.
            wait_for("the window shown",
                     lambda: form1.getState().contains(pyatspi.STATE_SHOWING))
            check(not x11_window(os.environ["DISPLAY"]),
                  f"{name}: {TITLE} is an X11 window on {os.environ['DISPLAY']}")
            if bent:
                bend(program, log, bent)
        status = end_by_exit_button(program, form1) if program.poll() is None else program.poll()
    except SystemExit:
        # A wait ran out: what the program said may tell why.
        program.kill()
        print(f"{name}: standard error:\n{log.path.read_text(encoding='utf-8', errors='replace')}")
        raise
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    log.start = 0
    check(status == 0,
          f"{name}: ended with {status}, not 0; standard error:\n{log.since()[-4000:]}")
    if quiet:
        check(not log.since(), f"{name}: said on standard error:\n{log.since()[-4000:]}")
    print(f"{name}: ended with {status}", flush=True)
    return size


def refusing_xwayland(work):
    """A headless weston whose XWayland refuses whoever brings no cookie:
    its runtime folder, socket and X display, and the weston to end."""
    runtime = work / "refusing"
    runtime.mkdir(mode=0o700)
    cookie = work / "cookie"
    wrapper = work / "xwayland-with-auth"
    wrapper.write_text(f'#!/bin/sh\nexec Xwayland -auth "{cookie}" "$@"\n')
    wrapper.chmod(0o755)
    config = work / "weston.ini"
    config.write_text(f"[xwayland]\npath={wrapper}\n")
    log = work / "refusing-weston.log"
    with open(log, "wb") as out:
        weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--xwayland", f"--config={config}",
             "--socket=wayland-refusing", "--idle-time=0"],
            env=dict(os.environ, XDG_RUNTIME_DIR=str(runtime)), stdout=out, stderr=out)
    display = wait_for("weston's X display", lambda: (lambda m: m and m.group(1))(
        re.search(r"listening on display (:\d+)", log.read_text(errors="replace"))))
    # XWayland starts at the first connection, and reads the cookie then.
    subprocess.run(["xauth", "-q", "-f", str(cookie), "add", display, ".", os.urandom(16).hex()],
                   check=True)
    return runtime, "wayland-refusing", display, weston


def main():
    with tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        socket = "wayland-moq"
        # In a window of the X display, where xdotool's keys and clicks reach it.
        weston = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman", "--width=1024",
             "--height=768", f"--socket={socket}", "--idle-time=0", "--no-config"],
            env=dict(os.environ, XDG_RUNTIME_DIR=runtime),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_for("weston's socket", lambda: (pathlib.Path(runtime) / socket).exists())
            base = {k: v for k, v in os.environ.items() if k != "QT_QPA_PLATFORM"}
            base.update(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=socket,
                        XDG_SESSION_TYPE="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            logs = pathlib.Path(runtime) / "logs"
            logs.mkdir()
            designed = run("no platform named: X11 first", base, on_x11=True, logs=logs)
            # Every request the program sends on Wayland, to standard error.
            run("QT_QPA_PLATFORM=wayland",
                dict(base, QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client"),
                on_x11=False, logs=logs, bent=designed)
            gone = 3917
            while pathlib.Path(f"/tmp/.X11-unix/X{gone}").exists():
                gone += 1
            run("DISPLAY gone: Wayland still", dict(base, DISPLAY=f":{gone}"), on_x11=False,
                logs=logs, quiet=True)
            refusing = refusing_xwayland(pathlib.Path(runtime))
            try:
                folder, socket, display, _ = refusing
                env = dict(base, XDG_RUNTIME_DIR=str(folder), WAYLAND_DISPLAY=socket,
                           DISPLAY=display, XAUTHORITY=str(pathlib.Path(runtime) / "none"))
                (pathlib.Path(runtime) / "none").write_bytes(b"")
                # The X server is there, and refuses: libxcb prints its reason.
                said = subprocess.run(["xprop", "-root"], env=env, capture_output=True,
                                      text=True).stderr
                check("Authorization required" in said,
                      f"weston's XWayland on {display} did not refuse: {said!r}")
                run("XWayland refuses: Wayland, and nothing said", env, on_x11=False,
                    logs=logs, quiet=True)
            finally:
                refusing[3].terminate()
                refusing[3].wait()
        finally:
            weston.terminate()
            weston.wait()
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
