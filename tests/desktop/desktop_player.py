# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a player of Mnevola has at hand under a real X server: a private X
server (Xvfb), the accessibility bus, the texts of the game read through the
accessibility tree (AT-SPI), and keys and clicks sent with xdotool.

The scripts that import it run inside a session bus (dbus-run-session) and
record their checks in `failures`.
"""

import os
import re
import select
import subprocess
import tempfile
import time

import pyatspi

from x_server import start_x_server  # noqa: F401 (for the scripts)

failures = []


def check(condition, what):
    """Records the check and returns its condition."""
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def poll(predicate, seconds):
    """The predicate's first true value within the time, or None."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    return None


def wait_for(predicate, seconds, what):
    value = poll(predicate, seconds)
    check(bool(value), what)
    return value


def stop(*processes):
    for process in processes:
        if process.poll() is None:
            process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def bus_name_owned(name):
    """Whether the name has an owner on the session bus, asked without
    starting whatever the bus would start for it."""
    reply = subprocess.run(["dbus-send", "--session", "--print-reply=literal",
                            "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
                           capture_output=True, text=True, timeout=10)
    return reply.returncode == 0 and reply.stdout.strip().endswith("true")


def start_accessibility_bus():
    """Starts the accessibility bus for the display in DISPLAY and waits until
    it owns its name: asked earlier, the session bus would start another
    launcher, one that knows nothing of this display. The launcher ends with
    the display, taking its own bus along."""
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stderr=subprocess.DEVNULL)
    wait_for(lambda: bus_name_owned("org.a11y.Bus"), 10, "the accessibility bus is up")
    return launcher


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.strip()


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


def type_keys(text):
    for character in text:
        xdotool("key", {"-": "minus"}.get(character, character))
        time.sleep(0.05)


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
    return find("text", "输入答案：")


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
    wait_for(lambda: (display_text() or "").endswith("=?"), 3, "the question is shown")
    question = display_text() or ""
    check(all(re.fullmatch(r"\d", d or "") for d in shown),
          f"six digits were read one by one ({shown})")
    return shown, question, time.monotonic() - started


def answer_to(question):
    """The answer to the question as the display reads it, or None."""
    asked = re.fullmatch(r"(\d+)([+-])(\d+)=\?", question or "")
    check(asked is not None, f"the question reads as a sum or a difference ({question})")
    if asked is None:
        return None
    left, operator, right = asked.groups()
    return int(left) + int(right) if operator == "+" else int(left) - int(right)
