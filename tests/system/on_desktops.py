#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The real program on each desktop that runs here nested, each on an X
display of its own, read from outside: the windows' size; that each window
is shown again where it stood, after switches and after a drag; that
maximise, fullscreen and tiling leave the designed client area, no error and
no busy loop; and that it ends cleanly by its "終了" button. A desktop that is
not installed is skipped and named.

Each desktop runs in a session bus of its own, for AT-SPI. Usage:
    on_desktops.py PATH/TO/moq [DESKTOP...]
"""
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

from checks import LIMIT, check, failures, wait_for

CALENDAR, CONVERTER = "MOQ-ポムリ-", "MOQ-ザビロ-"
# Each window's client area: its size and background, and on X11 where its
# corner opens (6675, 1095 and 3345, 2460 twips).
WINDOWS = {
    CALENDAR: {"client": (350, 282), "colour": bytes((128, 255, 128)), "corner": (445, 73)},
    CONVERTER: {"client": (270, 274), "colour": bytes((255, 128, 128)), "corner": (223, 164)},
}
SWITCH = {CALENDAR: ("ザビロ", CONVERTER), CONVERTER: ("ポムリ", CALENDAR)}
SCREEN = (1280, 1024)
# A fifth of a core over a few idle seconds: the idle program ticks once a
# second; a loop against the window manager takes a whole core.
BUSY = 0.2
# Desktops tried at once, each on its own display and bus.
AT_ONCE = 3
# One user of the test's own for what refuses to run as root.
UNPRIVILEGED = 64113


class Desktop:
    """One row: what it runs, how it starts, whether the program's windows
    are X11 ones, and the commands that make a window larger (each a list of
    (name, make, undo) with commands given the window's title)."""

    def __init__(self, name, program, wayland=False, unprivileged=False, larger=()):
        self.name, self.program, self.wayland = name, program, wayland
        self.unprivileged, self.larger = unprivileged, larger


def wmctrl_state(state):
    return (lambda title: ["wmctrl", "-F", "-r", title, "-b", f"add,{state}"],
            lambda title: ["wmctrl", "-F", "-r", title, "-b", f"remove,{state}"])


X11_LARGER = [("maximise", *wmctrl_state("maximized_vert,maximized_horz")),
              ("fullscreen", *wmctrl_state("fullscreen"))]
I3_LARGER = [("fullscreen", *wmctrl_state("fullscreen")),
             ("tiling", lambda t: ["i3-msg", "-q", f'[title="{t}"] floating disable'],
              lambda t: ["i3-msg", "-q", f'[title="{t}"] floating enable'])]
SWAY_LARGER = [("fullscreen", lambda t: ["swaymsg", "-q", f'[title="{t}"] fullscreen enable'],
                lambda t: ["swaymsg", "-q", f'[title="{t}"] fullscreen disable']),
               ("tiling", lambda t: ["swaymsg", "-q", f'[title="{t}"] floating disable'],
                lambda t: ["swaymsg", "-q", f'[title="{t}"] floating enable'])]
WESTON_LARGER = [("Super+Shift+M", lambda t: ["xdotool", "key", "super+shift+m"],
                  lambda t: ["xdotool", "key", "super+shift+m"]),
                 ("Super+Shift+F", lambda t: ["xdotool", "key", "super+shift+f"],
                  lambda t: ["xdotool", "key", "super+shift+f"])]
MUTTER_LARGER = [("Super+Up", lambda t: ["xdotool", "key", "super+Up"],
                  lambda t: ["xdotool", "key", "super+Down"])]

# The table of desktops.
DESKTOPS = [
    Desktop("mutter-x11", "mutter", larger=X11_LARGER),
    Desktop("i3", "i3", larger=I3_LARGER),
    Desktop("xfwm4", "xfwm4", larger=X11_LARGER),
    Desktop("kwin_x11", "kwin_x11", larger=X11_LARGER),
    Desktop("mutter-wayland", "mutter", wayland=True, larger=MUTTER_LARGER),
    Desktop("sway", "sway", wayland=True, unprivileged=True, larger=SWAY_LARGER),
    Desktop("kwin_wayland", "kwin_wayland", wayland=True),
    Desktop("cage", "cage", wayland=True),
    Desktop("weston", "weston", wayland=True, larger=WESTON_LARGER),
]


class Session:
    """One desktop on an X display of its own, and the program on it."""

    def __init__(self, desktop, moq, folder):
        self.desktop, self.moq, self.folder = desktop, moq, pathlib.Path(folder)
        self.processes = []
        self.program = None
        self.runtime = self.folder / "runtime"
        self.runtime.mkdir(mode=0o700)
        # Xvfb picks a free display; one that another server took just then
        # makes it exit with nothing said, and it is started again.
        self.display = None
        for _ in range(5):
            read, write = os.pipe()
            xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write), "-screen", "0",
                 f"{SCREEN[0]}x{SCREEN[1]}x24", "-noreset", "-nolisten", "tcp"],
                pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(write)
            with os.fdopen(read) as f:
                number = f.readline().strip()
            if number:
                self.processes.append(xvfb)
                self.display = ":" + number
                break
            xvfb.wait()
        if not self.display:
            raise SystemExit("Xvfb found no display to start on")
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY")}
        self.env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=str(self.runtime),
                        HOME=str(self.folder), QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.log = self.folder / "moq.log"

    def spawn(self, command, env=None, user=False):
        if user and os.geteuid() == 0:
            command = ["setpriv", f"--reuid={UNPRIVILEGED}", f"--regid={UNPRIVILEGED}",
                       "--clear-groups", "--", *command]
        log = open(self.folder / f"{pathlib.Path(command[0]).name}-{len(self.processes)}.log",
                   "wb")
        # A desktop of GTK would start the accessibility bus while this
        # script does; it needs none.
        env = dict(env or self.env, NO_AT_BRIDGE="1")
        process = subprocess.Popen(command, env=env, stdout=log, stderr=log)
        self.processes.append(process)
        return process

    def x11_wm_running(self):
        root = subprocess.run(["xprop", "-display", self.display, "-root",
                               "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
        return "window id" in root.stdout

    def wayland_socket(self):
        sockets = [p for p in self.runtime.iterdir()
                   if p.name.startswith("wayland-") and not p.name.endswith(".lock")]
        return sockets[0].name if sockets else None

    def start(self):
        """Starts the desktop and the program on it; returns the program."""
        d, env = self.desktop.name, self.env
        moq_env = dict(env, QT_QPA_PLATFORM="wayland" if self.desktop.wayland else "xcb")
        if d == "mutter-x11":
            self.spawn(["mutter", "--x11", "--replace", "--sm-disable"])
        elif d == "i3":
            config = self.folder / "i3.config"
            config.write_text("# i3 config file (v4)\nfont pango:DejaVu Sans 8\nfloating_modifier Mod4\n")
            self.spawn(["i3", "-c", str(config)])
        elif d == "xfwm4":
            self.spawn(["xfwm4", "--replace", "--compositor=off"])
        elif d == "kwin_x11":
            self.spawn(["kwin_x11", "--replace"])
        elif d == "mutter-wayland":
            self.spawn(["mutter", "--nested", "--wayland", "--no-x11",
                        "--wayland-display=wayland-moq"])
        elif d == "sway":
            config = self.folder / "sway.config"
            config.write_text("output * bg #404040 solid_color\n")
            os.chown(self.runtime, UNPRIVILEGED, UNPRIVILEGED)
            os.chown(self.folder, UNPRIVILEGED, UNPRIVILEGED)
            self.spawn(["sway", "-c", str(config)], user=True,
                       env=dict(env, WLR_BACKENDS="x11", WLR_RENDERER="pixman",
                                WLR_LIBINPUT_NO_DEVICES="1"))
        elif d == "kwin_wayland":
            # A copy without the file capability it is installed with, which
            # a container may refuse to grant at exec.
            kwin = self.folder / "kwin_wayland"
            shutil.copy(shutil.which("kwin_wayland"), kwin)
            self.spawn([str(kwin), "--x11-display", self.display, "--socket",
                        "wayland-moq", "--no-lockscreen", "--no-global-shortcuts",
                        "--width", "1024", "--height", "768"])
        elif d == "cage":
            # cage starts the program itself, and ends with it.
            # It refuses root, as sway does.
            os.chown(self.runtime, UNPRIVILEGED, UNPRIVILEGED)
            os.chown(self.folder, UNPRIVILEGED, UNPRIVILEGED)
            # A copy the user may run, wherever the build lies.
            moq = self.folder / "moq"
            shutil.copy(self.moq, moq)
            command = ["cage", "--", str(moq)]
            if os.geteuid() == 0:
                command = ["setpriv", f"--reuid={UNPRIVILEGED}", f"--regid={UNPRIVILEGED}",
                           "--clear-groups", "--", *command]
            with open(self.log, "wb") as err:
                cage = subprocess.Popen(
                    command, env=dict(moq_env, WLR_BACKENDS="x11", WLR_RENDERER="pixman"),
                    stdout=subprocess.DEVNULL, stderr=err)
            self.processes.append(cage)
            children = pathlib.Path(f"/proc/{cage.pid}/task/{cage.pid}/children")
            pid = int(wait_for("the program under cage",
                               lambda: children.exists() and children.read_text().split()
                               and children.read_text().split()[0]))
            self.program = Child(pid, cage)
            return self.program
        elif d == "weston":
            self.spawn(["weston", "--backend=x11-backend.so", "--use-pixman", "--width=1024",
                        "--height=768", "--socket=wayland-moq", "--idle-time=0",
                        "--no-config"])
        if self.desktop.wayland:
            moq_env["WAYLAND_DISPLAY"] = wait_for(f"{d}'s Wayland socket", self.wayland_socket)
        else:
            wait_for(f"{d} managing the display", self.x11_wm_running)
        with open(self.log, "wb") as err:
            self.program = subprocess.Popen([self.moq], env=moq_env, stderr=err)
        return self.program

    def stop(self):
        for process in reversed(self.processes + ([self.program] if self.program else [])):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def swaysock(self):
        found = list(self.runtime.glob("sway-ipc.*.sock"))
        return str(found[0]) if found else None

    def run(self, command):
        env = dict(self.env)
        if self.desktop.name == "sway":
            env["SWAYSOCK"] = wait_for("sway's IPC socket", self.swaysock)
        if self.desktop.name == "i3":
            env.pop("I3SOCK", None)
        return subprocess.run(command, env=env, capture_output=True, text=True)


class Child:
    """A program that another process started, read by its pid."""

    def __init__(self, pid, parent):
        self.pid, self.parent, self.returncode = pid, parent, None

    def poll(self):
        if self.parent.poll() is not None:
            self.returncode = self.parent.returncode
        elif not pathlib.Path(f"/proc/{self.pid}").exists():
            self.returncode = 0
        return self.returncode

    def wait(self, timeout):
        self.parent.wait(timeout=timeout)
        return self.poll()

    def terminate(self):
        self.parent.terminate()

    def kill(self):
        self.parent.kill()


def cpu_seconds(pid):
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def idle_share(pid, seconds=3.0):
    before, started = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return (cpu_seconds(pid) - before) / (time.monotonic() - started)


def screenshot(display):
    shot = subprocess.run(["import", "-display", display, "-window", "root", "-depth", "8",
                           "ppm:-"], capture_output=True, check=True).stdout
    _, width, height, _, pixels = shot.split(maxsplit=4)
    return int(width), int(height), pixels


def colour_box(display, colour):
    """Left, top, right and bottom of what shows `colour` on the screen in
    runs of some length, or None. Right and bottom are the client area's."""
    width, height, pixels = screenshot(display)
    # Runs of 20 pixels or more: an icon in a title bar has the colour too.
    pattern = re.compile(b"(?:" + re.escape(colour) + b"){20,}")
    xs, ys = [], []
    for y in range(height):
        row = pixels[y * width * 3:(y + 1) * width * 3]
        runs = [m for m in pattern.finditer(row) if m.start() % 3 == 0]
        if runs:
            xs += [runs[0].start() // 3, runs[-1].end() // 3 - 1]
            ys.append(y)
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def x11_geometry(display, pid, title):
    """The client's corner and size on the X display, or None. The window
    is the program's own: a frame may carry the same title."""
    found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
                            "--name", f"^{re.escape(title)}$"],
                           env=dict(os.environ, DISPLAY=display), capture_output=True,
                           text=True).stdout.split()
    if len(found) != 1:
        return None
    info = subprocess.run(["xwininfo", "-display", display, "-id", found[0]],
                          capture_output=True, text=True).stdout
    if "Map State: IsViewable" not in info:
        return None
    value = {key: int(re.search(rf"{key}: +(-?\d+)", info).group(1))
             for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"],
            value["Height"])


def frame_top(display, pid, title):
    """How high the window manager's frame is above the client."""
    found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
                            "--name", f"^{re.escape(title)}$"],
                           env=dict(os.environ, DISPLAY=display), capture_output=True,
                           text=True).stdout.split()
    extents = subprocess.run(["xprop", "-display", display, "-id", found[0],
                              "_NET_FRAME_EXTENTS"], capture_output=True, text=True).stdout
    numbers = re.findall(r"\d+", extents.split("=")[-1]) if "=" in extents else []
    return int(numbers[2]) if len(numbers) == 4 else 0


