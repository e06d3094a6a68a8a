#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs a command as a client of a headless weston with the given shell
(desktop-shell.so, kiosk-shell.so), on a Wayland socket of its own, and
exits with the command's status.

Usage: with_headless_weston.py SHELL COMMAND [ARGUMENT...]
"""
import os
import pathlib
import subprocess
import sys
import tempfile

from checks import wait_for


def main():
    shell, command = sys.argv[1], sys.argv[2:]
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
            env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
            env.update(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland")
            status = subprocess.run(command, env=env).returncode
        finally:
            weston.terminate()
            weston.wait()
        if status != 0:
            print(f"weston said:\n{log.read_text(errors='replace')[-3000:]}")
        return status


if __name__ == "__main__":
    sys.exit(main())
