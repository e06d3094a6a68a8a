#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads the real program as a screen reader does, from outside, through
AT-SPI: the converter's names and labels, a conversion's result on focus,
every piece of the year boxes' texts, every day cell's name at
start-up and after each month button, and what a press announces.

Usage (on an X display, in a session bus of its own):
    dbus-run-session -- read_through_atspi.py PATH/TO/moq

The expected texts come from a calendar of this script's own: Python's
dates and the fixed holidays written out as dates.
"""
import datetime
import os
import subprocess
import sys
import time

import pyatspi

from checks import check, descendants, failures, find_app, wait_for

WEEKDAYS = ["月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日", "日曜日"]
FIXED_HOLIDAYS = {(1, 1): "元旦", (2, 11): "建国記念日", (3, 20): "春分の日",
                  (4, 29): "みどりの日", (5, 3): "憲法記念日", (5, 4): "国民の休日",
                  (5, 5): "こどもの日", (7, 20): "海の日", (9, 15): "敬老の日",
                  (9, 23): "秋分の日", (11, 3): "文化の日", (11, 23): "勤労感謝の日",
                  (12, 23): "天皇誕生日"}
SECOND_MONDAY_HOLIDAYS = {1: "成人の日", 10: "体育の日"}


def holidays(year, month):
    """The days of the month a screen reader must hear as holidays, with
    the name it hears for each."""
    days = {d: name for (m, d), name in FIXED_HOLIDAYS.items() if m == month}
    for day in sorted(days):
        if datetime.date(year, month, day).weekday() == 6:
            substitute = day + 1
            while substitute in days:
                substitute += 1
            days[substitute] = "振替休日"
    if month in SECOND_MONDAY_HOLIDAYS:
        first_monday = next(d for d in range(1, 8)
                            if datetime.date(year, month, d).weekday() == 0)
        days[first_monday + 7] = SECOND_MONDAY_HOLIDAYS[month]
    return days


def expected_cells(year, month, today):
    """(shown, name) of cells 1 to 37 for that month: the day a cell shows,
    and the name it has for a screen reader, the whole date."""
    first_cell = (datetime.date(year, month, 1).weekday() + 1) % 7 + 1
    red = holidays(year, month)
    cells = []
    for cell in range(1, 38):
        day = cell - first_cell + 1
        try:
            date = datetime.date(year, month, day) if day >= 1 else None
        except ValueError:
            date = None
        if date is None:
            cells.append(("", ""))
            continue
        words = [f"{year}年{month}月{day}日", WEEKDAYS[date.weekday()]]
        if date == today:
            words.append("今日")
        if day in red:
            words += ["祝日", red[day]]
        cells.append((str(day), " ".join(words)))
    return cells


def check_one_application(pid):
    """GTK's own bridge, which a gtk3 platform theme would load, registers a
    second, empty application for the same process: a screen reader lists
    it. Counted once the one holding the calendar is there, and again a
    moment later."""
    def apps():
        return [app for app in pyatspi.Registry.getDesktop(0)
                if app is not None and app.get_process_id() == pid]
    wait_for("the application holding MOQ-ポムリ-", lambda: any(
        w is not None and w.name == "MOQ-ポムリ-" for app in apps() for w in app))
    time.sleep(1.0)
    found = apps()
    check(len(found) == 1,
          f"{len(found)} AT-SPI applications for the program: {[a.name for a in found]}")


def window(app, title):
    return wait_for(title, lambda: next(
        (w for w in app if w is not None and w.name == title), None))


def press(acc):
    actions = acc.queryAction()
    actions.doAction(0)


def calendar_parts(form1):
    labels = [a for a in descendants(form1) if a.getRole() == pyatspi.ROLE_LABEL]
    # The month's days are the items of one list; empty cells are none.
    days = next(a for a in descendants(form1) if a.getRole() == pyatspi.ROLE_LIST)
    cells = [a for a in days if a is not None]
    title = next(a for a in labels if a.name.startswith(("19", "20", "21")) and "年" in a.name)
    # A month button is named by its number and the month it would show.
    buttons = {a.name.split(" ")[0]: a for a in descendants(form1)
               if a.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    return title, cells, buttons


def check_month(cells, year, month, today, where):
    expected = [cell for cell in expected_cells(year, month, today) if cell[0]]
    check(len(cells) == len(expected), f"{where}: {len(cells)} days, expected {len(expected)}")
    for i, (acc, (_, name)) in enumerate(zip(cells, expected), start=1):
        check(acc.name == name, f"{where} cell {i}: name {acc.name!r}, expected {name!r}")
        check(acc.description == "",
              f"{where} cell {i}: described {acc.description!r} besides its name")


def check_calendar(form1, today):
    title, cells, buttons = calendar_parts(form1)
    check(title.name == f"{today.year}年{today.month}月{today.day}日", f"title {title.name!r}")
    check_month(cells, today.year, today.month, today, "start-up")
    for k in range(1, 13):
        year = today.year + (1 if k < today.month else 0)
        expected_title = (f"{year}年{k}月{today.day}日" if k == today.month else f"{year}年{k}月")
        press(buttons[str(k)])
        wait_for(f"the title {expected_title}", lambda: title.name == expected_title)
        # Each month has its own number of days: the list is read anew.
        check_month(calendar_parts(form1)[1], year, k, today, f"button {k}")


BOUNDARIES = {
    "char": pyatspi.TEXT_BOUNDARY_CHAR,
    "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
    "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
    "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
    "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
}


def check_every_piece(box, expected):
    """getTextAtOffset answers at every offset and boundary, with the text
    between the offsets it gives; a request unanswered within the bus's
    time limit means the program is frozen, and ends the check."""
    text = box.queryText()
    for name, boundary in BOUNDARIES.items():
        for offset in range(-1, len(expected) + 2):
            asked = f"getTextAtOffset({offset}, {name}) of {expected!r}"
            started = time.monotonic()
            try:
                piece, start, end = text.getTextAtOffset(offset, boundary)
            except Exception as error:  # GLib's error for a call without an answer
                check(False, f"{asked}: no answer after "
                             f"{time.monotonic() - started:.1f} s ({error})")
                return
            if start == -1 and end == -1:
                check(piece == "", f"{asked}: {piece!r} without offsets")
                continue
            check(0 <= start <= end <= len(expected) and piece == expected[start:end],
                  f"{asked}: {piece!r} at {start}-{end}")
            if 0 <= offset < len(expected):
                check(start <= offset < end, f"{asked}: {piece!r} at {start}-{end}")


def events_of_press(button, seconds=2.0):
    """The events the program sends for one press of `button`, through the
    reveal of the calendar frame a second later."""
    from gi.repository import GLib
    heard = []

    def listen(event):
        heard.append((event.type, event.source, event.detail1, event.any_data))
    pyatspi.Registry.registerEventListener(listen, "object")
    try:
        press(button)
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if not context.iteration(False):
                time.sleep(0.01)
    finally:
        pyatspi.Registry.deregisterEventListener(listen, "object")
    return heard


def qt_version(app):
    """The (major, minor) of the Qt the program runs on."""
    return tuple(int(part) for part in app.get_toolkit_version().split(".")[:2])


def notification_text(notification):
    """What a reader reads of a notification: its name and its labels,
    which a reader brailles as well."""
    parts = [notification.name] if notification.name else []
    parts += [child.name for child in notification
              if child is not None and child.getRole() == pyatspi.ROLE_LABEL]
    return " ".join(parts)


def check_announced(form1, heard, month, qt, where):
    """A press announces, once, the month shown and the holidays its
    caption shows: from Qt 6.8 by Qt's announcement, before it by a
    notification that shows itself with the text as a label in it."""
    events = [data for kind, _, _, data in heard if kind == "object:announcement"]
    shown = [notification_text(source) for kind, source, detail, _ in heard
             if kind == "object:state-changed:showing" and detail
             and source.getRole() == pyatspi.ROLE_NOTIFICATION]
    said = events if qt >= (6, 8) else shown
    check(not (shown if qt >= (6, 8) else events),
          f"{where}: announced both ways on Qt {qt}: {events} {shown}")
    # The holiday caption is the calendar's footer.
    labels = {a.name for a in descendants(form1)
              if a.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_FOOTER)}
    caption = said[0][len(month) + 1:] if said and said[0].startswith(month + " ") else None
    check(len(said) == 1 and (said[0] == month or caption in labels),
          f"{where}: announced {said}, expected {month} and its holidays once")


def check_press_events(form1, button, month, qt, where):
    """A press tells of what changed: no day is renamed or described anew
    to the text it had, and hiding the calendar frame is told for the frame
    alone, not for everything in it; and it announces the month shown."""
    _, cells, _ = calendar_parts(form1)
    before = {cell.path: (cell.name, cell.description) for cell in cells}
    heard = events_of_press(button)
    check_announced(form1, heard, month, qt, where)
    counts = {}
    for kind, source, detail, _ in heard:
        counts[kind] = counts.get(kind, 0) + 1
        role = source.getRole()
        if role == pyatspi.ROLE_LIST_ITEM and kind.startswith("object:property-change:"):
            # Qt sends the object, not the text: the text now is the new one.
            name, description = before.get(source.path, ("", ""))
            if kind.endswith("accessible-name"):
                old, now = name, source.name
            else:
                old, now = description, source.description
            check(now != old, f"{where}: {kind} of a day to the same {now!r}")
        if kind == "object:state-changed:showing" and not detail:
            check(role in (pyatspi.ROLE_PANEL, pyatspi.ROLE_NOTIFICATION),
                  f"{where}: told hidden one by one, {source.name!r} ({source.getRoleName()})")
    print(f"{where}: {len(heard)} events {counts}", flush=True)


def check_converter(app, form1):
    menu_item = next(a for a in descendants(form1)
                     if a.getRole() == pyatspi.ROLE_MENU_ITEM and a.name == "ザビロ")
    press(menu_item)
    form2 = window(app, "MOQ-ザビロ-")
    wait_for("the converter shown",
             lambda: form2.getState().contains(pyatspi.STATE_SHOWING))
    everything = list(descendants(form2))
    lists = [a for a in everything if a.getRole() == pyatspi.ROLE_LIST]
    boxes = [a for a in everything if a.getRole() == pyatspi.ROLE_TEXT]
    check([a.name for a in lists] == ["西暦", "年号"], f"lists {[a.name for a in lists]}")
    check(sorted(a.name for a in boxes) == sorted(["西暦", "年号", "履歴表示"]),
          f"text boxes {[a.name for a in boxes]}")
    for heading in ("西暦", "年号"):
        box = next(a for a in boxes if a.name == heading)
        labels = [r.getTarget(0) for r in box.getRelationSet()
                  if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        check([t.name for t in labels] == [heading] and labels[0].getRole() == pyatspi.ROLE_LABEL,
              f"box {heading} labelled by {[t.name for t in labels]}")

    # Choose 1976 in the Western list, convert, and move to the era box.
    list1 = lists[0]
    item = next(item for item in list1 if item is not None and item.name == "1976")
    press(item)  # Toggle: selects the row
    text2 = next(a for a in boxes if a.name == "西暦")
    wait_for("1976 in the Western box",
             lambda: text2.queryText().getText(0, -1) == "1976")
    command1 = next(a for a in everything
                    if a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == "西暦→年号")
    press(command1)  # a press clicks a moment later, as a key press would
    text3 = next(a for a in boxes if a.name == "年号")
    wait_for("a result", lambda: text3.queryText().characterCount > 0)
    text3.queryComponent().grabFocus()
    wait_for("the era box focused", lambda: text3.getState().contains(pyatspi.STATE_FOCUSED))
    focused = text3.queryText().getText(0, -1)
    check(focused == "昭和51年", f"the era box reads {focused!r} on focus")
    check_every_piece(text3, "昭和51年")
    check_every_piece(text2, "1976")


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        check_one_application(program.pid)
        app = find_app(program.pid)
        form1 = window(app, "MOQ-ポムリ-")
        today = datetime.date.today()
        check_calendar(form1, today)
        _, _, buttons = calendar_parts(form1)
        qt = qt_version(app)
        following = today.month % 12 + 1
        check_press_events(form1, buttons[str(today.month)], f"{today.year}年{today.month}月",
                           qt, "the month shown, again")
        check_press_events(form1, buttons[str(following)],
                           f"{today.year + (following == 1)}年{following}月", qt, "the next month")
        if datetime.date.today() != today:
            print("the date changed during the run; run again")
            return 1
        check_converter(app, form1)
    finally:
        program.terminate()
        program.wait()
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
