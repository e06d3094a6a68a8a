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
# without the space before it, and in brackets for what a review reads.
SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*)' ?\[?\{[^{}]*\}\]?\s*$")
# An utterance of several lines goes on, indented, on the log's next lines:
# each of its lines counts as one.
SPOKEN_START = re.compile(r" - SPEECH OUTPUT: '(.*)$")
SPOKEN_END = re.compile(r"^(.*)' ?\[?\{[^{}]*\}\]?\s*$")
# The end of Orca's handling of a key's press (a release can be lost while
# the program moves from window to window); and what it logs each second of
# the clock, which it does not present, so that Orca counts as quiet.
KEY_HANDLED = re.compile(r"^\^\^\^\^\^ PROCESS ATSPI_KEY_PRESSED_EVENT")
CLOCK_TICK = re.compile(r"accessible-name for \[(?:label|status bar) \| \d+時\d+分\d+秒\]"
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
        spoken = []
        going_on = False
        for line in self.log():
            if going_on:
                end = SPOKEN_END.search(line)
                going_on = not end
                line = (end.group(1) if end else line).strip()
                if line:
                    spoken.append(line)
                continue
            found = SPOKEN.search(line)
            if found:
                spoken.append(found.group(1))
                continue
            found = SPOKEN_START.search(line)
            if found:
                spoken.append(found.group(1).strip())
                going_on = True
        return spoken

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


# "12:00:00.000000 - BRAILLE LINE:  'text'": what a braille display shows.
BRAILLED = re.compile(r"BRAILLE LINE:\s+'(.*)'\s*$")


class Braille:
    """What Orca has shown on the braille display, read from the same log."""

    def __init__(self, speech):
        self.speech = speech
        self.read = 0

    def lines(self):
        return [found.group(1) for found in map(BRAILLED.search, self.speech.log()) if found]

    def mark(self):
        self.read = len(self.lines())

    def since_mark(self):
        return self.lines()[self.read:]


def braille_step(speech, env, what, names, expected, shown=(), never_shown=(), **more):
    """A step that also names what must show in braille after its keys: each
    of `shown` in some braille line, in this order, and none of
    `never_shown` in any."""
    braille = Braille(speech)
    braille.mark()
    spoken = step(speech, env, what, names, expected, **more)
    lines = braille.since_mark()
    print(f"{what}, in braille: {lines}", flush=True)
    at = 0
    for line in lines:
        if at < len(shown) and shown[at] in line:
            at += 1
    check(at == len(shown), f"{what}: expected {list(shown)} in braille {lines}")
    for text in never_shown:
        check(not any(text in line for line in lines), f"{what}: {text!r} in braille {lines}")
    return spoken, lines


def heard_on_the_desktops_keys(speech, env):
    """F10 gives the menu bar as a tap of Alt does, and Enter presses the
    focused button as Space does: from the calendar's button 1."""
    braille_step(speech, env, "F10 then Right and Left", ["F10", "Right", "Left"],
                 ["ファイル.", "ザビロ.", "ファイル."], shown=["ファイル", "ザビロ", "ファイル"],
                 never=["パネル"])
    braille_step(speech, env, "Escape from the menu bar", ["Escape"], ["1 プッシュボタン."],
                 shown=["1 プッシュボタン"])
    braille_step(speech, env, "Enter on a button", ["Return"],
                 ["通知 2027年1月 1日 元旦 11日 成人の日."],
                 once=["通知 2027年1月 1日 元旦 11日 成人の日."])


def heard_of_the_clock(speech, env):
    """The clock is no tab stop and is never announced, but flat review and
    the status-bar command of where-am-I read it as it stands: from the
    calendar's button 1, reviewing line by line upwards."""
    clock = re.compile(r"^10時\d\d分\d\d秒")
    braille = Braille(speech)
    speech.mark()
    braille.mark()
    for _ in range(15):  # the month's lines, the headings, then the clock
        keys(speech, env, "KP_Home")
        if any(clock.match(line) for line in speech.since_mark()):
            break
    first = [line for line in speech.since_mark() if clock.match(line)]
    print(f"the clock reviewed: {speech.since_mark()}, in braille: {braille.since_mark()}",
          flush=True)
    check(len(first) == 1 and any(line == first[0] + " $l" for line in braille.since_mark()),
          f"the clock reviewed: {speech.since_mark()}, in braille {braille.since_mark()}")
    time.sleep(2.5)
    spoken, shown = braille_step(speech, env, "the clock reviewed again", ["KP_Up"], [])
    later = [line for line in spoken if clock.match(line)]
    check(first and len(later) == 1 and later[0] > first[0]
          and any(line == later[0] + " $l" for line in shown),
          f"the clock reviewed again: {spoken} after {first}, in braille {shown}")
    # Where-am-I's status-bar command is Orca's key with KP_Enter, pressed
    # twice in a row.
    speech.mark()
    braille.mark()
    subprocess.run(["xdotool", "key", "--delay", "150", "Insert+KP_Enter", "Insert+KP_Enter"],
                   env=env, check=True)
    wait_for("the status bar read", lambda: any(
        clock.match(line) and line.endswith(" ステータスバー.") for line in speech.since_mark()))
    speech.settle(0.8)
    print(f"the clock by where-am-I: {speech.since_mark()}, in braille: {braille.since_mark()}",
          flush=True)
    check(any(clock.search(line.split(" カレンダー パネル ")[-1]) for line in braille.since_mark()),
          f"the clock by where-am-I, in braille: {braille.since_mark()}")
    speech.mark()
    time.sleep(3.5)
    check(not any("秒" in line for line in speech.since_mark()),
          f"the clock announced by itself: {speech.since_mark()}")


def heard_in_the_lists(speech, env):
    """A year list entered with a choice says that choice, in speech and in
    braille, and where-am-I says it too: from the calendar's button 1 to the
    converter, whose focus was last on 年号→西暦, with 1926 and 昭和63年
    chosen."""
    braille_step(speech, env, "ザビロ by F10", ["F10", "Right", "Return"],
                 ["ファイル.", "ザビロ.", "MOQ-ザビロ- フレーム.", "年号→西暦 プッシュボタン."])
    braille_step(speech, env, "a list with a choice", ["Tab"],
                 ["西暦.", "List with 95 item.", "1926."], shown=["1926 リストの項目"],
                 never=["未選択"])
    braille_step(speech, env, "where-am-I in a list with a choice", ["KP_Enter"],
                 ["1926.", "95 of 95."], shown=["1926 リストの項目"])
    braille_step(speech, env, "the era list with its choice", ["Tab"],
                 ["年号.", "List with 96 item.", "昭和63年."], shown=["昭和63年 リストの項目"])


def heard_back_in_the_calendar(speech, env):
    """Coming back to the calendar says the month it shows, after the month
    button the focus lands on, which is described by the month it would
    show: from the converter, back to January, then May shown by its button
    with the focus back on button 1."""
    braille_step(speech, env, "ポムリ by F10", ["F10", "Right", "Return"],
                 ["MOQ-ポムリ- フレーム.", "1 プッシュボタン.", "通知 2027年1月."],
                 once=["通知 2027年1月."])
    braille_step(speech, env, "May shown", ["Tab"] * 4 + ["space"] + ["shift+Tab"] * 4,
                 ["5 プッシュボタン.", "通知 2027年5月 3日 憲法記念日\u30004日 国民の休日\u30005日 こどもの日.",
                  "1 プッシュボタン."])
    braille_step(speech, env, "away and back", ["F10", "Right", "Return", "F10", "Right", "Return"],
                 ["MOQ-ザビロ- フレーム.", "MOQ-ポムリ- フレーム.", "1 プッシュボタン.", "2027年1月.",
                  "通知 2027年5月."], once=["通知 2027年5月."])


def heard_in_the_converter(speech, env):
    """The era list's first Down and its blank item, a conversion with its
    history and one into an emptied box, and the help read line by line and
    closed by Escape: from 西暦→年号, where a conversion leaves the focus."""
    step(speech, env, "the first Down in 年号", ["shift+Tab", "Down"],
         ["年号.", "List with 96 item.", "平成32年."], never=["平成31年"])
    # On to 平成元年, the last 平成 year, a little faster than one a second.
    step(speech, env, "down to 平成元年", ["Down"] * 31, ["平成元年."])
    step(speech, env, "the blank item", ["Down", "Down", "Up"],
         ["空白.", "昭和63年.", "空白."])
    step(speech, env, "昭和63年 again", ["Down"], ["昭和63年."])
    step(speech, env, "履歴表示 checked", ["Tab", "Tab", "Tab", "space"],
         ["履歴表示 チェックボックス not checked.", "checked"])
    step(speech, env, "to 年号→西暦", ["Tab", "Tab", "Tab"], ["年号→西暦 プッシュボタン."])
    # The result, then the history's lines in order; the empty line left out.
    history = ("通知 1988 この年に生まれたあなたは 平成13年\u3000小学校卒業 平成16年\u3000中学校卒業 "
               "平成19年\u3000高校卒業 平成23年\u3000大学卒業 早生まれの方は前年をご覧下さい。 "
               "6・3・3・4で計算しています。")
    step(speech, env, "a conversion with its history", ["space"], [history], once=[history])
    step(speech, env, "the era box emptied", ["shift+Tab", "ctrl+a", "BackSpace", "Tab"],
         ["Selection deleted.", "年号→西暦 プッシュボタン."])
    step(speech, env, "a conversion into an empty box", ["space"], ["通知 西暦 空白."],
         once=["通知 西暦 空白."])
    # The help is a read-only text: its first line is said, not all of it.
    step(speech, env, "the help", ["F1"],
         ["MOQ ヘルプ.", "ヘルプ read only テキスト.", "MOQ ヘルプ 目次."], never=["起動すると"])
    lines = step(speech, env, "the help line by line", ["Down", "Down", "Up"], [])
    check(len(lines) == 3 and lines[0] == lines[2] and lines[0].startswith("MOQ は、")
          and lines[1] != lines[0], f"the help line by line: one line a key in {lines}")
    step(speech, env, "the links of the help", ["Tab", "Tab"],
         ["カレンダー（MOQ-ポムリ-）", "selected", "月選択ボタン", "selected"], never=["通知"])
    step(speech, env, "Escape in the help", ["Escape"],
         ["MOQ-ザビロ- フレーム.", "年号→西暦 プッシュボタン."])


def notifications_showing():
    """The names of the program's notifications that still show, which a
    flat review would read as lines of the window."""
    import pyatspi  # only once Orca runs: the bus then has a screen reader

    def walk(acc):
        for child in acc:
            if child is None:
                continue
            if (child.getRole() == pyatspi.ROLE_NOTIFICATION
                    and child.getState().contains(pyatspi.STATE_SHOWING)):
                yield child.name
            yield from walk(child)

    return [name for app in pyatspi.Registry.getDesktop(0)
            if app is not None and app.name == "MOQ" for name in walk(app)]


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
             ["21.", "2026年12月21日 月曜日.", "22.", "23.", "2026年12月23日 水曜日 祝日 天皇誕生日."])
        step(speech, env, "leaving the grid", ["Tab"],
             ["月選択 パネル.", "1 プッシュボタン.", "2027年1月."])
        step(speech, env, "a month button", ["space"],
             ["通知 2027年1月 1日 元旦 11日 成人の日."],
             once=["通知 2027年1月 1日 元旦 11日 成人の日."])
        # Each press is said once, by its own text, however soon the next
        # one comes; and once said, it is no line of the window to review.
        step(speech, env, "the next month buttons", ["Tab", "space", "Tab", "space"],
             ["2 プッシュボタン.", "通知 2027年2月 11日 建国記念日.",
              "3 プッシュボタン.", "通知 2027年3月 20日 春分の日."],
             once=["通知 2027年2月 11日 建国記念日.", "通知 2027年3月 20日 春分の日."])
        time.sleep(1.5)
        showing = notifications_showing()
        check(not showing, f"notifications still showing after they were said: {showing}")
        step(speech, env, "back to button 1", ["shift+Tab", "shift+Tab"],
             ["2 プッシュボタン.", "1 プッシュボタン."], never=["通知"])
        step(speech, env, "ザビロ", ["alt", "Right", "Return"],
             ["ザビロ.", "MOQ-ザビロ- フレーム.", "西暦.", "List with 95 item."])
        braille_step(speech, env, "where-am-I in a list with nothing chosen", ["KP_Enter"],
                     ["西暦.", "List with 95 item.", "未選択."])
        step(speech, env, "an empty year box", ["Tab"] * 5, ["西暦 テキスト."])
        step(speech, env, "back to the list", ["shift+Tab"] * 5, ["西暦.", "List with 95 item."])
        # Entered with nothing chosen, the first Down chooses the first year.
        step(speech, env, "the first Down in 西暦", ["Down"], ["2020."], never=["2019"])
        # The last Western year, 1926: one key, however slowly keys arrive.
        step(speech, env, "a year chosen", ["End", "Tab", "Tab"],
             ["1926.", "西暦→年号 プッシュボタン."])
        step(speech, env, "a conversion", ["space"], ["通知 昭和元年."], once=["通知 昭和元年."])
        # The year boxes spoken whole, and the caret moved in the result: a
        # reader's request for a word there once froze the program for good.
        step(speech, env, "the Western box, whole", ["Tab"] * 3,
             ["西暦 テキスト.", "1926 selected."], never=["192 selected."])
        step(speech, env, "the era box, whole", ["Tab"],
             ["年号 テキスト.", "昭和元年 selected."], never=["昭和元 selected."])
        step(speech, env, "Left, End, Ctrl+Left and Home in the era box",
             ["Left", "End", "ctrl+Left", "Home"], ["Text unselected.", "昭"])
        step(speech, env, "still answering", ["shift+Tab"], ["西暦 テキスト.", "1926 selected."])
        check(processes[1].poll() is None, "the program has ended")
        step(speech, env, "back to 西暦→年号", ["shift+Tab"] * 3, ["西暦→年号 プッシュボタン."])
        heard_in_the_converter(speech, env)
        step(speech, env, "the version box", ["alt", "Right", "Right", "Return", "Down", "Return"],
             ["バージョン情報 ダイアログ MOQ-ザビロ-　　Version 1.30", "OK プッシュボタン."],
             never=["警告"])
        step(speech, env, "the version box closed", ["Return"],
             ["MOQ-ザビロ- フレーム.", "年号→西暦 プッシュボタン."])
        step(speech, env, "ポムリ", ["alt", "Right", "Return"],
             ["ポムリ.", "MOQ-ポムリ- フレーム.", "1 プッシュボタン.", "通知 2027年3月."],
             once=["通知 2027年3月."])
        heard_on_the_desktops_keys(speech, env)
        heard_of_the_clock(speech, env)
        heard_in_the_lists(speech, env)
        heard_back_in_the_calendar(speech, env)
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
