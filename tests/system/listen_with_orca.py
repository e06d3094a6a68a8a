#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Listens to the real program through the real screen reader, as a blind
user hears it: Orca in a Japanese session, the keyboard only, the program's
date faked to Sunday 20 December 2026. What Orca says is read from the
"SPEECH OUTPUT" lines of its debug log.

Usage (on an X display with a window manager, in a session bus of its own):
    dbus-run-session -- listen_with_orca.py PATH/TO/moq

The program starts before Orca, as it does when the user starts the screen
reader later. Speech goes to speech-dispatcher's dummy module, whose audio
output is ALSA's null device. Every step names the lines it must hear, in
that order, among what Orca says after its keys.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from checks import LIMIT, check, failures, wait_for

# "12:00:00.000000 - SPEECH OUTPUT: 'text' {voice}", the voice at times
# without the space before it.
SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*)' ?\{[^{}]*\}\s*$")
# The end of Orca's handling of a key's press (a release can be lost while
# the program moves from window to window); and what it logs each second of
# the clock, which it does not present, so that Orca counts as quiet.
KEY_HANDLED = re.compile(r"^\^\^\^\^\^ PROCESS ATSPI_KEY_PRESSED_EVENT")
CLOCK_TICK = re.compile(r"accessible-name for \[label \| \d+時\d+分\d+秒\]"
                        r"|EVENT MANAGER: Ignoring event type due to role")
HERE = os.path.dirname(os.path.abspath(__file__))
TODAY = "@2026-12-20 10:00:00"  # a Sunday; the 23rd is a holiday


def japanese_locale(folder):
    """ja_JP.UTF-8, built into a folder of our own: no root needed."""
    os.makedirs(folder)
    subprocess.run(["localedef", "-i", "ja_JP", "-f", "UTF-8",
                    os.path.join(folder, "ja_JP.UTF-8")], check=True)
    return folder


def speech_config(folder, socket):
    """speech-dispatcher with the dummy module only. The module starts only
    if its audio output opens, so it gets ALSA's null device."""
    os.makedirs(folder)
    with open(os.path.join(folder, "speechd.conf"), "w", encoding="utf-8") as conf:
        conf.write(f'CommunicationMethod "unix_socket"\n'
                   f'SocketPath "{socket}"\n'
                   'AudioOutputMethod "alsa"\n'
                   'AudioALSADevice "null"\n'
                   'AddModule "dummy" "sd_dummy" ""\n'
                   'DefaultModule dummy\n'
                   'LanguageDefaultModule "ja" "dummy"\n')
    return folder


