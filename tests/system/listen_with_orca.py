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
output is ALSA's null device. The walk is one table, WALK: each step's keys
and the lines each Orca must say after them, in that order, among all it
says: Orca 43 (Debian 12) and Orca 48 (Debian 13). The program's own texts
are the same for both; role names, stops and the like are each Orca's own.

With MOQ_ORCA_LISTEN_ONLY=1 each step prints what it hears and waits for
nothing more; the run checks nothing and fails. That is how a new step, or
a new Orca, gets its lines.
"""
import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field

from orca import orca_platform

from checks import LIMIT, check, failures, wait_for

ORCA = int(orca_platform.version.split(".")[0])
LISTEN_ONLY = os.environ.get("MOQ_ORCA_LISTEN_ONLY") == "1"

# "12:00:00.000000 - SPEECH OUTPUT: 'text' {voice}", the voice at times
# without the space before it, in brackets for what a review reads, and in
# Orca 48 a dictionary with another in it.
SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*)' ?\[?\{.*\}\]?\s*$")
# An utterance of several lines goes on, indented, on the log's next lines:
# each of its lines counts as one.
SPOKEN_START = re.compile(r" - SPEECH OUTPUT: '(.*)$")
SPOKEN_END = re.compile(r"^(.*)' ?\[?\{.*\}\]?\s*$")
# The end of Orca's handling of a key's press (a release can be lost while
# the program moves from window to window).
KEY_HANDLED = re.compile(r"^\^\^\^\^\^ PROCESS ATSPI_KEY_PRESSED_EVENT")
# What Orca logs each second of the clock, which it does not present, and
# which must not keep Orca from counting as quiet: the new name's arrival,
# up to where Orca 43 drops it or Orca 48 queues it, and in Orca 48 its
# handling, one block of lines; and Orca 48's cache clearing every 2 s.
CLOCK = re.compile(r"\d+時\d+分\d+秒")
TICK = re.compile(r" - EVENT MANAGER: object:property-change:accessible-name for "
                  r"\[(?:label|status bar)(?: \| |: ')\d+時\d+分\d+秒")
TICK_ARRIVED = re.compile(r" - EVENT MANAGER: (?:Ignoring|Queued |Queueing )")
NAME_EVENT = re.compile(r"^vvvvv (?:START PRIORITY-\d+ |PROCESS )OBJECT EVENT "
                        r"(?i:object:property-change:accessible-name) ")
EVENT_DONE = re.compile(r"^\^\^\^\^\^ (?:FINISHED PRIORITY-\d+ |PROCESS )OBJECT EVENT ")
HOUSEKEEPING = re.compile(r" - GENERATOR: Clearing cache\.$| - SCRIPT MANAGER: Active script is: ")
# "12:00:00.000000 - BRAILLE LINE:  'text'": what the braille display shows.
BRAILLED = re.compile(r" - BRAILLE LINE:  '(.*)'\s*$")
STAMP = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - ")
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


def stamp(line):
    found = STAMP.match(line)
    if not found:
        return None
    hours, minutes, seconds = found.groups()
    return int(hours) * 3600 + int(minutes) * 60 + float(seconds)


def activity(log):
    """How many lines of Orca's log tell of anything but the clock's ticks."""
    count = 0
    tick = None  # when the clock's new name arrived, while its lines come
    handling = None  # the lines of a name's change that Orca handles
    for line in log:
        if SPOKEN_START.search(line) or KEY_HANDLED.search(line):
            count += 1
            continue
        if handling is not None:
            handling.append(line)
            if EVENT_DONE.match(line):
                if not any(CLOCK.search(seen) for seen in handling):
                    count += len(handling)
                handling = None
            continue
        if NAME_EVENT.match(line):
            handling = [line]
            continue
        at = stamp(line)
        if tick is not None and at is not None and abs(at - tick) > 0.05:
            tick = None  # its lines come together: this is none of them
        if TICK.search(line):
            tick = at
            continue
        if tick is not None:
            if TICK_ARRIVED.search(line):
                tick = None
            continue
        if line.strip() and not CLOCK.search(line) and not HOUSEKEEPING.search(line):
            count += 1
    return count


class Speech:
    """What Orca has said, read from its debug log as it grows."""

    def __init__(self, path):
        self.path = path
        self.read = 0  # lines already handed out
        self.brailled = 0  # braille lines already handed out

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

    def braille(self):
        return [found.group(1) for found in map(BRAILLED.search, self.log()) if found]

    def said_at(self, text):
        """When Orca last said a one-line utterance, as its log stamps it."""
        at = None
        for line in self.log():
            found = SPOKEN.search(line)
            if found and found.group(1) == text:
                at = stamp(line)
        return at

    def keys_handled(self):
        return sum(1 for line in self.log() if KEY_HANDLED.search(line))

    def settle(self, quiet):
        """Waits until Orca has logged nothing for `quiet` seconds but the
        clock's ticks: it has done with what came before."""
        last = {"count": -1, "since": 0.0}

        def still():
            count = activity(self.log())
            if count != last["count"]:
                last.update(count=count, since=time.monotonic())
            return time.monotonic() - last["since"] >= quiet
        wait_for("Orca to fall quiet", still)

    def since_mark(self):
        return self.lines()[self.read:]

    def brailled_since_mark(self):
        return self.braille()[self.brailled:]

    def mark(self):
        self.read = len(self.lines())
        self.brailled = len(self.braille())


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