def accessible_window(pid, title):
    def look():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return next((w for w in app if w is not None and w.name == title), None)
        return None
    return wait_for(f"{title} on the accessibility bus", look)


def find(acc, role, name):
    for child in acc:
        if child is None:
            continue
        if child.getRole() == role and child.name == name:
            return child
        found = find(child, role, name)
        if found:
            return found
    return None


class Watch:
    """Where a window of the program stands, as the screen shows it."""

    def __init__(self, session):
        self.session = session
        self.display = session.display

    def stands(self, title):
        """Its place once still: on X11 the X window's corner and size and
        the left, right and bottom of its client area's background on the
        screen; on Wayland that background's left, right and bottom."""
        colour = WINDOWS[title]["colour"]
        seen = [None]

        def still():
            # The calendar's frame is revealed a moment after its show:
            # the top of the background box is not its client area's.
            box = colour_box(self.display, colour)
            box = box and (box[0], box[2], box[3])
            if self.session.desktop.wayland:
                now = box
            else:
                geometry = x11_geometry(self.display, self.session.program.pid, title)
                now = geometry and box and (geometry, box)
            stable = now is not None and now == seen[0]
            seen[0] = now
            return stable and now
        wait_for(f"{title} standing still", lambda: still() and not time.sleep(0.3) and still())
        return seen[0]