class Speech:
    """What Orca has said, read from its debug log as it grows."""

    def __init__(self, path):
        self.path = path
        self.read = 0  # lines already handed out

    def log(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                return log.readlines()
        except FileNotFoundError:
            return []

    def lines(self):
        return [found.group(1) for found in map(SPOKEN.search, self.log()) if found]

    def keys_handled(self):
        return sum(1 for line in self.log() if KEY_HANDLED.search(line))

    def settle(self, quiet):
        """Waits until Orca has logged nothing for `quiet` seconds but the
        clock's ticks: it has done with what came before."""
        last = {"count": -1, "since": 0.0}

        def still():
            count = sum(1 for line in self.log() if not CLOCK_TICK.search(line))
            if count != last["count"]:
                last.update(count=count, since=time.monotonic())
            return time.monotonic() - last["since"] >= quiet
        wait_for("Orca to fall quiet", still)

    def since_mark(self):
        return self.lines()[self.read:]

    def mark(self):
        self.read = len(self.lines())


def calendar_revealed(env):
    """Whether the calendar window is shown with its calendar frame, in the
    frame's own pale green: the program reveals the frame a moment after the
    window."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^MOQ-ポムリ-$"],
                           env=env, capture_output=True, text=True)
    if found.returncode != 0 or not found.stdout.split():
        return False
    shown = subprocess.run(["import", "-window", found.stdout.split()[0], "-format", "%c",
                            "histogram:info:-"], env=env, capture_output=True, text=True)
    return "srgb(192,255,192)" in shown.stdout


def in_order(expected, spoken):
    """Whether `expected` appear in `spoken` in this order."""
    at = 0
    for line in spoken:
        if at < len(expected) and line == expected[at]:
            at += 1
    return at == len(expected)


def keys(speech, env, *names):
    """Presses each key, the next once Orca has handled this one's press and
    has spoken. Alt is held a moment: pressed and released at once, Qt,
    which sends every key through the accessibility bus first, can miss it
    as the menu bar's key."""
    for name in names:
        handled = speech.keys_handled()
        if name == "alt":
            subprocess.run(["xdotool", "keydown", "alt"], env=env, check=True)
            time.sleep(0.3)
            subprocess.run(["xdotool", "keyup", "alt"], env=env, check=True)
        else:
            subprocess.run(["xdotool", "key", name], env=env, check=True)
        pressed = handled + len(name.split("+"))
        wait_for(f"Orca to handle {name}", lambda: speech.keys_handled() >= pressed)
        speech.settle(0.5)


def step(speech, env, what, names, expected, once=(), never=(), seconds=LIMIT):
    """Presses `names` and waits until Orca has said `expected` in order."""
    speech.mark()
    keys(speech, env, *names)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not in_order(expected, speech.since_mark()):
        time.sleep(0.1)
    speech.settle(0.8)  # anything said twice, or said late, is heard too
    spoken = speech.since_mark()
    print(f"{what}: {spoken}", flush=True)
    check(in_order(expected, spoken), f"{what}: expected {expected} in {spoken}")
    for line in once:
        check(spoken.count(line) == 1, f"{what}: {line!r} said {spoken.count(line)} times")
    for word in never:
        check(not any(word in line for line in spoken), f"{what}: {word!r} said in {spoken}")
    return spoken


def listen(moq, work):
    home = os.path.join(work, "home")
    runtime = os.path.join(work, "runtime")
    os.makedirs(home)
    os.makedirs(runtime, mode=0o700)
    socket = os.path.join(work, "speechd.sock")
    env = dict(os.environ,
               LANG="ja_JP.UTF-8", LC_ALL="ja_JP.UTF-8",
               LOCPATH=japanese_locale(os.path.join(work, "locale")),
               HOME=home, XDG_RUNTIME_DIR=runtime,
               XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               SPEECHD_ADDRESS=f"unix_socket:{socket}",
               QT_QPA_PLATFORM="xcb")
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)  # the program decides
    env.pop("QT_ACCESSIBILITY", None)
    processes = []
    try:
        processes.append(subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0",
             "--config-dir", speech_config(os.path.join(work, "speechd"), socket),
             "--log-dir", work], env=env))
        wait_for("speech-dispatcher", lambda: os.path.exists(socket))

        # The accessibility bus is up before the program, as a desktop starts
        # it at login, and says that no assistive technology runs, as it does
        # until the user starts one.
        bus = ["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply", "/org/a11y/bus"]
        subprocess.run(bus + ["org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                              "string:IsEnabled", "variant:boolean:false"],
                       env=env, stdout=subprocess.DEVNULL, check=True, timeout=30)
        enabled = subprocess.run(bus + ["org.freedesktop.DBus.Properties.Get",
                                        "string:org.a11y.Status", "string:IsEnabled"],
                                 env=env, capture_output=True, text=True, check=True,
                                 timeout=30).stdout
        check("boolean false" in enabled, f"the bus says a screen reader runs: {enabled!r}")

        # Started before Orca, and its frame revealed before Orca comes.
        processes.append(subprocess.Popen(
            ["faketime", "-f", TODAY, moq],
            env=dict(env, FAKETIME_DONT_FAKE_MONOTONIC="1")))
        wait_for("the calendar revealed", lambda: calendar_revealed(env))

        speech = Speech(os.path.join(work, "orca.log"))
        processes.append(subprocess.Popen(
            [sys.executable, os.path.join(HERE, "run_orca.py"), speech.path,
             os.path.join(work, "orca-prefs")], env=env))
        wait_for("Orca to read the program", lambda: in_order(
            ["MOQ-ポムリ- フレーム.", "1 プッシュボタン.", "2027年1月."], speech.lines()))
        speech.settle(0.8)
        print("started before Orca:", speech.lines(), flush=True)

        step(speech, env, "entering the grid", ["shift+Tab"],
             ["カレンダー パネル.", "2026年12月.", "List with 31 item.", "20.",
              "2026年12月20日 日曜日 今日."])
        step(speech, env, "a holiday by the arrow keys", ["Right", "Right", "Right"],
             ["21.", "2026年12月21日 月曜日.", "22.", "23.", "2026年12月23日 水曜日 祝日."])
        step(speech, env, "leaving the grid", ["Tab"],
             ["月選択 パネル.", "1 プッシュボタン.", "2027年1月."])
        step(speech, env, "a month button", ["space"],
             ["通知 2027年1月 1日 元旦 11日 成人の日."],
             once=["通知 2027年1月 1日 元旦 11日 成人の日."])
        step(speech, env, "ザビロ", ["alt", "Right", "Return"],
             ["ザビロ.", "MOQ-ザビロ- フレーム.", "西暦.", "List with 95 item."])
        step(speech, env, "an empty year box", ["Tab"] * 5, ["西暦 テキスト."])
        step(speech, env, "back to the list", ["shift+Tab"] * 5, ["西暦.", "List with 95 item."])
        # The last Western year, 1926: one key, however slowly keys arrive.
        step(speech, env, "a year chosen", ["End", "Tab", "Tab"],
             ["1926.", "西暦→年号 プッシュボタン."])
        step(speech, env, "a conversion", ["space"], ["通知 昭和元年."], once=["通知 昭和元年."])
        step(speech, env, "ポムリ", ["alt", "Right", "Return"],
             ["ポムリ.", "MOQ-ポムリ- フレーム.", "1 プッシュボタン."], never=["通知"])
    finally:
        for process in reversed(processes):
            process.terminate()
        for process in reversed(processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()


def main():
    work = tempfile.mkdtemp(prefix="moq-orca-")
    heard = False
    try:
        listen(sys.argv[1], work)
        heard = not failures
    finally:
        # Kept also when a wait ran out, which ends the run before any check.
        if heard:
            shutil.rmtree(work, ignore_errors=True)
        else:
            print("Orca's log is kept in", os.path.join(work, "orca.log"))
    if failures:
        print(f"{len(failures)} failures")
        return 1
    print("every step heard")
    return 0


if __name__ == "__main__":
    sys.exit(main())
