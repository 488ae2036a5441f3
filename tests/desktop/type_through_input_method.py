#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays a round of Mnevola with a Chinese input method running and switched
to pinyin, as a player in China would have it: letters, the input method's
switch key (Ctrl+Space) and digits typed into the answer box with xdotool, the
game read through the accessibility tree (AT-SPI). The digits must be entries
as typed: no candidate picked, no Chinese character in the box, and the round
completes.

It first shows that the input method composes at all here: a plain Qt line
edit gets Chinese from "ni" and "1". Without that the round would prove
nothing.

It starts its own X server and input method daemon in a private home; run it
inside a session bus of its own:
    dbus-run-session -- /usr/bin/python3 tests/desktop/type_through_input_method.py \\
        fcitx5|ibus build/mnevola build/tests/PlainLineEdit

Whatever cannot run (the X server, the input method) is a failure.
"""

import os
import signal
import subprocess
import sys
import tempfile
import threading
import time

import pyatspi
from gi.repository import GLib

from chinese_locale import chinese_session
from desktop_player import answer_box_text, answer_to, display_text, find, watch_digits, window_ids
from desktop_session import (bus_name_owned, check, failures, poll, press, private_home,
                             start_accessibility_bus, start_x_server, stop, type_keys, wait_for,
                             xdotool)

INPUT_METHOD, GAME, PLAIN_LINE_EDIT = sys.argv[1:4]

FCITX5_PROFILE = """\
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=pinyin

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=pinyin
Layout=

[GroupOrder]
0=Default
"""

# Pinyin on from the start, in every window alike.
FCITX5_CONFIG = """\
[Behavior]
ActiveByDefault=True
ShareInputState=All
"""

# What the player types before each digit of the round (the answer first,
# then the six recalled digits): pinyin letters, the switch key, both.
PRELUDES = [
    ["n", "i"],
    ["ctrl+space", "n"],
    ["ctrl+space", "h", "a", "o"],
    ["ctrl+space"],
    ["s", "h", "i"],
    ["ctrl+space", "ctrl+space", "w", "o"],
    ["ctrl+space"],
]


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, timeout=10).stdout.strip()


def start_daemon(command):
    """Starts an input method daemon in a process group of its own, which the
    processes it starts (ibus's engines) share."""
    return subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True)


def live_members(group):
    members = []
    for entry in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{entry}/stat") as stat:
                state, _, process_group = stat.read().rsplit(")", 1)[1].split()[:3]
        except OSError:
            continue
        if state != "Z" and int(process_group) == group:
            members.append(entry)
    return members


def stop_daemon(daemon):
    """Ends the daemon and whatever it started, and waits until all are gone:
    an engine saving its user dictionary on the way out still writes into
    the private home."""
    for signal_sent, seconds in ((signal.SIGTERM, 5), (signal.SIGKILL, 5)):
        if not live_members(daemon.pid):
            break
        os.killpg(daemon.pid, signal_sent)
        poll(lambda: not live_members(daemon.pid), seconds)
    daemon.wait()


def start_fcitx5():
    config = f"{os.environ['XDG_CONFIG_HOME']}/fcitx5"
    os.makedirs(config)
    with open(f"{config}/profile", "w") as profile:
        profile.write(FCITX5_PROFILE)
    with open(f"{config}/config", "w") as settings:
        settings.write(FCITX5_CONFIG)
    return start_daemon(["fcitx5"])


def switch_fcitx5_to_pinyin():
    # Asked before fcitx5 owns its name, fcitx5-remote would have the session
    # bus start a second one.
    return wait_for(lambda: bus_name_owned("org.fcitx.Fcitx5"), 10,
                    "fcitx5 is on the session bus") and wait_for(
        lambda: run("fcitx5-remote", "-o") == "" and run("fcitx5-remote", "-n") == "pinyin"
        and run("fcitx5-remote") == "2", 10, "fcitx5 is switched to pinyin")


def start_ibus():
    # Without a panel nothing reads the preloaded engines: the engine is set
    # by hand.
    return start_daemon(["ibus-daemon", "--panel=disable", "--emoji-extension=disable",
                         "--config=/usr/libexec/ibus-memconf"])


def switch_ibus_to_pinyin():
    return wait_for(switched_to_libpinyin, 10, "ibus is switched to libpinyin")


def switched_to_libpinyin():
    # The switch fails until the daemon is up, and may report failure even
    # when it took.
    run("ibus", "engine", "libpinyin")
    return run("ibus", "engine") == "libpinyin"


# For each input method: how it starts, how it is switched to pinyin, and
# the Qt module that talks to it.
INPUT_METHODS = {
    "fcitx5": (start_fcitx5, switch_fcitx5_to_pinyin, "fcitx"),
    "ibus": (start_ibus, switch_ibus_to_pinyin, "ibus"),
}


