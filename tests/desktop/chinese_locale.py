# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The environment of a Chinese session (zh_CN.UTF-8) for the programs a
test starts, with no change to the system: the locale is made with localedef
into a directory of its own. Under CTest that is the build tree's, made once
by the ChineseLocale fixture and named by MNEVOLA_LOCALES; otherwise a
temporary one, made on first use (seconds) and removed at exit.

Without the locale itself a program still takes the language from LANG, but
its C library runs in ASCII: Qt then writes the window's title to the X
server in Latin-1 (WM_NAME), and it matches no search by its Chinese name.
"""

import atexit
import functools
import os
import shutil
import subprocess
import tempfile

LOCALE = "zh_CN.UTF-8"


def chinese_session():
    return {"LANG": LOCALE, "LANGUAGE": "zh_CN", "LC_ALL": "", "LOCPATH": locales()}


@functools.cache
def locales():
    given = os.environ.get("MNEVOLA_LOCALES")
    if given and os.path.isdir(os.path.join(given, LOCALE)):
        return given
    made = tempfile.mkdtemp(prefix="locales-")
    atexit.register(shutil.rmtree, made, True)
    subprocess.run(["localedef", "-i", "zh_CN", "-f", "UTF-8", os.path.join(made, LOCALE)],
                   check=True, timeout=300)
    return made