class Once(str):
    """A line of a step that must be said exactly once in it."""


def said(expected, line):
    """Whether a line said is the one expected: the same text, or one that a
    pattern matches whole."""
    if isinstance(expected, re.Pattern):
        return expected.fullmatch(line) is not None
    return line == expected


def in_order(expected, spoken):
    """Whether `expected` appear in `spoken` in this order."""
    at = 0
    for line in spoken:
        if at < len(expected) and said(expected[at], line):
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
            # Keys named together, apart by spaces, come in one quick run, as
            # a key pressed twice for Orca's second command of it.
            subprocess.run(["xdotool", "key", "--delay", "150", *name.split()], env=env, check=True)
        pressed = handled + sum(len(key.split("+")) for key in name.split())
        wait_for(f"Orca to handle {name}", lambda: speech.keys_handled() >= pressed)
        speech.settle(0.5)


def time_of_day():
    """Now, as Orca's log stamps its lines."""
    now = datetime.datetime.now()
    return now.hour * 3600 + now.minute * 60 + now.second + now.microsecond / 1e6


def fast_keys(env, names, busy):
    """Sends the keys in one go, 15 ms apart, as quick fingers or a held
    key do; with `busy`, while one busy loop per core runs. Returns the
    loops, to be ended once the step is heard, and when the last key went."""
    loops = [subprocess.Popen([sys.executable, "-c", "while True: pass"])
             for _ in range(os.cpu_count() or 2)] if busy else []
    subprocess.run(["xdotool", "key", "--delay", "15", *names], env=env, check=True)
    return loops, time_of_day()


def ends_with(expected, spoken):
    return len(spoken) >= len(expected) and all(
        said(line, heard) for line, heard in zip(expected, spoken[len(spoken) - len(expected):]))


@dataclass
class Step:
    """One step of the walk: keys, then what each Orca says after them, in
    this order among all it says (a Once line exactly once), and no line
    with a `never` text. `shown` are the braille lines each Orca shows
    after them, in this order among all it shows. `then` checks more, given
    what was said. No braille line shown may match an `unshown` pattern
    (a box that changed elsewhere, flashed). A `fast` step sends its keys in one go (with `busy`, on
    a machine kept busy) and must end with its lines, the last of them
    said within `fast` seconds of the last key."""
    what: str
    keys: list
    heard: dict
    never: list = field(default_factory=list)
    then: object = None
    shown: dict = field(default_factory=dict)
    fast: float = 0.0
    busy: bool = False
    unshown: list = field(default_factory=list)


def announced(text):
    """How each Orca says one of the program's announcements: Orca 43 reads
    a notification object, its role and then the label in it, with a stop
    unless the text ends with one; Orca 48 speaks Qt 6.8's announcement as
    it is."""
    stop = "" if text.endswith("。") else "."
    return {43: ["通知.", Once(f"{text}{stop}")], 48: [Once(text)]}


def flashed(text):
    """The braille line of an announcement: its text, from both Orcas."""
    return {43: [text], 48: [text]}


