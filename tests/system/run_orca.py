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
debug.eventDebugLevel = debug.LEVEL_OFF  # Orca 43's; Orca 48 has none
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")

# After the log is open, as Orca's own start does.
from orca import orca, settings_manager  # noqa: E402

# Orca 48 has one settings manager of the module's; Orca 43's is its main
# module's, named in camel case.
if hasattr(settings_manager, "get_manager"):
    manager = settings_manager.get_manager()
    manager.activate(sys.argv[2], {})
    prefs = manager.get_prefs_dir()
else:
    manager = orca.getSettingsManager()
    manager.activate(sys.argv[2], {})
    prefs = manager.getPrefsDir()
sys.path.insert(0, prefs)
sys.exit(orca.main())