def qt_environment(module):
    # The caller's environment may name another platform (offscreen).
    return {**os.environ, "QT_IM_MODULE": module, "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}


def has_chinese(text):
    return any("\u4e00" <= character <= "\u9fff" for character in text or "")


def focused_window(title):
    return window_ids(title) and run("xdotool", "getwindowfocus", "getwindowname") == title


def composes_in_plain_field(module):
    """Whether "ni" and "1" typed into a plain line edit give it Chinese. The
    input method's side of the field may come up after the window does:
    until it composes, the field is emptied and the keys typed again."""
    field = subprocess.Popen([PLAIN_LINE_EDIT], env=qt_environment(module),
                             stdout=subprocess.PIPE, text=True)
    texts = []
    threading.Thread(target=lambda: texts.extend(field.stdout), daemon=True).start()
    try:
        if not wait_for(lambda: focused_window("plain"), 10, "a plain line edit has the focus"):
            return False
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            press("n", "i", "1")
            if poll(lambda: texts and has_chinese(texts[-1]), 1):
                return True
            press("ctrl+a", "BackSpace")
        print(f"the plain line edit read {texts}", flush=True)
        return False
    finally:
        stop(field)


def expect_display(text):
    """Waits for the display to read the text; on failure says what it read."""
    if poll(lambda: display_text() == text, 3):
        check(True, f"the display reads {text}")
        return True
    check(False, f"the display reads {text}, not {display_text()!r}, with the answer box "
                 f"holding {answer_box_text()!r}")
    return False


def record_box_insertions():
    """Returns the list that takes every text inserted into the answer box
    from now on, as the accessibility tree reports it; pump_events() brings
    it up to date."""
    inserted = []

    def on_insert(event):
        if event.source is not None and event.source.getRoleName() == "text" and event.any_data:
            inserted.append(event.any_data)

    pyatspi.Registry.registerEventListener(on_insert, "object:text-changed:insert")
    return inserted


def pump_events():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def visible_windows():
    return set(xdotool("search", "--onlyvisible", "--name", "").split())


def enter(prelude, digits, then, inserted):
    """Types the prelude and the digits: only the digits may enter the box."""
    before = len(inserted)
    windows = visible_windows()
    press(*prelude)
    # The input method answers over the bus: give it a moment to show
    # anything it composed.
    time.sleep(0.2)
    pump_events()
    held = answer_box_text()
    check(held == "" and len(inserted) == before,
          f"after {'+'.join(prelude)} the answer box is empty ({held!r}, took {inserted[before:]})")
    # fcitx5 shows its candidates in a window of its own (ibus runs without
    # a panel here, so shows none either way).
    opened = visible_windows() - windows
    check(not opened, f"after {'+'.join(prelude)} no candidate window opens ({opened})")
    type_keys(digits)
    judged = expect_display(then)
    pump_events()
    check(inserted[before:] == list(digits),
          f"the answer box took {digits} as typed, one key each ({inserted[before:]})")
    return judged


def play(module):
    inserted = record_box_insertions()
    # In a Chinese session: the accessibility tree holds the texts in Chinese.
    game = subprocess.Popen([GAME], env={**qt_environment(module), **chinese_session()})
    try:
        wait_for(lambda: find("frame", "说明"), 10, "the rules window is readable")
        press("Escape")
        if not expect_display("点击开始"):
            return
        press("space")
        round_seen = watch_digits()
        if round_seen is None:
            return
        shown, question, _ = round_seen
        answer = answer_to(question)
        if answer is None:
            return
        # The answer, then the digits backwards, each behind its prelude.
        entries = [(str(answer), "倒序输入数字")]
        entries += [(shown[position - 1], f"第{position}个数字正确") for position in range(6, 1, -1)]
        entries += [(shown[0], "本轮挑战成功")]
        for prelude, (digits, then) in zip(PRELUDES, entries):
            if not enter(prelude, digits, then, inserted):
                return
    finally:
        stop(game)


def main():
    start, switch_to_pinyin, module = INPUT_METHODS[INPUT_METHOD]
    with tempfile.TemporaryDirectory() as home:
        private_home(home)
        x_server = start_x_server()
        check(x_server is not None, "an X server runs")
        if x_server is None:
            return 1
        server, os.environ["DISPLAY"] = x_server
        subprocess.run(["dbus-update-activation-environment", "HOME", "DISPLAY", "XDG_CONFIG_HOME",
                        "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"], check=True)
        bus = start_accessibility_bus()
        try:
            daemon = start()
        except OSError as cannot:
            check(False, f"{INPUT_METHOD} can be started ({cannot})")
            stop(server, bus)
            return 1
        try:
            if switch_to_pinyin() and check(composes_in_plain_field(module),
                                            f"{INPUT_METHOD} composes Chinese in a plain line edit"):
                play(module)
        finally:
            stop_daemon(daemon)
            stop(server, bus)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
