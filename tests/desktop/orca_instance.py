#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Starts Orca as /usr/bin/orca does, with the user settings in a directory of
the caller's, at a punctuation level of the caller's and with debug output to
a file, but without its look for other instances run by the same user:
/usr/bin/orca refuses to start beside one, and with --replace it kills them
all, a parallel test's or the user's own screen reader among them. Started
this way the process is not named "orca" either, so no /usr/bin/orca
--replace elsewhere ends it.

    orca_instance.py SETTINGS_DIR DEBUG_FILE [none|some|most|all]

The punctuation level is Orca's "most" unless given.
"""

import sys

from orca import debug


def main():
    settings_dir, debug_file = sys.argv[1:3]
    level = sys.argv[3] if len(sys.argv) > 3 else "most"
    # Information level names every event and why a script ignores it.
    debug.debugLevel = debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    # Line-buffered: the session kills Orca, and a test reads the file meanwhile.
    debug.debugFile = open(debug_file, "w", buffering=1, encoding="utf-8")

    from orca import orca, settings
    styles = {"none": settings.PUNCTUATION_STYLE_NONE, "some": settings.PUNCTUATION_STYLE_SOME,
              "most": settings.PUNCTUATION_STYLE_MOST, "all": settings.PUNCTUATION_STYLE_ALL}
    manager = orca.getSettingsManager()
    # Settings given here are the defaults Orca first stores, then loads.
    manager.activate(settings_dir, {"verbalizePunctuationStyle": styles[level]})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
