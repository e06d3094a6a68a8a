#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Japanese typed with the real input method, ibus with mozc, into a year
box of the real program, as a user types: 1976 composed (１９７６, not yet
confirmed), and then, before it is confirmed, the window is switched away
and back, minimised and restored, or the program ended by END. The box must
hold the composition once; END must end the program cleanly.

Qt alone (CompositionCanary), asked to commit a composition as it does when
a window stops being active, tells whether this Qt commits it twice: it
must do so exactly where the program's workaround (HideCommitsComposition)
takes it to. Its box keeps the focus, so that ibus's copy, where ibus sends
one, always reaches it: after a hide it reaches the box only when it comes
before the window system has moved the focus, on a busy machine about half
the time.

mozc refuses to run as root: as root, the session (its bus, ibus, mozc and
the programs) runs as a user of this test's own, named to the bus and to
ibus by nss_wrapper. Skipped, saying why, only where the input method cannot
start.

Usage (on an X display with a window manager):
    compose_with_ibus.py PATH/TO/moq PATH/TO/composition_canary PATH/TO/ibus-plugin.so
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

from checks import LIMIT, check, descendants, failures, wait_for

SKIP = 77
UNPRIVILEGED = 64114  # the test's own user, as root
INNER = "MOQ_COMPOSE_INNER"
NSS_WRAPPER = "/usr/lib/x86_64-linux-gnu/libnss_wrapper.so"
MOZC_COMPONENT = pathlib.Path("/usr/share/ibus/component/mozc.xml")
COMPOSED = "１９７６"
# Confirmed after the step: its arrival tells that the input method has
# delivered everything before it.
LAST = "５"


def skip(reason):
    print(f"SKIP: {reason}", flush=True)
    return SKIP


# -- The session, as the test's own user -------------------------------------

def outer(args):
    missing = [what for what, found in (
        ("ibus-daemon (ibus)", shutil.which("ibus-daemon")),
        ("mozc's ibus engine (ibus-mozc)", MOZC_COMPONENT.exists()),
        ("Qt's ibus input context", pathlib.Path(args[2]).exists()),
        ("dbus-run-session", shutil.which("dbus-run-session")),
        ("xdotool", shutil.which("xdotool"))) if not found]
    if missing:
        return skip("the input method cannot start here: no " + ", no ".join(missing))
    work = pathlib.Path(tempfile.mkdtemp(prefix="moq-compose-"))
    try:
        env = {name: value for name, value in os.environ.items()
               if name in ("PATH", "LANG", "DISPLAY", "ASAN_OPTIONS", "LSAN_OPTIONS",
                           "UBSAN_OPTIONS")}
        home = work / "home"
        (home / "runtime").mkdir(parents=True, mode=0o700)
        env.update(HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
                   XDG_CACHE_HOME=str(home / ".cache"), XDG_RUNTIME_DIR=str(home / "runtime"),
                   **{INNER: "1"})
        # Copies the test's own user can run wherever the build lies.
        here = pathlib.Path(__file__).resolve().parent
        copies = work / "bin"
        copies.mkdir()
        for path in (args[0], args[1], here / "checks.py", here / pathlib.Path(__file__).name):
            shutil.copy2(path, copies)
        command = ["dbus-run-session", "--", sys.executable,
                   str(copies / pathlib.Path(__file__).name),
                   *(str(copies / pathlib.Path(path).name) for path in args[:2])]
        # The sanitizers' suppressions, where the test's own user can read them.
        options = env.get("LSAN_OPTIONS", "").split(":")
        for i, option in enumerate(options):
            if option.startswith("suppressions="):
                shutil.copy(option.split("=", 1)[1], work / "lsan.supp")
                options[i] = f"suppressions={work / 'lsan.supp'}"
        if "LSAN_OPTIONS" in env:
            env["LSAN_OPTIONS"] = ":".join(options)
        if os.environ.get("XAUTHORITY"):
            shutil.copy(os.environ["XAUTHORITY"], home / ".Xauthority")
            env["XAUTHORITY"] = str(home / ".Xauthority")
        if os.geteuid() == 0:
            if not pathlib.Path(NSS_WRAPPER).exists():
                return skip("as root the input method needs a user of its own, and without "
                            "nss_wrapper (libnss-wrapper) the bus and ibus cannot know it")
            (work / "passwd").write_text(
                f"moq-compose:x:{UNPRIVILEGED}:{UNPRIVILEGED}::{home}:/bin/false\n")
            (work / "group").write_text(f"moq-compose:x:{UNPRIVILEGED}:\n")
            for path in [work, *work.rglob("*")]:
                os.chown(path, UNPRIVILEGED, UNPRIVILEGED, follow_symlinks=False)
            env.update(LD_PRELOAD=NSS_WRAPPER, NSS_WRAPPER_PASSWD=str(work / "passwd"),
                       NSS_WRAPPER_GROUP=str(work / "group"))
            command = ["setpriv", f"--reuid={UNPRIVILEGED}", f"--regid={UNPRIVILEGED}",
                       "--clear-groups", "--", *command]
        return subprocess.run(command, env=env).returncode
    finally:
        shutil.rmtree(work, ignore_errors=True)