def switch(program, window, title):
    entry, other = SWITCH[title]
    item = find(window, pyatspi.ROLE_MENU_ITEM, entry)
    check(item is not None, f"no menu entry {entry} in {title}")
    item.queryAction().doAction(0)
    shown = accessible_window(program.pid, other)
    wait_for(f"{other} shown", lambda: shown.getState().contains(pyatspi.STATE_SHOWING))
    return other, shown


def floating_names(node):
    """The names of the windows that sway floats, anywhere in its tree."""
    names = [n.get("name") for n in node.get("floating_nodes", [])]
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        names += floating_names(child)
    return names


def check_client(session, name, title, stood, tiled=False):
    """The client area at its designed size, not stretched and not in a
    corner of a larger window."""
    width, height = WINDOWS[title]["client"]
    if session.desktop.wayland:
        left, right, bottom = stood
        check(right - left + 1 == width,
              f"{name}: {title}'s client area shows {right - left + 1} wide, not {width}")
        # Floated, unless the user has just tiled it.
        if session.desktop.name == "sway" and not tiled:
            tree = json.loads(session.run(["swaymsg", "-t", "get_tree"]).stdout)
            check(title in floating_names(tree), f"{name}: {title} is not floating")
        return
    (x, y, w, h), box = stood
    left, right, bottom = box
    check(right - left + 1 == width,
          f"{name}: {title}'s client area shows {right - left + 1} wide, not {width}")
    # The menu bar is less than 40 high.
    if w == width and height < h < height + 40:
        return
    check(w > width and h > height + 40, f"{name}: {title} is {w}x{h}")
    # Larger than designed: the client area in the middle of it.
    middle = (x + w // 2, y + h // 2)
    shown = ((left + right + 1) // 2, bottom - height // 2)
    check(abs(middle[0] - shown[0]) <= 1 and bottom < y + h - 1,
          f"{name}: in a {w}x{h} window at {x},{y} {title}'s client area is not in the middle "
          f"(its bottom right at {right},{bottom})")


def try_desktop(desktop, moq):
    folder = tempfile.mkdtemp(prefix=f"moq-{desktop.name}-")
    os.chmod(folder, 0o755)
    session = Session(desktop, moq, folder)
    name = desktop.name
    try:
        program = session.start()
        watch = Watch(session)
        title = CALENDAR
        if name == "cage":
            # Its program runs as its user, off this session's bus: read
            # from the screen alone, and ended with the compositor.
            check_client(session, name, title, watch.stands(title))
            share = idle_share(program.pid)
            check(share < BUSY, f"{name}: {share:.0%} of a core while idle")
            print(f"{name}: {share:.1%} of a core", flush=True)
            return
        window = accessible_window(program.pid, title)
        wait_for(f"{title} shown", lambda: window.getState().contains(pyatspi.STATE_SHOWING))
        places = {title: watch.stands(title)}
        check_client(session, name, title, places[title])
        if not desktop.wayland:
            (x, y, w, h), _ = places[title]
            corner = WINDOWS[title]["corner"]
            check((x, y + h - WINDOWS[title]["client"][1]) == corner,
                  f"{name}: {title}'s client area opened at {x},"
                  f"{y + h - WINDOWS[title]['client'][1]}, not {corner}")
        print(f"{name}: {title} at {places[title]}", flush=True)

        # Five switches, each window back where it first stood.
        for count in range(5):
            title, window = switch(program, window, title)
            stood = watch.stands(title)
            places.setdefault(title, stood)
            check_client(session, name, title, stood)
            if not desktop.wayland:
                check(stood == places[title],
                      f"{name}: after switch {count + 1} {title} stands at {stood}, "
                      f"not {places[title]}")

        # A drag of the title bar, then two switches.
        if not desktop.wayland:
            (x, y, w, h), _ = places[title]
            # By its title bar, in steps, as a hand moves: some window
            # managers wait for the pointer to travel before a press becomes
            # a drag. A frame that names no height has a title bar of 16 or
            # more.
            top = frame_top(session.display, program.pid, title) or 16
            for step in (["mousemove", str(x + w // 2), str(y - top // 2)], ["mousedown", "1"],
                         ["mousemove", str(x + w // 2 + 20), str(y + 5)],
                         ["mousemove", str(x + w // 2 + 60), str(y + 32)], ["mouseup", "1"]):
                subprocess.run(["xdotool", *step], env=session.env, check=True)
                time.sleep(0.2)
            if watch.stands(title) == places[title]:
                # No title bar there to hold: moved by the window manager as
                # a pager or a keyboard move does.
                print(f"{name}: no title bar to drag; moved through the window manager",
                      flush=True)
                subprocess.run(["wmctrl", "-F", "-r", title, "-e", f"0,{x + 60},{y + 40},-1,-1"],
                               env=session.env, check=True)
            dragged = watch.stands(title)
            check(dragged != places[title], f"{name}: the drag did not move {title}")
            for _ in range(2):
                title, window = switch(program, window, title)
                watch.stands(title)
            check(watch.stands(title) == dragged,
                  f"{name}: after the drag and two switches {title} stands at "
                  f"{watch.stands(title)}, not {dragged}")

        for what, make, undo in desktop.larger:
            result = session.run(make(title))
            check(result.returncode == 0, f"{name}: {what}: {result.stderr.strip()}")
            time.sleep(1)
            check(program.poll() is None, f"{name}: {what} ended the program")
            if program.poll() is not None:
                break
            check_client(session, name, title, watch.stands(title), tiled=what == "tiling")
            share = idle_share(program.pid)
            check(share < BUSY, f"{name}: {what}: {share:.0%} of a core while idle")
            print(f"{name}: {what}: {share:.1%} of a core", flush=True)
            session.run(undo(title))
            check_client(session, name, title, watch.stands(title))
        share = idle_share(program.pid)
        check(share < BUSY, f"{name}: {share:.0%} of a core while idle")

        if program.poll() is None:
            if title != CALENDAR:
                title, window = switch(program, window, title)
            find(window, pyatspi.ROLE_PUSH_BUTTON, "終了").queryAction().doAction(0)
            try:
                status = program.wait(timeout=LIMIT)
            except subprocess.TimeoutExpired:
                status = f"still running {LIMIT:.0f} s after 終了"
            check(status == 0, f"{name}: ended with {status}, not 0")
        said = session.log.read_text(errors="replace")
        errors = [line for line in said.splitlines()
                  if re.search(r"error|fatal|critical", line, re.IGNORECASE)]
        # A sanitizer's report is shown whole.
        report = said[said.find("==ERROR") - 12:] if "==ERROR" in said else ""
        check(not errors, f"{name}: the program said:\n" + "\n".join(errors[:10]) +
              ("\n" + report[:6000] if report else ""))
    except SystemExit as timeout:
        check(False, f"{name}: {timeout}")
        print(session.log.read_text(errors="replace")[-3000:] if session.log.exists() else "")
        for log in pathlib.Path(folder).glob("*.log"):
            print(f"--- {log.name}\n{log.read_text(errors='replace')[-1500:]}")
    finally:
        session.stop()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    """Each desktop in a session bus of its own, a few at a time; with
    --row NAME, that desktop alone, here."""
    moq, rest = sys.argv[1], sys.argv[2:]
    if rest[:1] == ["--row"]:
        try_desktop(next(d for d in DESKTOPS if d.name == rest[1]), moq)
        print(f"{len(failures)} failures", flush=True)
        return 1 if failures else 0
    waiting, running, results = [], [], {}
    for desktop in DESKTOPS:
        if rest and desktop.name not in rest:
            continue
        if not shutil.which(desktop.program):
            print(f"{desktop.name}: skipped, {desktop.program} is not installed", flush=True)
            results[desktop.name] = "skipped"
            continue
        waiting.append(desktop.name)
    while waiting or running:
        while waiting and len(running) < AT_ONCE:
            name = waiting.pop(0)
            log = tempfile.TemporaryFile()
            # A runtime folder of its own: the accessibility bus's socket is
            # put there, or in one shared by every row.
            runtime = tempfile.mkdtemp(prefix="moq-bus-")
            row = subprocess.Popen(["dbus-run-session", "--", sys.executable, __file__, moq,
                                    "--row", name], stdout=log, stderr=subprocess.STDOUT,
                                   env=dict(os.environ, XDG_RUNTIME_DIR=runtime))
            running.append((name, row, log, runtime))
        for name, row, log, runtime in list(running):
            if row.poll() is None:
                continue
            running.remove((name, row, log, runtime))
            shutil.rmtree(runtime, ignore_errors=True)
            log.seek(0)
            lines = log.read().decode("utf-8", "replace").splitlines()
            # The bus's own chatter is left out.
            print("\n".join(line for line in lines if not line.startswith("dbus-daemon[")))
            results[name] = "passed" if row.returncode == 0 else "FAILED"
            print(f"{name}: {results[name]}", flush=True)
        time.sleep(0.2)
    print("desktops: " + ", ".join(f"{name} {result}" for name, result in results.items()))
    failed = sum(result == "FAILED" for result in results.values())
    print(f"{sum(r == 'passed' for r in results.values())} passed, {failed} failed, "
          f"{sum(r == 'skipped' for r in results.values())} skipped")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
