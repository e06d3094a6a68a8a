#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The real program while the system's time zone changes under it: another
zone file is put over /etc/localtime, in a mount namespace of this test's
own, as a change of the system's zone does. The clock must follow, and the
month buttons and today's highlight must use the date of the new zone.

The program's clock is set, by faketime, to 1 January 2027, 05:00 UTC:
evening of New Year's Day on Kiritimati (UTC+14), the zone it starts in, and
evening of New Year's Eve 2026 in Pago Pago (UTC-11), the zone it is moved
to. What it shows is read through AT-SPI; the expected texts come from
Python's own time zones.

Usage (on an X display, in a session bus of its own, as root or where an
unprivileged user may make a user and mount namespace):
    dbus-run-session -- time_zone_changed.py PATH/TO/moq
"""
import datetime
import os
import re
import signal
import subprocess
import sys
import time
import zoneinfo

import pyatspi

from checks import check, descendants, failures, wait_for

START_ZONE, NEW_ZONE = "Pacific/Kiritimati", "Pacific/Pago_Pago"
FAKE_START = datetime.datetime(2027, 1, 1, 5, 0, tzinfo=datetime.timezone.utc)
IN_NAMESPACE = "MOQ_TIME_ZONE_NAMESPACE"
SKIP = 77


def namespace_command():
    """unshare's options for a mount namespace whose mounts stay in it, or
    None where none can be made."""
    user = [] if os.geteuid() == 0 else ["--map-root-user"]
    for propagation in ("private", "unchanged"):
        if propagation == "unchanged":
            # Only where no mount is shared: inside a chroot, whose root is
            # no mount point, "private" cannot be set, and its mounts were
            # already made private by whoever made the chroot.
            with open("/proc/self/mountinfo") as mounts:
                if any(" shared:" in line for line in mounts):
                    return None
        command = ["unshare", *user, "--mount", "--propagation", propagation]
        if subprocess.run([*command, "true"], capture_output=True).returncode == 0:
            return command
    return None


def set_zone(name):
    """Puts the zone's file over /etc/localtime (over the file it links to,
    where it is a link), as a new system zone would."""
    subprocess.run(["mount", "--bind", f"/usr/share/zoneinfo/{name}", "/etc/localtime"],
                   check=True)


def find_window(title):
    """On the test's own bus, where the program is the one application; its
    pid is not faketime's."""
    def look():
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == title:
                    return window
        return None
    return wait_for(title, look)


class Calendar:
    """What the calendar shows, read afresh at each use."""

    TIME = re.compile(r"(\d{1,2}):(\d{2}):(\d{2})(?:\s*([AaPp][Mm]))?")

    def __init__(self, form1):
        self.form1 = form1

    def labels(self):
        """Every text shown, the clock (the window's status line) with them."""
        return [a for a in descendants(self.form1)
                if a.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATUS_BAR)]

    def title(self):
        return next(a.name for a in self.labels()
                    if a.name.startswith(("19", "20", "21")) and "年" in a.name)

    def clock(self):
        """The clock's reading as seconds into the day, or None."""
        for label in self.labels():
            found = self.TIME.fullmatch(label.name.strip())
            if found:
                hour, minute, second = (int(found.group(i)) for i in (1, 2, 3))
                if found.group(4):
                    hour = hour % 12 + (12 if found.group(4).lower() == "pm" else 0)
                return (hour * 60 + minute) * 60 + second
        return None

    def today_cell(self):
        days = next(a for a in descendants(self.form1) if a.getRole() == pyatspi.ROLE_LIST)
        # A day is named by its whole date: "2026年12月20日 日曜日 今日".
        marked = [re.search(r"月(\d+)日", cell.name).group(1) for cell in days
                  if cell is not None and "今日" in cell.name.split()]
        return marked

    def button(self, name):
        return next(a for a in descendants(self.form1)
                    if a.getRole() == pyatspi.ROLE_PUSH_BUTTON
                    and a.name.split(" ")[0] == name)


def fake_now(offset, zone):
    real = datetime.datetime.now(datetime.timezone.utc)
    return (real + offset).astimezone(zoneinfo.ZoneInfo(zone))


def clock_shows(calendar, offset, zone):
    """The clock reads the zone's time, give or take two seconds."""
    shown = calendar.clock()
    if shown is None:
        return False
    now = fake_now(offset, zone)
    expected = (now.hour * 60 + now.minute) * 60 + now.second
    return abs((shown - expected + 43200) % 86400 - 43200) <= 2


def title_of(date):
    return f"{date.year}年{date.month}月{date.day}日"


def check_day(calendar, zone_name, offset, where):
    """Title, today's cell and the month every month button names, for the
    date of the zone named."""
    today = fake_now(offset, zone_name).date()
    button = calendar.button(str(today.month))
    button.queryAction().doAction(0)
    wait_for(f"{where}: the title {title_of(today)}", lambda: calendar.title() == title_of(today))
    check(calendar.today_cell() == [str(today.day)],
          f"{where}: today is cell {calendar.today_cell()}, expected {today.day}")
    for k in range(1, 13):
        year = today.year + (1 if k < today.month else 0)
        words = calendar.button(str(k)).name
        check(f"{year}年{k}月" in words, f"{where}: button {k} says {words!r}, not {year}年{k}月")


def run(program):
    offset = FAKE_START - datetime.datetime.now(datetime.timezone.utc)
    env = {k: v for k, v in os.environ.items() if k != "TZ"}
    env.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               FAKETIME_DONT_FAKE_MONOTONIC="1")
    set_zone(START_ZONE)
    # faketime runs the program as its child: both are ended, as a group.
    moq = subprocess.Popen(["faketime", "-f", f"{offset.total_seconds():+.0f}s", program],
                           env=env, start_new_session=True)
    try:
        calendar = Calendar(find_window("MOQ-ポムリ-"))
        wait_for(f"the clock in {START_ZONE}", lambda: clock_shows(calendar, offset, START_ZONE))
        check_day(calendar, START_ZONE, offset, START_ZONE)

        set_zone(NEW_ZONE)
        changed = time.monotonic()
        wait_for(f"the clock in {NEW_ZONE}", lambda: clock_shows(calendar, offset, NEW_ZONE))
        print(f"the clock followed {NEW_ZONE} after {time.monotonic() - changed:.2f} s",
              flush=True)
        check_day(calendar, NEW_ZONE, offset, NEW_ZONE)
    finally:
        os.killpg(moq.pid, signal.SIGTERM)
        moq.wait()
    print(f"{len(failures)} failures")
    return 1 if failures else 0


def main():
    program = sys.argv[1]
    if os.environ.get(IN_NAMESPACE):
        return run(program)
    if not os.path.exists("/etc/localtime"):
        print("SKIP: this system has no /etc/localtime to put another zone over", flush=True)
        return SKIP
    command = namespace_command()
    if command is None:
        print("SKIP: no mount namespace of the test's own can be made here, so /etc/localtime "
              "cannot be changed for the program alone", flush=True)
        return SKIP
    return subprocess.run([*command, sys.executable, os.path.abspath(__file__), program],
                          env=dict(os.environ, **{IN_NAMESPACE: "1"})).returncode


if __name__ == "__main__":
    sys.exit(main())