# -- Inside the session --------------------------------------------------------

def start_input_method(log):
    """ibus with mozc as its engine, in Hiragana from the start; its address,
    or None where it does not start."""
    config = pathlib.Path(os.environ["XDG_CONFIG_HOME"]) / "mozc"
    config.mkdir(parents=True, exist_ok=True)
    (config / "ibus_config.textproto").write_text(
        'engines {\n  name: "mozc-jp"\n  longname: "Mozc"\n  layout: "default"\n'
        '  layout_variant: ""\n  layout_option: ""\n  rank: 80\n}\nactive_on_launch: True\n')
    daemon = subprocess.Popen(["ibus-daemon", "--panel=disable", "--emoji-extension=disable",
                               "--config=disable"], stdout=log, stderr=log)

    def address():
        if daemon.poll() is not None:
            return "gone"
        # "(null)" until the daemon has written its address.
        found = subprocess.run(["ibus", "address"], capture_output=True, text=True).stdout.strip()
        return found if found.startswith("unix:") else None

    try:
        where = wait_for("ibus to start", address)
        if where == "gone":
            return None, daemon

        def mozc_engine():
            subprocess.run(["ibus", "engine", "mozc-jp"], capture_output=True)
            return subprocess.run(["ibus", "engine"], capture_output=True,
                                  text=True).stdout.strip() == "mozc-jp"
        wait_for("mozc as ibus's engine", mozc_engine)
        return where, daemon
    except SystemExit:
        return None, daemon


def end_mozc_server():
    """mozc's server leaves its parent and outlives ibus: the one of this
    session, known by its home, is ended."""
    home = f"HOME={os.environ['HOME']}".encode()
    for entry in pathlib.Path("/proc").iterdir():
        try:
            if (entry.name.isdigit() and (entry / "exe").resolve().name == "mozc_server"
                    and home in (entry / "environ").read_bytes().split(b"\0")):
                os.kill(int(entry.name), 15)
        except OSError:
            continue


