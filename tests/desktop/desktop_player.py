# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a player of Mnevola sees under a real X server: the game's windows
as the window system has them, and its texts read through the accessibility
tree (AT-SPI). The session around it is desktop_session's.

The tree holds the texts as a screen reader is to say them, in the session's
language: the game runs in a Chinese session (chinese_locale.py), where they
are the texts shown but for the symbols, the question "54减46等于几" for
"54-46=?" and the prompt "输入答案" for "输入答案：".
"""

import re
import subprocess
import time

import pyatspi

from desktop_session import check, wait_for, xdotool

# The question as the tree holds it.
QUESTION = re.compile(r"(\d+)(加|减)(\d+)等于几")


def window_ids(title):
    return xdotool("search", "--onlyvisible", "--name", f"^{title}$").split()


def xprop(window, prop):
    return subprocess.run(["xprop", "-id", window, prop], capture_output=True,
                          text=True).stdout


def transient_for(window):
    """The window that WM_TRANSIENT_FOR names, or None."""
    named = re.search(r"window id # (0x[0-9a-f]+)", xprop(window, "WM_TRANSIENT_FOR"))
    return int(named.group(1), 16) if named else None


def centre(window):
    place = dict(line.split("=") for line in
                 xdotool("getwindowgeometry", "--shell", window).splitlines())
    return (int(place["X"]) + int(place["WIDTH"]) // 2,
            int(place["Y"]) + int(place["HEIGHT"]) // 2)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "mnevola":
            return app
    return None


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def find(role, name=None, window=None):
    app = application()
    if app is None:
        return None
    for node in walk(app):
        if node.getRoleName() != role:
            continue
        if name is not None and node.name != name:
            continue
        if window is not None and not any(
                w.name == window for w in [node.parent, node.parent and node.parent.parent]
                if w is not None):
            continue
        return node
    return None


def display_text():
    frame = find("frame", "Mnevola")
    labels = [n for n in walk(frame) if n.getRoleName() == "label"] if frame else []
    return labels[-1].name if labels else None


def answer_box():
    return find("text", "输入答案")


def answer_box_text():
    box = answer_box()
    if box is None:
        return None
    text = box.queryText()
    return text.getText(0, text.characterCount)


def watch_digits():
    """Reads the digits of a round once 开始 is pressed, until the question.
    Returns (digits, question, seconds from the press to the question), or
    None when no digit shows."""
    started = time.monotonic()
    first = wait_for(lambda: re.fullmatch(r"\d", display_text() or ""), 3, "a digit is shown")
    if first is None:
        return None
    shown_at = time.monotonic()
    # Equal digits in a row look like one: read each second in its middle.
    shown = [first.group(0)]
    for second in range(1, 6):
        time.sleep(max(0.0, shown_at + second + 0.5 - time.monotonic()))
        shown.append(display_text())
    wait_for(lambda: QUESTION.fullmatch(display_text() or ""), 3, "the question is shown")
    question = display_text() or ""
    check(all(re.fullmatch(r"\d", d or "") for d in shown),
          f"six digits were read one by one ({shown})")
    return shown, question, time.monotonic() - started


def answer_to(question):
    """The answer to the question as the display reads it, or None."""
    asked = QUESTION.fullmatch(question or "")
    check(asked is not None, f"the question reads as a sum or a difference ({question})")
    if asked is None:
        return None
    left, operator, right = asked.groups()
    return int(left) + int(right) if operator == "加" else int(left) - int(right)
