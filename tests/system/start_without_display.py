#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The real program where Qt finds no platform to start on: each case must
end with status 1 (no abort, no core) and print one line on standard error,
starting "moq: ", in Japanese and then English, naming what is missing.
Where Qt is told to end on a warning (QT_FATAL_WARNINGS), Qt aborts as it
documents, right after printing that warning. Where Qt's xcb plugin is
installed but cannot load, the line says so, not that the display (which
answers, when DISPLAY names one for this script) is unreachable, and Qt's
own reason follows it, naming the broken file. Where that display refuses
the connection, our line is all that is said.

Usage: [xvfb-run] start_without_display.py PATH/TO/moq PATH/TO/libqxcb.so
"""
import os
import pathlib
import re
import resource
import shutil
import signal
import socket
import subprocess
import sys
import tempfile

from checks import LIMIT

CLEARED = ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
           "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM_PLUGIN_PATH", "QT_PLUGIN_PATH",
           "QT_DEBUG_PLUGINS", "QT_LOGGING_RULES")


def absent_display():
    """A display number no local server holds now."""
    number = 3917
    while (pathlib.Path(f"/tmp/.X11-unix/X{number}").exists()
           or pathlib.Path(f"/tmp/.X{number}-lock").exists()):
        number += 1
    return f":{number}"


def program_without_wayland(program, xcb_plugin, work):
    """A copy of the program whose qt.conf leaves it the xcb plugin alone."""
    folder = work / "no-wayland"
    (folder / "plugins" / "platforms").mkdir(parents=True)
    (folder / "plugins" / "platforms" / "libqxcb.so").symlink_to(xcb_plugin)
    copy = folder / "moq"
    shutil.copy(program, copy)
    (folder / "qt.conf").write_text(f"[Paths]\nPlugins = {folder / 'plugins'}\n")
    return copy


def allow_core():
    resource.setrlimit(resource.RLIMIT_CORE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))


def no_core():
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))


def run(name, command, env, expected, work, status=1, then=""):
    """Status 1 and our line matching `expected`, followed by lines matching
    `then`; for any other status, standard error is `expected` as a whole."""
    cwd = work / name
    cwd.mkdir()
    full_env = {k: v for k, v in os.environ.items() if k not in CLEARED}
    full_env.update(env)
    result = subprocess.run(command, env=full_env, cwd=cwd, capture_output=True, timeout=LIMIT,
                            preexec_fn=allow_core if status == 1 else no_core)
    err = result.stderr.decode("utf-8", "replace")
    problems = []
    if result.returncode != status:
        problems.append(f"status {result.returncode}, not {status}")
    pattern = r"moq: [^\n]*" + expected + r"[^\n]*\n" + then if status == 1 else expected
    if not re.fullmatch(pattern, err):
        problems.append(f"standard error is not what was expected:\n{err}")
    if result.stdout:
        problems.append(f"printed on standard output: {result.stdout!r}")
    cores = list(cwd.glob("core*"))
    if cores:
        problems.append(f"left a core: {cores}")
    for problem in problems:
        print(f"FAIL {name}: {problem}", flush=True)
    if not problems:
        print(f"ok   {name}: {err.strip()}", flush=True)
    return not problems


def main():
    program, xcb_plugin = sys.argv[1], sys.argv[2]
    answering = os.environ.get("DISPLAY")
    with tempfile.TemporaryDirectory() as temp:
        work = pathlib.Path(temp)
        runtime = work / "runtime"
        runtime.mkdir(mode=0o700)
        display = absent_display()
        # A listening Wayland socket, so only the missing plugin stops Qt.
        wayland = socket.socket(socket.AF_UNIX)
        wayland.bind(str(runtime / "wayland-moq"))
        wayland.listen()
        no_wayland = program_without_wayland(program, xcb_plugin, work)
        rt = {"XDG_RUNTIME_DIR": str(runtime)}
        cases = [
            # Arguments are Qt's or ignored; one must not change the outcome.
            ("nothing_set", [program, "--help"], {},
             r"DISPLAY も WAYLAND_DISPLAY も設定されていません.*"
             r"neither DISPLAY nor WAYLAND_DISPLAY is set"),
            ("display_absent", [program], {"DISPLAY": display},
             f"画面「{display}」に接続できません.*cannot connect to display \"{display}\""),
            ("display_absent_wayland_tried_too", [program], {"DISPLAY": display, **rt},
             f"画面「{display}」に接続できません.*cannot connect to display \"{display}\""),
            ("platform_named_in_capitals", [program], {"QT_QPA_PLATFORM": "XCB", "DISPLAY": display},
             f"画面「{display}」に接続できません.*cannot connect to display \"{display}\""),
            ("display_option_absent", [program, "-display", display], {},
             f"画面「{display}」に接続できません.*cannot connect to display \"{display}\""),
            ("platform_variable_not_installed", [program], {"QT_QPA_PLATFORM": "nosuch"},
             r"「nosuch」（QT_QPA_PLATFORM）はインストールされていません.*"
             r"Qt platform \"nosuch\" named by QT_QPA_PLATFORM is not installed"),
            ("platform_option_not_installed", [program, "-platform", "nosuch"],
             {"DISPLAY": display},
             r"「nosuch」（-platform）はインストールされていません.*"
             r"Qt platform \"nosuch\" named by -platform is not installed"),
            ("wayland_socket_without_plugin_or_display", [str(no_wayland)],
             {"WAYLAND_DISPLAY": "wayland-moq", **rt},
             r"「wayland-moq」を開く Qt の wayland プラグイン（qt6-wayland）がありません。"
             r"DISPLAY も設定されていません.*no Qt wayland plugin \(qt6-wayland\) to open "
             r"Wayland display \"wayland-moq\", and DISPLAY is not set"),
            ("display_absent_and_no_wayland_plugin", [str(no_wayland)],
             {"DISPLAY": display, "WAYLAND_DISPLAY": "wayland-moq", **rt},
             f"画面「{display}」に接続できません（Wayland の画面「wayland-moq」を開く Qt の wayland "
             r"プラグイン（qt6-wayland）もありません）.*no Qt wayland plugin \(qt6-wayland\)"),
            # Nor may the Wayland library add a line of its own.
            ("wayland_socket_without_runtime_dir", [program], {"WAYLAND_DISPLAY": "wayland-moq"},
             r"「wayland-moq」を探す XDG_RUNTIME_DIR が設定されていません.*"
             r"no XDG_RUNTIME_DIR set to find Wayland display \"wayland-moq\" in"),
            # Warnings are still held where only criticals would end it.
            ("fatal_criticals", [program], {"DISPLAY": display, "QT_FATAL_CRITICALS": "1"},
             f"cannot connect to display \"{display}\""),
        ]
        if answering:
            # An X server that refuses the connection (xvfb-run's asks for the
            # cookie XAUTHORITY names, and an empty file names none): our line
            # alone, not libxcb's word of the refusal before it.
            (work / "no-cookie").write_bytes(b"")
            cases.append(("display_refused", [program],
                          {"DISPLAY": answering, "XAUTHORITY": str(work / "no-cookie"), **rt},
                          f"画面「{answering}」に接続できません.*"
                          f"cannot connect to display \"{answering}\""))
        results = [run(name, command, env, expected, work)
                   for name, command, env, expected in cases]
        # A library the xcb plugin needs, broken: an empty file found first.
        broken = work / "broken"
        broken.mkdir()
        (broken / "libxcb-icccm.so.4").write_bytes(b"")
        shown = answering or display
        libraries = ":".join(filter(None, [str(broken), os.environ.get("LD_LIBRARY_PATH")]))
        for name, debug in (("xcb_plugin_cannot_load", {}),
                            ("xcb_plugin_cannot_load_debugging_plugins", {"QT_DEBUG_PLUGINS": "1"})):
            results.append(run(
                name, [program], {"DISPLAY": shown, "LD_LIBRARY_PATH": libraries, **debug},
                f"画面「{shown}」を開く Qt の xcb プラグインはインストールされていますが、読み込めません"
                f".*Qt's xcb plugin to open display \"{shown}\" is installed but cannot load",
                work,
                then=(rf"qt\.core\.library: [^\n]*{re.escape(str(broken))}/libxcb-icccm\.so\.4"
                      r"[^\n]*\n(qt\.qpa\.plugin: [^\n]*\n)*"
                      r"qt\.qpa\.plugin: Could not load the Qt platform plugin \"xcb\"[^\n]*\n")))
        # Qt's switch: the first warning ends the program, and is seen.
        results.append(run("fatal_warnings", [program], {"DISPLAY": display,
                                                         "QT_FATAL_WARNINGS": "1"},
                           f"qt.qpa.xcb: could not connect to display {re.escape(display)}\n",
                           work, status=-signal.SIGABRT))
        wayland.close()
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