class Program:
    """A program of the test, typed into through ibus and read through AT-SPI."""

    def __init__(self, name, command, ibus, work):
        self.name = name
        self.log = work / f"{name}.log"
        env = {k: v for k, v in os.environ.items() if k not in ("LD_PRELOAD",)}
        env.update(QT_IM_MODULE="ibus", IBUS_ADDRESS=ibus, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   # Qt says when each key is answered by the input method.
                   QT_LOGGING_RULES="qt.qpa.input.methods.debug=true")
        with open(self.log, "wb") as err:
            self.process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE,
                                            stderr=err, text=True)
        self.app = None

    def first_line(self):
        return self.process.stdout.readline().strip()

    def application(self):
        import pyatspi

        def look():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            return None
        if self.app is None:
            self.app = wait_for(f"{self.name} on the accessibility bus", look)
        return self.app

    def window(self, title):
        """The window, once the window manager has mapped it and given it the
        focus: a click before that would find no window there."""
        import pyatspi

        def active():
            for window in self.application():
                if (window is not None and window.name == title
                        and window.getState().contains(pyatspi.STATE_ACTIVE)):
                    return window
            return None
        return wait_for(f"{title} shown and active", active)

    def hidden(self, title):
        import pyatspi
        wait_for(f"{title} hidden", lambda: not any(
            w is not None and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING)
            for w in self.application()))

    def keys_answered(self, keysym, count):
        """Qt has had the input method's answer to `count` presses of the key."""
        pattern = re.compile(rf"filterEvent(?:Finished)? return \d+ {keysym} \d+ true")
        return lambda: len(pattern.findall(self.log.read_text(errors="replace"))) >= count

    def end(self):
        if self.process.poll() is None:
            self.process.terminate()
        try:
            return self.process.wait(timeout=LIMIT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            return self.process.wait()


def say_state(program):
    """What Qt, the X server and the program said when a wait ran out: a
    window never mapped by the window manager is told from one it mapped
    and never focused."""
    import pyatspi
    for window in program.application():
        if window is not None:
            states = [pyatspi.stateToString(s) for s in window.getState().getStates()]
            print(f"  to Qt, {window.name!r} is {' '.join(states)}", flush=True)
    focus = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], capture_output=True,
                           text=True)
    print(f"  the X focus is on {focus.stdout.strip()!r}", flush=True)
    ids = subprocess.run(["xdotool", "search", "--pid", str(program.process.pid)],
                         capture_output=True, text=True).stdout.split()
    for window_id in ids:
        info = subprocess.run(["xwininfo", "-id", window_id], capture_output=True,
                              text=True).stdout
        state = subprocess.run(["xprop", "-id", window_id, "WM_STATE"], capture_output=True,
                               text=True).stdout
        mapped = " ".join(re.findall(r"Map State: (\w+)", info))
        print(f"  X window {window_id}: {mapped}, {state.strip()}", flush=True)
    print(f"  {program.log.name}, its end:", flush=True)
    print(program.log.read_text(errors="replace")[-3000:], flush=True)


def find(where, role, name):
    """The object of that role and name that is on the screen."""
    import pyatspi
    wanted = getattr(pyatspi, role)
    return wait_for(f"{name} in {where.name}", lambda: next(
        (a for a in descendants(where) if a.getRole() == wanted and a.name == name
         and a.getState().contains(pyatspi.STATE_SHOWING)), None))


def click(acc):
    import pyatspi
    x, y, width, height = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2),
                    "click", "1"], check=True)


def text_of(box):
    return box.queryText().getText(0, -1)


def focused(box):
    import pyatspi
    return box.getState().contains(pyatspi.STATE_FOCUSED)


def compose(program, box):
    """1976 typed into the box and composed, not confirmed."""
    click(box)
    wait_for("the box focused", lambda: focused(box))
    subprocess.run(["xdotool", "type", "--delay", "50", "1976"], check=True)
    # The composition is shown once the input method has answered the last key.
    wait_for(f"{COMPOSED} composed", program.keys_answered(54, 1))


def confirm_last(program, box):
    """Types and confirms LAST: once it is in the box, so is everything the
    input method sent before it. What the box holds then."""
    wait_for("the box focused again", lambda: focused(box))
    subprocess.run(["xdotool", "type", "--delay", "50", "5"], check=True)
    wait_for(f"{LAST} composed", program.keys_answered(53, 1))
    subprocess.run(["xdotool", "key", "Return"], check=True)
    return wait_for(f"{LAST} confirmed", lambda: (lambda t: t if t.endswith(LAST) else None)(
        text_of(box)))


def switch_away_and_back(program, ours, others, away, back, box_name):
    window = program.window(ours)
    box = find(window, "ROLE_TEXT", box_name)
    compose(program, box)
    click(find(window, "ROLE_MENU_ITEM", away))
    other = program.window(others)
    program.hidden(ours)
    click(find(other, "ROLE_MENU_ITEM", back))
    program.window(ours)
    program.hidden(others)
    return confirm_last(program, box)


