#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs a command as a client of a headless weston with the given shell
(desktop-shell.so, kiosk-shell.so), on a Wayland socket of its own, and
exits with the command's status. Other scripts start their headless weston
here too (headless_weston).

Usage: with_headless_weston.py SHELL COMMAND [ARGUMENT...]
"""
import contextlib
import os
import pathlib
import subprocess
import sys
import tempfile

from checks import wait_for


@contextlib.contextmanager
def headless_weston(shell="desktop-shell.so"):
    """A headless weston of 1024 x 768 with `shell`, on a socket and a
    runtime folder of its own; gives the environment for its clients (the
    platform named, no X display, no Wayland debugging) and the path of
    weston's log."""
    with tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        socket = "wayland-test"
        log = pathlib.Path(runtime) / "weston.log"
        with open(log, "wb") as out:
            weston = subprocess.Popen(
                ["weston", "--backend=headless-backend.so", "--width=1024", "--height=768",
                 f"--shell={shell}", f"--socket={socket}", "--idle-time=0"],
                env=dict(os.environ, XDG_RUNTIME_DIR=runtime), stdout=out, stderr=out)
        try:
            wait_for("weston's socket", lambda: (pathlib.Path(runtime) / socket).exists())
            env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DEBUG")}
            env.update(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland")
            yield env, log
        finally:
            weston.terminate()
            weston.wait()


def main():
    shell, command = sys.argv[1], sys.argv[2:]
    with headless_weston(shell) as (env, log):
        status = subprocess.run(command, env=env).returncode
        if status != 0:
            print(f"weston said:\n{log.read_text(errors='replace')[-3000:]}")
    return status


if __name__ == "__main__":
    sys.exit(main())
