#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The canary of the Qt fault WaylandFixedSize works around, on a headless
weston: a fixed-size window asks to be maximised. As Qt itself leaves it,
weston ends the program exactly on the Qt versions the workaround is built
for; kept by WaylandFixedSize, it comes back to its size on every Qt.

Usage: maximise_on_weston.py PATH/TO/wayland_fixed_size_canary
"""
import subprocess
import sys

from checks import LIMIT, check, failures
from with_headless_weston import headless_weston

# weston's words when a maximised surface does not fill the state.
MISMATCH = "does not match the configured maximized state"


def run(canary, env, args, done_when):
    """The canary's status and output. Qt 6.8's Wayland client at times
    blocks for good (in a run, or as the program quits, its display waiting
    for its event thread): a canary that has said its result and then hangs
    counts as ended cleanly, and one that hangs before is tried once more."""
    for attempt in (1, 2):
        process = subprocess.Popen([canary, *args], env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, text=True)
        try:
            out, err = process.communicate(timeout=LIMIT)
            return process.returncode, out, err
        except subprocess.TimeoutExpired:
            process.kill()
            out, err = process.communicate()
        what = " ".join(args) or "Qt alone"
        if done_when in out:
            print(f"{what}: hung as it quit, after its result; ended", flush=True)
            return 0, out, err
        print(f"{what}: hung after {LIMIT:.0f} s in try {attempt}:\n{out}{err[-2000:]}", flush=True)
    raise SystemExit(f"{canary} {' '.join(args)}: hung in both tries")


def main():
    canary = sys.argv[1]
    with headless_weston() as (env, _):
        status, out, err = run(canary, env, [], "maximised at ")
        built = "workaround built: yes" in out
        ended = status == 1 and MISMATCH in err
        print(f"Qt's own fixed window, maximised: status {status}; {out.strip()}", flush=True)
        check(status in (0, 1), f"Qt's own window: status {status}:\n{out}{err[-2000:]}")
        check(ended == built,
              "the fault is " + ("still there, but no workaround is built for this Qt"
                                 if ended else "gone: the workaround's guard can end sooner")
              + f":\n{out}{err[-2000:]}")

        status, out, err = run(canary, env, ["--kept"], "back at 300 x 200")
        print(f"kept by WaylandFixedSize, maximised: status {status}; {out.strip()}", flush=True)
        check(status == 0 and "back at 300 x 200" in out,
              f"kept by WaylandFixedSize: status {status}:\n{out}{err[-2000:]}")
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