def moq_switch(program):
    program.window("MOQ-ポムリ-")
    click(find(program.window("MOQ-ポムリ-"), "ROLE_MENU_ITEM", "ザビロ"))
    return switch_away_and_back(program, "MOQ-ザビロ-", "MOQ-ポムリ-", "ポムリ", "ザビロ", "西暦")


def moq_minimise(program):
    click(find(program.window("MOQ-ポムリ-"), "ROLE_MENU_ITEM", "ザビロ"))
    window = program.window("MOQ-ザビロ-")
    box = find(window, "ROLE_TEXT", "西暦")
    compose(program, box)
    ids = subprocess.run(["xdotool", "search", "--pid", str(program.process.pid), "--name",
                          "MOQ-ザビロ-"], capture_output=True, text=True).stdout.split()
    subprocess.run(["xdotool", "windowminimize", ids[-1]], check=True)
    wait_for("the converter minimised", lambda: not viewable(ids[-1]))
    subprocess.run(["xdotool", "windowactivate", ids[-1]], check=True)
    wait_for("the converter restored", lambda: viewable(ids[-1]))
    return confirm_last(program, box)


def viewable(window_id):
    """Mapped on the X display: a minimised window is not."""
    info = subprocess.run(["xwininfo", "-id", window_id], capture_output=True, text=True).stdout
    return "IsViewable" in info


def moq_end(program):
    click(find(program.window("MOQ-ポムリ-"), "ROLE_MENU_ITEM", "ザビロ"))
    window = program.window("MOQ-ザビロ-")
    compose(program, find(window, "ROLE_TEXT", "西暦"))
    click(find(window, "ROLE_MENU_ITEM", "ファイル"))
    # The menu opens as a window of its own.
    click(find(program.application(), "ROLE_MENU_ITEM", "END"))
    status = wait_for("the program to end", lambda: program.process.poll() is not None and (
        program.process.returncode,))[0]
    check(status == 0, f"END while composing: status {status}")


def canary_commit(program):
    window = program.window("CANARY")
    box = find(window, "ROLE_TEXT", "box")
    compose(program, box)
    click(find(window, "ROLE_MENU_ITEM", "COMMIT"))
    return confirm_last(program, box)


def inner(args):
    moq, canary = args[0], args[1]
    work = pathlib.Path(os.environ["HOME"])
    with open(work / "ibus.log", "wb") as log:
        ibus, daemon = start_input_method(log)
        try:
            if ibus is None:
                print((work / "ibus.log").read_text(errors="replace"), flush=True)
                return skip("ibus with mozc did not start")
            once = COMPOSED + LAST
            for name, steps in (("switch", moq_switch), ("minimise", moq_minimise),
                                ("end", moq_end)):
                program = Program(f"moq-{name}", [moq], ibus, work)
                try:
                    try:
                        held = steps(program)
                    except SystemExit:
                        say_state(program)
                        raise
                    if held is not None:
                        check(held == once, f"{name} while composing: the box holds {held!r}, "
                                            f"not {once!r}")
                        print(f"{name}: the box holds {held!r}", flush=True)
                finally:
                    program.end()

            program = Program("canary", [canary], ibus, work)
            try:
                expected = program.first_line() == "commits twice: yes"
                try:
                    held = canary_commit(program)
                except SystemExit:
                    say_state(program)
                    raise
            finally:
                program.end()
            twice = held == COMPOSED * 2 + LAST
            check(held in (once, COMPOSED * 2 + LAST), f"Qt alone: the box holds {held!r}")
            print(f"Qt alone commits a composition {'twice' if twice else 'once'}; the "
                  f"workaround takes it to do so {'twice' if expected else 'once'}",
                  flush=True)
            check(twice == expected,
                  "Qt's fault is " + ("still there: HideCommitsComposition must be on for "
                                      "this Qt" if twice else "gone: HideCommitsComposition "
                                      "must be off for this Qt"))
        finally:
            daemon.terminate()
            daemon.wait()
            end_mozc_server()
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(inner(sys.argv[1:]) if os.environ.get(INNER) else outer(sys.argv[1:]))
