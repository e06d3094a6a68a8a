#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts Orca under this script's own process name, without Orca's check
for other Orca processes of the user: that check looks at the whole machine,
and another test's Orca must not stop this one.

Usage: run_orca.py DEBUG_FILE PREFS_DIR

DEBUG_FILE gets Orca's debug log, line by line, so it can be read while
Orca runs; its "SPEECH OUTPUT" lines are what Orca says.
"""
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402  (after the log is open, as Orca's own start does)

manager = orca.getSettingsManager()
manager.activate(sys.argv[2], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
