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


def run(canary, env, args):
    try:
        done = subprocess.run([canary, *args], env=env, capture_output=True, text=True,
                              timeout=3 * LIMIT)
    except subprocess.TimeoutExpired:
        raise SystemExit(f"{canary} {' '.join(args)}: still running after {3 * LIMIT:.0f} s")
    return done.returncode, done.stdout, done.stderr


def main():
    canary = sys.argv[1]
    with headless_weston() as (env, _):
        status, out, err = run(canary, env, [])
        built = "workaround built: yes" in out
        ended = status == 1 and MISMATCH in err
        print(f"Qt's own fixed window, maximised: status {status}; {out.strip()}", flush=True)
        check(status in (0, 1), f"Qt's own window: status {status}:\n{out}{err[-2000:]}")
        check(ended == built,
              "the fault is " + ("still there, but no workaround is built for this Qt"
                                 if ended else "gone: the workaround's guard can end sooner")
              + f":\n{out}{err[-2000:]}")

        status, out, err = run(canary, env, ["--kept"])
        print(f"kept by WaylandFixedSize, maximised: status {status}; {out.strip()}", flush=True)
        check(status == 0 and "back at 300 x 200" in out,
              f"kept by WaylandFixedSize: status {status}:\n{out}{err[-2000:]}")
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
