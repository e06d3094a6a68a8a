# SPDX-License-Identifier: MIT
"""What the scripts that watch the real program share: a failed check is
gathered, not raised, so one run reports every miss; a wait ends the run."""
import time

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)


def wait_for(what, predicate, seconds=20.0):
    """The predicate's first true answer, within `seconds`."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = predicate()
        if found:
            return found
        time.sleep(0.05)
    raise SystemExit(f"timed out waiting for {what}")