def walk(speech, env, program, steps):
    for s in steps:
        expected = s.heard.get(ORCA, [])
        speech.mark()
        loops = []
        if s.fast:
            loops, last_key = fast_keys(env, s.keys, s.busy)
        else:
            keys(speech, env, *s.keys)
        deadline = time.monotonic() + (0 if LISTEN_ONLY and not s.fast else LIMIT)
        brailled = s.shown.get(ORCA, [])
        try:
            while time.monotonic() < deadline and not (
                    (ends_with if s.fast else in_order)(expected, speech.since_mark())
                    and in_order(brailled, speech.brailled_since_mark())):
                time.sleep(0.1)
        finally:
            for loop in loops:
                loop.kill()
                loop.wait()
        speech.settle(0.8)  # anything said twice, or said late, is heard too
        spoken = speech.since_mark()
        shown = speech.brailled_since_mark()
        print(f"{s.what}: {spoken}", flush=True)
        print(f"{s.what}, in braille: {shown}", flush=True)
        if s.fast:
            at = speech.said_at(expected[-1]) if expected else None
            took = (at - last_key) % 86400 if at is not None else None
            print(f"{s.what}: {expected[-1:]} said {took if took is None else round(took, 2)} s"
                  f" after the last key (at most {s.fast} s)", flush=True)
        if LISTEN_ONLY:
            continue
        if s.fast:
            check(ends_with(expected, spoken), f"{s.what}: expected {expected} last in {spoken}")
            check(took is not None and took <= s.fast,
                  f"{s.what}: {expected[-1:]} said {took} s after the last key, not within {s.fast} s")
        check(in_order(expected, spoken), f"{s.what}: expected {expected} in {spoken}")
        check(in_order(brailled, shown), f"{s.what}: expected {brailled} in braille {shown}")
        for line in expected:
            if isinstance(line, Once):
                check(spoken.count(line) == 1,
                      f"{s.what}: {line!r} said {spoken.count(line)} times")
        for text in s.never:
            check(not any(text in line for line in spoken), f"{s.what}: {text!r} said in {spoken}")
        for pattern in s.unshown:
            check(not any(pattern.search(line) for line in shown),
                  f"{s.what}: {pattern.pattern!r} shown in braille {shown}")
        if s.then:
            s.then(spoken)
        check(program.poll() is None, f"{s.what}: the program has ended")


def notifications_showing():
    """The names of the program's notifications that still show, which a
    flat review would read as lines of the window."""
    import pyatspi  # only once Orca runs: the bus then has a screen reader

    def walk_tree(acc):
        for child in acc:
            if child is None:
                continue
            if (child.getRole() == pyatspi.ROLE_NOTIFICATION
                    and child.getState().contains(pyatspi.STATE_SHOWING)):
                yield " ".join([child.name] + [label.name for label in child if label is not None])
            yield from walk_tree(child)

    return [name for app in pyatspi.Registry.getDesktop(0)
            if app is not None and app.name == "MOQ" for name in walk_tree(app)]


def nothing_left_showing(_spoken):
    time.sleep(1.5)
    showing = notifications_showing()
    check(not showing, f"notifications still showing after they were said: {showing}")


def era_box_still_empty(_spoken):
    import pyatspi  # only once Orca runs: the bus then has a screen reader

    def texts(acc):
        for child in acc:
            if child is None:
                continue
            if child.getRole() == pyatspi.ROLE_TEXT and child.name == "年号":
                text = child.queryText()
                yield text.getText(0, text.characterCount)
            yield from texts(child)

    found = [text for app in pyatspi.Registry.getDesktop(0)
             if app is not None and app.name == "MOQ" for text in texts(app)]
    check(found == [""], f"the era box after Alt keys: {found}")


CLOCK_LINE = re.compile(r"\d+時\d\d分\d\d秒")


class ClockReviewed:
    """The clock as flat review read it first, and later."""

    def __init__(self):
        self.seen = None

    def first(self, spoken):
        self.seen = next((line for line in spoken if CLOCK_LINE.fullmatch(line)), None)
        time.sleep(1.5)  # the clock goes on before it is read again

    def later(self, spoken):
        seen = [line for line in spoken if CLOCK_LINE.fullmatch(line)]
        check(self.seen is not None and len(seen) == 1 and seen[0] > self.seen,
              f"the clock reviewed again: {seen} after {self.seen}")


CLOCK_REVIEWED = ClockReviewed()


def value_not_said_before_its_box(value):
    """A box entered says its name, then its value selected: its value is
    never said on its own as well."""
    def check_value(spoken):
        check(value not in spoken, f"{value!r} said on its own, besides its box, in {spoken}")
    return check_value


def help_line_by_line(lines):
    check(len(lines) == 3 and lines[0] == lines[2] and lines[0].startswith("MOQ は、")
          and lines[1] != lines[0], f"the help line by line: one line a key in {lines}")


