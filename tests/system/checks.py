# SPDX-License-Identifier: MIT
"""What the scripts that watch the real program share: a failed check is
gathered, not raised, so one run reports every miss; a wait ends the run."""
import time

failures = []

# A wait ends as soon as what it waits for has happened; the limit bounds
# only a failure, and is wide enough for the sanitizer build on a machine
# busy with other builds.
LIMIT = 90.0


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)


def wait_for(what, predicate, seconds=LIMIT):
    """The predicate's first true answer, within `seconds`. A wait that took
    long is said, so a run's log shows how near its limit it came."""
    started = time.monotonic()
    while True:
        found = predicate()
        waited = time.monotonic() - started
        if found:
            if waited > 5.0:
                print(f"waited {waited:.1f} s for {what}", flush=True)
            return found
        if waited > seconds:
            raise SystemExit(f"timed out waiting for {what} ({waited:.0f} s)")
        time.sleep(0.05)


def descendants(acc):
    """Every accessible object below one, depth first; a child that went
    meanwhile is passed over."""
    for child in acc:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find_app(pid):
    """The program with this process id, once on the accessibility bus."""
    import pyatspi  # only the scripts that read the bus have it

    def look():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        return None
    return wait_for("the program on the accessibility bus", look)