JANUARY = "2027年1月 1日 元旦 11日 成人の日"
FEBRUARY = "2027年2月 11日 建国記念日"
MARCH = "2027年3月 20日 春分の日"
MAY = "2027年5月 3日 憲法記念日\u30004日 国民の休日\u30005日 こどもの日"
HISTORY = ("1988 この年に生まれたあなたは 平成13年\u3000小学校卒業 平成16年\u3000中学校卒業 "
           "平成19年\u3000高校卒業 平成23年\u3000大学卒業 早生まれの方は前年をご覧下さい。 "
           "6・3・3・4で計算しています。")


def both(lines):
    """The same lines from both Orcas."""
    return {43: lines, 48: lines}


def joined(*parts):
    """Lines per Orca from parts each the same for both or one per Orca."""
    def lines(part, orca):
        line = part[orca] if isinstance(part, dict) else part
        return line if isinstance(line, list) else [line]
    return {orca: [line for part in parts for line in lines(part, orca)] for orca in (43, 48)}


# What Orca says as it comes to the program, started after it.
STARTED = {43: ["MOQ-ポムリ- フレーム.", "月選択 パネル.", "1 2027年1月 プッシュボタン."],
           48: ["MOQ-ポムリ- フレーム", "月選択 パネル", "1 2027年1月 button."]}

def day_shown(name):
    """The braille line of a focused day, named by its whole date: Orca 43
    shows where it stands and the list by its focused item."""
    return {43: f"MOQ アプリケーション MOQ-ポムリ- フレーム カレンダー パネル {name} リスト {name} "
                "リストの項目", 48: name}


def button_shown(name):
    """The braille line of a focused month button, named by its number and
    the month it would show."""
    return {43: f"MOQ アプリケーション MOQ-ポムリ- フレーム 月選択 パネル {name} プッシュボタン",
            48: f"{name} button"}


# Seconds from the last of 90 quick keys to the final place said, on a quiet
# and on a busy machine; each Orca takes well under a second and under two.
FAST = 5.0
FAST_BUSY = 10.0


# A year list with nothing chosen, as Orca 48 says it: its name once, the
# count of all its items (not of the rows showing) and that nothing is
# chosen.


def year_list(name, count):
    return [Once(f"{name} List with {count} item 未選択.")]


# Orca 43's braille line shows the window, then the focused control.
IN_WINDOW = "MOQ アプリケーション MOQ-ザビロ- フレーム "


# The boxes a step in the 年号 list rewrites or empties, as braille shows a
# text box: none has the focus, so none may flash on the display.
OTHER_BOXES = re.compile(r"(西暦|履歴表示) .*\$l")

# The converter's version text by its three lines, the author and the
# address as the build names them.
VERSION_LINES = ["MOQ-ザビロ-\u3000\u3000Version 1\\.30", "制作者\u3000\\S+", "HomePage  \\S+"]
VERSION_TEXT = " ".join(VERSION_LINES)


def at_caret(line):
    """The braille line of the version text, its caret on that line: the
    line alone, after the dialog on Orca 43, and no name before it."""
    return re.compile(f"(MOQ アプリケーション バージョン情報 ダイアログ )?{line} (\\$l )?rdonly")


# The walk, by keyboard alone, from the calendar's first month button.
WALK = [
    # A day is named by its whole date, said and brailled once.
    Step("entering the grid", ["shift+Tab"], {
        43: ["カレンダー パネル.", "2026年12月.", "List with 31 item.",
             Once("2026年12月20日 日曜日 今日.")],
        48: ["カレンダー", "2026年12月 List with 31 item", Once("2026年12月20日 日曜日 今日.")]},
        shown=joined(day_shown("2026年12月20日 日曜日 今日"))),
    Step("a holiday by the arrow keys", ["Right", "Right", "Right"], both(
        [Once("2026年12月21日 月曜日."), Once("2026年12月22日 火曜日."),
         Once("2026年12月23日 水曜日 祝日 天皇誕生日.")]),
        shown=joined(day_shown("2026年12月21日 月曜日"), day_shown("2026年12月22日 火曜日"),
                     day_shown("2026年12月23日 水曜日 祝日 天皇誕生日"))),
    # 90 quick arrow keys: where they end is said, and soon; then the next
    # Tab is said as ever.
    Step("90 quick keys in the grid", ["Left", "Right"] * 44 + ["Left", "Left"],
         both(["2026年12月21日 月曜日."]), fast=FAST),
    Step("90 quick keys in the grid, the machine busy", ["Right", "Left"] * 44 + ["Right", "Right"],
         both(["2026年12月23日 水曜日 祝日 天皇誕生日."]), fast=FAST_BUSY, busy=True),
    # A month button by its number and the month it would show.
    Step("leaving the grid", ["Tab"], {
        43: ["月選択 パネル.", Once("1 2027年1月 プッシュボタン.")],
        48: ["月選択 パネル", Once("1 2027年1月 button.")]},
        shown=joined(button_shown("1 2027年1月"))),
    # An announcement is brailled as it is said, until the next key.
    Step("a month button", ["space"], joined(announced(JANUARY)), shown=flashed(JANUARY)),
    # Each press is said once, by its own text, however soon the next one
    # comes; and once said, it is no line of the window to review.
    Step("the next month buttons", ["Tab", "space", "Tab", "space"], joined(
        {43: "2 2027年2月 プッシュボタン.", 48: "2 2027年2月 button."}, announced(FEBRUARY),
        {43: "3 2027年3月 プッシュボタン.", 48: "3 2027年3月 button."}, announced(MARCH)),
        then=nothing_left_showing,
        shown=joined(button_shown("2 2027年2月"), flashed(FEBRUARY),
                     button_shown("3 2027年3月"), flashed(MARCH))),
    Step("back to button 1", ["shift+Tab", "shift+Tab"], {
        43: ["2 2027年2月 プッシュボタン.", "1 2027年1月 プッシュボタン."],
        48: ["2 2027年2月 button.", "1 2027年1月 button."]}, never=["通知", JANUARY],
        shown=joined(button_shown("2 2027年2月"), button_shown("1 2027年1月"))),
    # A month whose caption is long: the grid entered says the frame and the
    # month, never the caption as if it labelled the frame; and back to
    # March by its button, as the walk goes on from there.
    Step("January again", ["space"], joined(announced(JANUARY)), shown=flashed(JANUARY)),
    Step("entering January's grid", ["shift+Tab", "Tab"], {
        43: ["カレンダー パネル.", "2027年1月.", "List with 31 item.",
             Once("2027年1月1日 金曜日 祝日 元旦."), "1 2027年1月 プッシュボタン."],
        48: ["カレンダー", "2027年1月 List with 31 item", Once("2027年1月1日 金曜日 祝日 元旦."),
             "1 2027年1月 button."]},
        never=["成人の日"], shown=joined(day_shown("2027年1月1日 金曜日 祝日 元旦"))),
    Step("March again", ["Tab", "Tab", "space", "shift+Tab", "shift+Tab"], joined(
        {43: "3 2027年3月 プッシュボタン.", 48: "3 2027年3月 button."}, announced(MARCH),
        {43: "1 2027年1月 プッシュボタン.", 48: "1 2027年1月 button."}),
        shown=joined(flashed(MARCH), button_shown("1 2027年1月"))),
    Step("90 quick keys across the month buttons", ["Tab", "shift+Tab"] * 44 + ["Tab", "Tab"], {
        43: ["3 2027年3月 プッシュボタン."], 48: ["3 2027年3月 button."]}, fast=FAST),
    Step("the next keys after them", ["shift+Tab", "shift+Tab"], {
        43: ["2 2027年2月 プッシュボタン.", "1 2027年1月 プッシュボタン."],
        48: ["2 2027年2月 button.", "1 2027年1月 button."]}),
    # Orca 48 does not hold the key back from the program, as Orca 43 does,
    # and often handles Return once the other window is active: it then says
    # that frame, quietly takes its focused control as the one it has, and
    # drops the control's own focus event unless another focus comes between,
    # here the one Qt gives back in the window left, said as well. Without
    # that, Orca 48 says nothing of the control; so there is no `never` for
    # the window left in the steps that switch.
    Step("ザビロ", ["alt", "Right", "Return"], {
        43: ["ザビロ.", "MOQ-ザビロ- フレーム.", "西暦.", "List with 95 item.", "未選択."],
        48: ["ザビロ.", "MOQ-ザビロ- フレーム", *year_list("西暦", 95)]},
        shown={43: [IN_WINDOW + "西暦 リスト"], 48: ["西暦 リスト 未選択"]}),
    Step("an empty year box", ["Tab"] * 5, {43: ["西暦 テキスト."], 48: ["西暦 テキスト."]}),
    Step("back to the list", ["shift+Tab"] * 5, {
        43: ["年号.", "List with 96 item.", "未選択.", "西暦.", "List with 95 item.", "未選択."],
        48: [*year_list("年号", 96), *year_list("西暦", 95)]},
        shown={43: [IN_WINDOW + "年号 リスト", IN_WINDOW + "西暦 リスト"],
               48: ["年号 リスト 未選択", "西暦 リスト 未選択"]}),
    # Entered with nothing chosen, the first Down chooses the first year.
    Step("the first Down in 西暦", ["Down"], both(["2020."]), never=["2019"],
         shown={43: [IN_WINDOW + "西暦 2020 リスト 2020 リストの項目"], 48: ["2020"]}),
    Step("90 quick keys in 西暦", ["Down"] * 90, both(["1930."]), fast=FAST),
    Step("90 quick keys in 西暦, the machine busy", ["Up"] * 90, both(["2020."]),
         fast=FAST_BUSY, busy=True),
    # The last Western year, 1926: one key, however slowly keys arrive.
    Step("a year chosen", ["End", "Tab", "Tab"], {
        43: ["1926.", "西暦→年号 プッシュボタン."], 48: ["1926.", "西暦→年号 button."]},
        shown={43: [IN_WINDOW + "西暦 1926 リスト 1926 リストの項目", IN_WINDOW + "年号 リスト"],
               48: ["1926", "年号 リスト 未選択"]}),
    Step("a conversion", ["space"], joined(announced("昭和元年")), shown=flashed("昭和元年")),
    # The year boxes spoken whole, and the caret moved in the result: a
    # reader's request for a word there once froze the program for good.
    # A box's name first, then its value, each once.
    Step("the Western box, whole", ["Tab"] * 3,
         both([Once("西暦 テキスト."), Once("1926 selected.")]),
         never=["192 selected."], then=value_not_said_before_its_box("1926"),
         unshown=[re.compile(r"年号 .*\$l")]),
    Step("the era box, whole", ["Tab"], both([Once("年号 テキスト."), Once("昭和元年 selected.")]),
         never=["昭和元 selected."], then=value_not_said_before_its_box("昭和元年")),
    Step("Left, End, Ctrl+Left and Home in the era box", ["Left", "End", "ctrl+Left", "Home"],
         both(["Text unselected.", "昭"])),
    Step("still answering", ["shift+Tab"], both([Once("西暦 テキスト."), Once("1926 selected.")]),
         then=value_not_said_before_its_box("1926")),
    Step("back to 西暦→年号", ["shift+Tab"] * 3, {
        43: ["西暦→年号 プッシュボタン."], 48: ["西暦→年号 button."]}),
    # A list with a choice is entered on the chosen item, and says it.
    Step("年号 on the way", ["shift+Tab"], {
        43: ["年号.", "List with 96 item.", "未選択."], 48: year_list("年号", 96)}),
    Step("西暦 with its choice", ["shift+Tab"], {
        43: ["西暦.", "List with 95 item.", Once("1926.")],
        48: [Once("西暦 List with 95 item"), Once("1926.")]}, never=["未選択"],
        shown={43: [IN_WINDOW + "西暦 1926 リスト 1926 リストの項目"], 48: ["1926"]}),
    # Orca's where-am-I (the keypad's Enter) says the choice and its place.
    Step("where am I in 西暦", ["KP_Enter"], {
        43: ["リストの項目.", "1926.", "95 of 95."], 48: ["1926 リストの項目.", "95 of 95."]},
        shown={43: [IN_WINDOW + "西暦 1926 リスト 1926 リストの項目"], 48: ["1926"]}),
    # The era list's first Down and its blank item, a conversion with its
    # history and one into an emptied box, and the help read line by line
    # and closed by Escape: from 西暦, entered with its choice.
    Step("the first Down in 年号", ["Tab", "Down"], {
        43: ["年号.", "List with 96 item.", "未選択.", "平成32年."],
        48: [*year_list("年号", 96), "平成32年."]},
        never=["平成31年"], unshown=[OTHER_BOXES],
        shown={43: [IN_WINDOW + "年号 リスト", IN_WINDOW + "年号 平成32年 リスト 平成32年 リストの項目"],
               48: ["年号 リスト 未選択", "平成32年"]}),
    # On to 平成元年, the last 平成 year, a little faster than one a second.
    Step("down to 平成元年", ["Down"] * 31, both(["平成元年."]), unshown=[OTHER_BOXES]),
    Step("the blank item", ["Down", "Down", "Up"], both(["空白.", "昭和63年.", "空白."]),
         unshown=[OTHER_BOXES],
         shown={43: [IN_WINDOW + "年号 空白 リスト 空白 リストの項目"], 48: ["空白"]}),
    Step("昭和63年 again", ["Down"], both(["昭和63年."]), unshown=[OTHER_BOXES]),
    Step("履歴表示 checked", ["Tab", "Tab", "Tab", "space"],
         both(["履歴表示 チェックボックス not checked.", "checked"])),
    Step("to 年号→西暦", ["Tab", "Tab", "Tab"], {
        43: ["年号→西暦 プッシュボタン."], 48: ["年号→西暦 button."]}),
    # The result, then the history's lines in order; the empty line left out.
    Step("a conversion with its history", ["space"], joined(announced(HISTORY)),
         shown=flashed(HISTORY)),
    # Orca 48 says what was deleted.
    Step("the era box emptied", ["shift+Tab", "ctrl+a", "BackSpace", "Tab"], {
        43: ["Selection deleted.", "年号→西暦 プッシュボタン."],
        48: ["昭和63年", "Text unselected.", "年号→西暦 button."]}),
    Step("a conversion into an empty box", ["space"], joined(announced("西暦 空白")),
         shown=flashed("西暦 空白")),
    # A key with Alt that means nothing in the window types nothing.
    Step("Alt keys in the empty era box",
         ["shift+Tab", "alt+f", "alt+h", "alt+x", "alt+p", "Tab"], {
        43: ["年号 テキスト.", "年号→西暦 プッシュボタン."],
        48: ["年号 テキスト.", "年号→西暦 button."]}, then=era_box_still_empty),
    # The help is a read-only text: its first line is said, not all of it.
    Step("the help", ["F1"], both(["MOQ ヘルプ.", "ヘルプ read only テキスト.", "MOQ ヘルプ 目次."]),
         never=["起動すると"], unshown=[re.compile(r"西暦 .*\$l")]),
    Step("the help line by line", ["Down", "Down", "Up"], both([]), then=help_line_by_line),
    # Each link is said as a link; Return follows it, and the focus back on
    # the text says the line it reached, the section's first.
    Step("the links of the help", ["Tab", "Tab"],
         both([Once("カレンダー（MOQ-ポムリ-） リンク."), Once("月選択ボタン リンク.")]),
         never=["通知", "selected"],
         shown=both([re.compile(".*カレンダー（MOQ-ポムリ-）"), re.compile(".*月選択ボタン")])),
    Step("a link followed", ["Return"], both(["ヘルプ read only テキスト.", Once("月選択ボタン.")]),
         never=["unselected", "リンク"],
         shown=both([re.compile(r"ヘルプ 月選択ボタン (\$l )?rdonly")])),
    Step("Escape in the help", ["Escape"], {
        43: ["MOQ-ザビロ- フレーム.", "年号→西暦 プッシュボタン."],
        48: ["MOQ-ザビロ- フレーム", "年号→西暦 button."]}),
    # The version box says its text once (the whole line, not twice in it), on
    # one braille line; Tab and Down then read it line by line, each line
    # brailled at the caret.
    Step("the version box", ["alt", "Right", "Right", "Return", "Down", "Return"], {
        43: [re.compile(f"バージョン情報 ダイアログ {VERSION_TEXT}"), "OK プッシュボタン."],
        48: [re.compile(f"バージョン情報 ダイアログ {VERSION_TEXT}"), "OK button."]},
        never=["警告"], shown={
        43: [re.compile(f"MOQ アプリケーション バージョン情報 ダイアログ {VERSION_TEXT} OK プッシュボタン")],
        48: [re.compile(f"バージョン情報 ダイアログ {VERSION_TEXT}"), "OK button"]}),
    Step("the version text line by line", ["Tab", "Down", "Down", "Down", "Down"], joined(
        {43: [re.compile(line) for line in VERSION_LINES[:-1]] + [
            re.compile(f"{VERSION_LINES[-1]} ラベル\\.")],
         48: [re.compile(line) for line in VERSION_LINES]},
        ["blank", re.compile(VERSION_LINES[1]), "blank", re.compile(VERSION_LINES[2])]),
        shown=both([at_caret(line) for line in VERSION_LINES])),
    Step("the version box closed", ["Return"], {
        43: ["MOQ-ザビロ- フレーム.", "年号→西暦 プッシュボタン."],
        48: ["MOQ-ザビロ- フレーム", "年号→西暦 button."]}),
    # Back in the calendar, the month it shows is said once, after the focus.
    Step("ポムリ", ["alt", "Right", "Return"], joined(
        {43: ["ポムリ.", "MOQ-ポムリ- フレーム.", "1 2027年1月 プッシュボタン."],
         48: ["ポムリ.", "MOQ-ポムリ- フレーム", "1 2027年1月 button."]},
        announced("2027年3月")), never=[JANUARY],
        shown=joined(button_shown("1 2027年1月"), flashed("2027年3月"))),
    # F10 gives the menu bar as a tap of Alt does, and Enter presses the
    # focused button as Space does.
    Step("F10 then Right and Left", ["F10", "Right", "Left"],
         both(["ファイル.", "ザビロ.", "ファイル."]), never=["パネル"],
         shown=both([re.compile(f"(.* )?{menu}") for menu in ("ファイル", "ザビロ", "ファイル")])),
    Step("Escape from the menu bar", ["Escape"],
         {43: ["1 2027年1月 プッシュボタン."], 48: ["1 2027年1月 button."]},
         shown=joined(button_shown("1 2027年1月"))),
    # A quick tap of Alt on a busy machine, where the screen reader answers
    # each key late, gives the menu bar all the same: Right goes to the next
    # menu, not to the next button.
    Step("a tap of Alt and Right, the machine busy", ["alt", "Right"], both(["ザビロ."]),
         never=["2027年2月"], fast=FAST_BUSY, busy=True),
    Step("Escape from the menu bar again", ["Escape"],
         {43: ["1 2027年1月 プッシュボタン."], 48: ["1 2027年1月 button."]},
         shown=joined(button_shown("1 2027年1月"))),
    Step("Enter on a button", ["Return"], joined(announced(JANUARY))),
    # The clock is no tab stop and is never announced, but flat review, from
    # the window's top line down to the clock's, and where-am-I's status-bar
    # command (Orca's key with KP_Enter, twice) read it as it stands.
    Step("the clock by flat review", ["Insert+KP_Home"] + ["KP_Page_Up"] * 3, both([CLOCK_LINE]),
         shown=both([re.compile(CLOCK_LINE.pattern + r" \$l")]), then=CLOCK_REVIEWED.first),
    Step("the clock reviewed again", ["KP_Up"], both([CLOCK_LINE]), then=CLOCK_REVIEWED.later),
    Step("the clock by where-am-I", ["Insert+KP_Enter Insert+KP_Enter"], {
        43: [re.compile(CLOCK_LINE.pattern + r" ステータスバー\.")],
        48: [re.compile(CLOCK_LINE.pattern + r" status bar\.")]}, shown={
        43: [re.compile(".* " + CLOCK_LINE.pattern + " ステータスバー ?")],
        48: [re.compile(CLOCK_LINE.pattern + " status bar ?")]}),
    # Coming back to the calendar says the month it shows, after the month
    # button the focus lands on, which is described by the month it would
    # show; and nothing of the clock is said meanwhile.
    Step("May shown", ["Tab"] * 4 + ["space"] + ["shift+Tab"] * 4, joined(
        {43: "5 2027年5月 プッシュボタン.", 48: "5 2027年5月 button."}, announced(MAY),
        {43: "1 2027年1月 プッシュボタン.", 48: "1 2027年1月 button."}), never=["秒"]),
    Step("away and back", ["F10", "Right", "Return", "F10", "Right", "Return"], joined(
        {43: ["MOQ-ザビロ- フレーム.", "MOQ-ポムリ- フレーム.", "1 2027年1月 プッシュボタン."],
         48: ["MOQ-ザビロ- フレーム", "MOQ-ポムリ- フレーム", "1 2027年1月 button."]},
        announced("2027年5月")), never=["秒"]),
]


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
        started = [re.compile("1 2027年1月.*")] if LISTEN_ONLY else STARTED[ORCA]
        wait_for("Orca to read the program", lambda: in_order(started, speech.lines()))
        speech.settle(0.8)
        print(f"started before Orca {orca_platform.version}:", speech.lines(), flush=True)

        walk(speech, env, processes[1], WALK)
    finally:
        # Orca first, while its speech server still answers.
        for process in reversed(processes):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()


def main():
    if not LISTEN_ONLY and any(ORCA not in table for table in [STARTED] + [s.heard for s in WALK]):
        print(f"no lines for Orca {orca_platform.version}: MOQ_ORCA_LISTEN_ONLY=1 hears them")
        return 1
    work = tempfile.mkdtemp(prefix="moq-orca-")
    heard = False
    try:
        listen(sys.argv[1], work)
        heard = not failures and not LISTEN_ONLY
    finally:
        # Kept also when a wait ran out, which ends the run before any check.
        if heard:
            shutil.rmtree(work, ignore_errors=True)
        else:
            print("Orca's log is kept in", os.path.join(work, "orca.log"))
    if LISTEN_ONLY:
        print("listened only: nothing was checked")
        return 1
    if failures:
        print(f"{len(failures)} failures")
        return 1
    print("every step heard")
    return 0


if __name__ == "__main__":
    sys.exit(main())
